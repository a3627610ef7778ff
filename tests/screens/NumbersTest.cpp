/*
 * Opens four screens of a full shop in four languages and requires that at least one text on each
 * holds a grouped number and that none holds four digits in a row. SetLanguage has to run before
 * GroupedNumber, which takes the separator from the language in force. TextsAfter rebuilds the
 * shop once the texts are read, so that the next script does not start inside the last one's
 * screen.
 */
#include <regex>

#include "engine/text/Localization.h"
#include "harness/PlayTest.h"
#include "harness/PreparedShop.h"

namespace mg {
namespace {

// A number grouped with the current language's separator, as the counters at the top write it.
std::regex GroupedNumber() {
    const std::string thousand = GroupDigits(1000);
    // "1,000" has five characters, so substr(1, 1) leaves the comma. Counting from both ends also
    // keeps a separator of several bytes whole.
    const std::string separator = thousand.substr(1, thousand.size() - 4);
    // An unescaped "." would match any character, and "1234" would then pass as grouped. Groups of
    // two digits are accepted for languages that write 1,00,000.
    return std::regex(R"(\d)" + std::regex_replace(separator, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
                      R"(\d{2,3})");
}

// A large shop, where the screens show numbers in the thousands.
class NumbersTest : public PlayTest {
protected:
    void SetUp() override {
        Start(kSkipTutorial);
        PrepareShop(*m_Driver, ShopSize::Full);
        Play("wait 2");
        if (ShowsNode("ClaimButton")) Play("tap ClaimButton\nwait 1");
    }

    std::vector<std::string> TextsAfter(const std::string& script) {
        Play(script);
        const auto texts = Play("texts").get<std::vector<std::string>>();
        RebuildShop(*m_Driver);
        DismissBriefReport(*m_Driver);
        return texts;
    }
};

TEST_F(NumbersTest, EveryLargeNumberOnTheScreensIsGroupedInTheLanguagesWay) {
    const std::pair<const char*, const char*> screens[] = {
        {"shelf upgrade", "tap Object_3\nwait 1\ntap UpgradeButton\nwait 1.5"},
        {"counter details", "tap Object_0\nwait 1\ntap InfoButton\nwait 1.5"},
        {"shelf refill", "tap Object_3\nwait 1\ntap RefillButton\nwait 1.5"},
        {"sales while away", "away 40000\nuntil ClaimButton\ntap OfflineReportScreen/Tab1\nwait 0.5"},
    };
    const std::regex ungrouped(R"(\d{4,})");
    for (const char* language : {"en", "de", "fr", "hi"}) {
        Localization::SetLanguage(language);
        const std::regex grouped = GroupedNumber();
        for (const auto& [screen, script] : screens) {
            const auto texts = TextsAfter(script);
            // Without this check, a screen that failed to open would pass the one below.
            EXPECT_TRUE(
                std::ranges::any_of(texts, [&](const std::string& text) { return std::regex_search(text, grouped); }))
                << language << ", " << screen;
            for (const std::string& text : texts) {
                EXPECT_FALSE(std::regex_search(text, ungrouped)) << language << ", " << screen << ": " << text;
            }
        }
    }
}

}  // namespace
}  // namespace mg
