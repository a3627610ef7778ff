/*
 * Types into the on-screen input with fed text and keys, then compares what is shown, what is
 * reported and what is logged. The fixture binds itself as the analytics port to catch the log,
 * and collects the result records in a list that grows as they are delivered.
 */
#include <gmock/gmock.h>

#include "core/events/FlowEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/input/TouchKeyboardManager.h"
#include "core/ports/PlayAnalytics.h"
#include "core/ui/TouchTest.h"
#include "core/util/AppBehaviours.h"
#include "engine/ui/UIText.h"

namespace mg {
namespace {

using testing::Contains;
using testing::ElementsAre;

class KeyboardTest : public TouchTest, PlayAnalytics {
protected:
    // The base is private, so the conversion to it has to happen inside this class. Naming the
    // template argument does that; a deduced type would leave it to Bind, which has no access.
    KeyboardTest() { Port<PlayAnalytics>::Bind<PlayAnalytics>(*this); }

    static void Type(std::string text) {
        Input::FeedText(std::move(text));
        Step();
    }
    static std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (const UIText* label : Scene::FindAll<UIText>()) {
            if (label->GetNode().IsActiveInHierarchy()) texts.push_back(label->PlainText());
        }
        return texts;
    }
    std::vector<std::string> Results() {
        // Results travel through the event queue, so a frame has to pass before they can be read.
        Step();
        std::vector<std::string> texts;
        for (const auto& record : m_Records) texts.push_back(record.m_Text);
        return texts;
    }

    std::string logged;

private:
    void AddGold(BigNumberValue) override {}
    void AddGem(int) override {}
    void AddFame(int) override {}
    void FirstSessionPlaytimeTillQuit() override {}
    void DebugLog(const std::string& log) override { logged += log; }

    const std::vector<CEventPlayer_WaitForKeyboardInput>& m_Records = Heard<CEventPlayer_WaitForKeyboardInput>();
};

TEST_F(KeyboardTest, TypingIsShownLimitedAndErasedByWholeCharacters) {
    ASSERT_TRUE(TouchKeyboardManager::StartInput("A_", 5, false, true));
    EXPECT_FALSE(TouchKeyboardManager::StartInput("other", 0, false, false));
    // The limit of 5 counts characters, not bytes: two are there already, so three fit and the
    // rest is dropped. Backspace then removes the whole last character. The result has spaces
    // where '_' and ',' were typed, though both are shown as they are.
    Type("é,卡 too long");
    EXPECT_THAT(Shown(), Contains("A_é,卡"));
    Hit(Key::Backspace);
    Type("z");
    Hit(Key::Enter);
    EXPECT_THAT(Results(), ElementsAre("A é z"));
    EXPECT_THAT(Shown(), testing::IsEmpty());
    EXPECT_EQ(logged, "User typed in A é z");
}

TEST_F(KeyboardTest, HiddenTextIsNeitherShownNorLogged) {
    testing::internal::CaptureStderr();
    TouchKeyboardManager::StartInput("", 0, true, false);
    Type("se_cret");
    EXPECT_THAT(Shown(), Contains("•••••••"));
    // The line break acts as Enter, so the text behind it is lost.
    Type("\nmore");
    EXPECT_THAT(Results(), ElementsAre("se_cret"));
    EXPECT_THAT(logged + testing::internal::GetCapturedStderr(), Not(testing::HasSubstr("cret")));
}

TEST_F(KeyboardTest, TheBackKeyOnlyCancelsAndAPressOutsideFinishes) {
    // This component is present so that the back key could quit the game, which it must not do
    // while text is entered.
    Scene::Root().Spawn<CloseApp>("CloseApp");
    const auto& quits = Heard<CEventPlayer_PlayerQuiting>();
    TouchKeyboardManager::StartInput("first", 0, false, true);
    Hit(Key::Escape);
    TouchKeyboardManager::StartInput("second", 0, false, true);
    TouchKeyboardManager::CancelInput();
    TouchKeyboardManager::StartInput("third", 0, false, true);
    Tap({5, 5});
    // Three inputs leave two records: of the two cancelled ones, one reports an empty text and the
    // other nothing.
    EXPECT_THAT(Results(), ElementsAre("", "third"));
    EXPECT_TRUE(quits.empty());
}

}  // namespace
}  // namespace mg
