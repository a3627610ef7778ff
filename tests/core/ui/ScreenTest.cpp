/*
 * Drives a pop-up and a scrolling list through events, key presses and drags, and checks when they
 * set themselves up, what they block and where the list comes to rest. Raise() queues an event and
 * steps a frame so that it is delivered. A list needs the backend event before it is filled and
 * opened, which is the order OpenList() keeps. Resting places are read after a wait, when the
 * glide is over, and drag permissions are read from the static flags in GameInstance.
 */
#include "core/events/BackendEvents.h"
#include "core/events/FlowEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/player/GameInstance.h"
#include "core/ports/FloorTaps.h"
#include "core/ui/GenericOpenCloseScreen.h"
#include "core/ui/GenericSliderScreen.h"
#include "core/ui/TouchTest.h"
#include "core/ui/kit/Kit.h"
#include "core/ui/kit/ScrollList.h"
#include "engine/ui/Canvas.h"

namespace mg {
namespace {

using namespace kit;

struct PopupScreen : GenericOpenCloseScreen {
    void Build() override { m_ScreenGroup = Popup(Layer(GetNode(), UILayer::Popup), "Pop-up"_t).root; }
    void Init() override {
        GenericOpenCloseScreen::Init();
        ++setUps;
    }
    void RunButtonFunction() override { ++runs; }
    int setUps = 0, runs = 0;
};

struct ListScreen : GenericSliderScreen {
    void Build() override {
        auto sheet = Sheet(Layer(GetNode(), UILayer::Screen), "List"_t);
        m_ScreenGroup = sheet.root;
        columns = ScrollList(sheet.body, *this, {.rows = 41, .columns = 2}, [](Node& row) {
                      row.GetRect()->SetHeight(300);
                  }).columns;
    }
    // Takes at most the 41 rows of the pool, as Row() indexes m_UIList directly. The old rows go
    // back first, then rows 0, 2, 4 go to the first column and 1, 3, 5 to the second. Scrolling
    // restarts last, when the new content is in place.
    void Fill(int count) {
        ReturnRowsToPool();
        for (int i = 0; i < count; ++i) ShowRow(Row(i), columns[i % 2]);
        RestartScrolling();
    }
    Node& Row(int index) { return *m_UIList[index]; }
    float Position() const { return m_SliderGrp->LocalPosition().y; }
    // On the screen, in canvas units.
    float HeightAboveEnd(int index) {
        // Zero means that the row's lower edge lies on the end marker. Dividing by the scale lets
        // one tolerance serve different screen sizes.
        return (Row(index).GetRect()->WorldRect().min.y - m_ScrollEndComparer->Position().y) / Canvas::Scale();
    }
    std::vector<Node*> columns;
};

class ScreenTest : public TouchTest, FloorTaps {
protected:
    ScreenTest() { Port<FloorTaps>::Bind<FloorTaps>(*this); }

    static void Raise(auto record) {
        CEventManager::QueueEvent(record);
        Step();
    }
    void OpenList(int rows) {
        Raise(CBackendEvent_FinishBackendDataLoading());
        list.Fill(rows);
        list.OpenScreen();
    }
    static void Fling(int times) {
        // The finger lifts with no resting frame, so the list is let go in motion and needs the
        // wait to settle.
        for (int i = 0; i < times; ++i) Drag({270, 200}, {0, 500}, 6);
        Wait(3);
    }
    void SetDontAllowTap() override { ++tapBlocks; }

