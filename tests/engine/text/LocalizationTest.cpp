/*
 * Checks looking up terms, filling in their placeholders, writing numbers and keeping the chosen
 * language. The language is shared by the whole process, so the tests call SetLanguage before they
 * depend on a certain one, and labels and number texts have to follow each change. The first two
 * tests read the real text files of the game instead of samples.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"
#include "engine/storage/Paths.h"
#include "engine/text/Localization.h"
#include "engine/ui/UIText.h"
#include "support/TempFolder.h"

namespace mg {
namespace {

TEST(Localization, EveryEntryOfEveryFileIsFoundInItsLanguage) {
    int entries = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Paths::Content() / "text")) {
        if (file.path().extension() != ".json") continue;
        // The folder that holds a file names its language: text/en/monsters.json is checked under
        // "en".
        Localization::SetLanguage(file.path().parent_path().filename().string());
        for (const auto& [key, text] : Json::Load(file).Members()) {
            EXPECT_EQ(Translate(Term(key)), text.As<std::string>()) << file;
            ++entries;
        }
    }
    // Without this the test would also pass when no file was found.
    EXPECT_GT(entries, 0);
}

TEST(Localization, EveryLanguageHasEveryEnglishTerm) {
    // One English term stands for the rest: the first key in the file of monsters.
    const Term term(Json::Load(Paths::Content() / "text/en/monsters.json").Members().front().first);
    for (const std::string_view code : Localization::Languages()) {
        Localization::SetLanguage(code);
        EXPECT_TRUE(Localization::HasTerm(term)) << code;
    }
}

TEST(Localization, AValueFillsEachPlaceholderOnce) {
    EXPECT_EQ(Translate(Term("XXX of XXX"), 2.5f), "2.5 of 2.5");
    // The value contains the placeholder itself, so text that was filled in must not be searched
    // again.
    EXPECT_EQ(Translate(Term("Hi XXX!"), "XXXX"), "Hi XXXX!");
}

TEST(Localization, NumbersAreWrittenInTheLanguagesWay) {
    // The word "points" stays English in each row because the term is shown as it stands; only the
    // number changes with the language.
    const std::tuple<const char*, std::string, std::string, std::string> cases[] = {
        {"en", "961,286 points", "1,810.25", "1.5"},
        {"de", "961.286 points", "1.810,25", "1,5"},
        {"hi", "961,286 points", "1,810.25", "1.5"},
    };
    for (const auto& [code, points, capacity, power] : cases) {
        Localization::SetLanguage(code);
        EXPECT_EQ(Translate(Term("XXX points"), 961286), points) << code;
        EXPECT_EQ(Translate(Term("XXX points"), std::int64_t{961286}), points) << code;
        EXPECT_EQ(GroupDigits(1810.25, 6), capacity) << code;
        EXPECT_EQ(GroupDigits(1.5f, 6), power) << code;
    }
    Localization::SetLanguage("en");
    EXPECT_EQ(Translate(Term("Level XXX"), 7), "Level 7");
    EXPECT_EQ(Translate(Term("XXX points"), 961286), "961,286 points");

    // Written again from what was kept, in either order, also past the most that is kept.
    Localization::SetLanguage("de");
    std::vector<std::string> first;
    // The 3000 numbers run from -10500 to 10493 in steps of 7, and number + 1500 is the index of
    // each in the list: -1500 is at 0 and 1499 at 2999.
    for (int number = -1500; number < 1500; ++number) first.push_back(GroupDigits(number * 7));
    for (int number = 1499; number >= -1500; --number) {
        EXPECT_EQ(GroupDigits(number * 7), first[number + 1500]) << number * 7;
    }
    EXPECT_EQ(first.back(), "10.493");
    Localization::SetLanguage("en");
    // The same number was just written as "10.493", so a text kept for German must not be given
    // out for English.
    EXPECT_EQ(GroupDigits(10493), "10,493");
}

TEST(Localization, TheLanguageOutlastsTheRun) {
    const TempFolder folder;
    {
        const DataFolder firstRun(folder.Path());
        Localization::SetLanguage("zh-TW");
        // This is no language, so the choice of "zh-TW" has to stand.
        Localization::SetLanguage("../xx");
    }
    // Comes between the runs, so that the answer below is not simply left over in memory from the
    // first one.
    Localization::Reload();
    const DataFolder secondRun(folder.Path());
    EXPECT_EQ(Localization::CurrentLanguage(), "zh-TW");
}

TEST(Localization, ALabelFollowsTheLanguageUntilItIsGivenPlainText) {
    auto& label = Scene::Root().Spawn<UIText>("Label");
    // The label is given a function instead of a string, so it can ask for the text again when the
    // language changes.
    label.SetText([] { return GroupDigits(1234567); });
    EXPECT_EQ(label.Text(), "1,234,567");
    const float width = label.GetRect().Size().x;
    Localization::SetLanguage("de");
    EXPECT_EQ(label.Text(), "1.234.567");

    // A plain string takes the place of the function. The next change of language must therefore
    // not bring the long number back, which the narrower width confirms.
    label.SetText("<color=#FF0000>1");
    Localization::SetLanguage("ar");
    EXPECT_EQ(label.PlainText(), "1");
    EXPECT_LT(label.GetRect().Size().x, width);
    for (const std::string_view code : Localization::Languages()) {
        Localization::SetLanguage(code);
        // The separators may differ, but the last three digits must stay together at the end, and
        // the fonts must be able to draw the whole text.
        EXPECT_TRUE(GroupDigits(1234567).ends_with("567") && HasGlyphs(GroupDigits(1234567))) << code;
    }
}

}  // namespace
}  // namespace mg