    // Both screens are spawned after the base class has made its RaycasterManager but before the
    // constructor's body binds FloorTaps, so building them must not need that port.
    PopupScreen& popup = Scene::Root().Spawn<PopupScreen>("Popup");
    ListScreen& list = Scene::Root().Spawn<ListScreen>("List");
    int tapBlocks = 0;
};

TEST_F(ScreenTest, SetUpRunsOnceWithoutTheBackendAndAgainWithEachAnswer) {
    Raise(CEventPlayer_FinishHideLoadingScreen());
    Raise(CEventPlayer_FinishHideLoadingScreen());
    EXPECT_EQ(popup.setUps, 1);
    Raise(CBackendEvent_FinishBackendDataLoading());
    EXPECT_EQ(popup.setUps, 2);
}

TEST_F(ScreenTest, APopUpHoldsTheShopStillUntilTheBackKeyClosesIt) {
    Raise(CEventPlayer_FinishHideLoadingScreen());
    GameInstance::m_EnableOverrideCameraCanDrag = true;
    popup.OpenScreen();
    popup.OpenScreen();
    // Switched on again behind the open pop-up: the next frame has to take it back, so blocking
    // once at opening would not be enough.
    GameInstance::m_CanDragMainMenuSlider = true;
    Raise(CEventPlayer_OnPressBackButton(true));
    EXPECT_TRUE(popup.m_ScreenGroup->IsActiveSelf());
    EXPECT_FALSE(GameInstance::m_CanDragMainMenuSlider || GameInstance::m_EnableOverrideCameraCanDrag);

    Raise(CEventPlayer_OnPressBackButton(false));
    // The back key has closed the pop-up by now, and a second close must change nothing. In the
    // same way the second OpenScreen() above must not block taps again, hence the count of 1.
    popup.CloseScreen();
    EXPECT_FALSE(popup.m_ScreenGroup->IsActiveSelf());
    EXPECT_TRUE(GameInstance::m_CanDragMainMenuSlider && GameInstance::m_EnableOverrideCameraCanDrag);
    EXPECT_EQ(tapBlocks, 1);
}

TEST_F(ScreenTest, AHeldButtonRepeatsEverFaster) {
    Raise(CEventPlayer_FinishHideLoadingScreen());
    // Half a second still gives a single run. From 0.9 to 1.9 seconds there are four more, and in
    // the 1.05 seconds after that nine more.
    for (const auto& [seconds, runs] : {std::pair(0.1f, 1), {0.5f, 1}, {0.9f, 2}, {1.9f, 6}, {2.95f, 15}}) {
        popup.runs = 0;
        popup.OnButtonDown(true, EItemType::None);
        Wait(seconds);
        popup.OnButtonUp();
        EXPECT_EQ(popup.runs, runs) << seconds;
    }
    popup.runs = 0;
    popup.OnButtonDown(true, EItemType::None);
    // No frame has passed since the press, so nothing has run yet, and after leaving the button
    // the release no longer counts.
    popup.OnButtonAreaExit();
    popup.OnButtonUp();
    EXPECT_EQ(popup.runs, 0);
}

TEST_F(ScreenTest, AListScrollsExactlyToItsLastRowOnEveryScreen) {
    OpenList(41);
    // With 41 or 13 rows the first column is one row longer and holds the last row; with 20 both
    // columns end level.
    for (const auto& [size, rows] : {std::pair(Int2(540, 960), 41), {{450, 1050}, 20}, {{768, 1024}, 13}}) {
        Screen::SetSize(size);
        list.Fill(rows);
        Fling(12);
        EXPECT_NEAR(list.HeightAboveEnd(rows - 1), 0, 0.1f) << rows;
    }
}

TEST_F(ScreenTest, AListWithoutAPoolScrollsThroughWhatItsViewAdded) {
    struct FixedList : ListScreen {
        void Build() override {
            auto sheet = Sheet(Layer(GetNode(), UILayer::Screen), "Fixed"_t);
            m_ScreenGroup = sheet.root;
            // No pool is asked for, yet HeightAboveEnd(2) reads m_UIList, so the three boxes must
            // end up there in order, the one of 500 last.
            Node* column = ScrollList(sheet.body, *this).columns[0];
            for (const float height : {900, 1400, 500}) Stack(column).Height(height);
        }
    };
    auto& fixed = Scene::Root().Spawn<FixedList>("Fixed");
    Raise(CBackendEvent_FinishBackendDataLoading());
    fixed.OpenScreen();
    Fling(4);
    EXPECT_GT(fixed.Position(), 1000);
    EXPECT_NEAR(fixed.HeightAboveEnd(2), 0, 0.1f);
}

TEST_F(ScreenTest, TheWheelScrollsAListToItsEndButNotUnderAPopUp) {
    const auto turn = [](float notches) {
        Input::FeedWheel(notches);
        Wait(2);
    };
    OpenList(41);
    // The wheel is fed without a place, so the tap first puts the pointer over the list.
    Tap({270, 480});
    Wait(1);
    turn(-100);
    EXPECT_NEAR(list.HeightAboveEnd(40), 0, 0.1f);

    const float end = list.Position();
    turn(1);
    const float higher = list.Position();
    EXPECT_LT(higher, end - 100);

    popup.OpenScreen();
    turn(1);
    EXPECT_NEAR(list.Position(), higher, 0.1f);
}

TEST_F(ScreenTest, AListStaysUnderTheFingerAndCannotCloseMeanwhile) {
    Screen::SetSize({450, 1050});
    OpenList(41);
    Wait(1);
    Press({200, 200});
    MoveBy({0, 60}, 4);
    // Measured after the first 60 pixels, when the drag has surely been taken up; from here on the
    // row must keep pace with the finger pixel for pixel.
    const float before = list.Row(4).Position().y;
    MoveBy({0, 300}, 10);
    EXPECT_NEAR(list.Row(4).Position().y - before, 300, 0.1f);

    list.CloseScreen();
    EXPECT_TRUE(list.m_IsScreenOpen);
    Release();
    // On a list that is already open this acts as a close, unlike the pop-up, which stays open
    // when opened twice.
    list.OpenScreen();
    EXPECT_FALSE(list.m_IsScreenOpen);
}

TEST_F(ScreenTest, AShortOrEmptyListOnlyGivesALittleAndSpringsBack) {
    OpenList(0);
    for (const int rows : {0, 3}) {
        list.Fill(rows);
        Wait(0.5f);
        Press({270, 200});
        MoveBy({0, 400}, 10);
        // With no range to scroll, a pull of 400 pixels yields just 100, for three rows as for
        // none at all.
        EXPECT_NEAR(list.Position(), 100, 0.1f);
        Release();
        Wait(2);
        EXPECT_NEAR(list.Position(), 0, 0.1f);
    }
}

TEST_F(ScreenTest, ScrollingToARowLandsOnItWithinTheRange) {
    Tap({270, 200});
    OpenList(41);
    // With false the list glides, so it has not moved yet; with true, as further down, it is in
    // place at once.
    list.ScrollToUI(list.Row(20), false, 0);
    EXPECT_EQ(list.Position(), 0);
    Wait(2);
    EXPECT_NEAR(list.HeightAboveEnd(20), 0, 0.1f);

    list.ScrollToUI(list.Row(14), true, 300);
    EXPECT_NEAR(list.HeightAboveEnd(14), 300, 0.1f);

    // Asks for 300 above the end, but the range stops where the last row meets the marker, so the
    // result is 0. Row 0 below is held at the other end in the same way.
    list.ScrollToUIDelayed(list.Row(40), false, 300);
    Wait(3);
    EXPECT_NEAR(list.HeightAboveEnd(40), 0, 0.1f);
    list.ScrollToUI(list.Row(0), true, 0);
    EXPECT_EQ(list.Position(), 0);
}

TEST_F(ScreenTest, TheMinimiseToggleFindsTheRangeAgain) {
    OpenList(20);
    // The first press sets a top margin of 100 and the second takes it away. Each changes the
    // height in view, so a range kept from before would stop the last row off the marker.
    for (const float top : {100.f, 0.f}) {
        list.OnPressMinMaximize();
        EXPECT_EQ(list.m_AnimGrp->GetPlacement().margin.top, top);
        Fling(6);
        EXPECT_NEAR(list.HeightAboveEnd(19), 0, 0.1f);
    }
}

}  // namespace
}  // namespace mg
