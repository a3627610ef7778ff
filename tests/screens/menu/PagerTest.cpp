/*
 * Drags and taps between the pages of the main menu, and checks when a page turns, when the floor
 * pans instead and how a screen placed in a page follows it. The waits after a drag let the page
 * come to rest before its position is read. The last test puts an empty list into the profile page
 * and opens and closes it both by paging and by direct calls.
 */
#include "core/player/GameInstance.h"
#include "core/ui/GenericSliderScreen.h"
#include "core/ui/kit/Kit.h"
#include "core/ui/kit/ScrollList.h"
#include "screens/menu/MainMenuSlider.h"
#include "screens/menu/PagedScreen.h"
#include "shop/ShopGameMode.h"
#include "shop/placement/FloorTest.h"

namespace mg {
namespace {

class PagerTest : public FloorTest {
protected:
    static MainMenuSlider& Pager() { return *MainMenuSlider::Instance(); }
    static Vec3 CameraPosition() { return Camera::Main()->GetNode().Position(); }
    // The left edge of the page in front, which is 0 once the page has settled.
    static float PageOffset() { return Pager().PageNode(Pager().FocusedPage()).GetRect()->WorldRect().min.x; }
};

// Builds a page with a list that gets no rows, enough to be opened and closed.
class EmptyList final : public GenericSliderScreen {
    void Build() override {
        auto page = kit::Page(GetNode(), "List"_t);
        m_ScreenGroup = page.root;
        kit::ScrollList(page.body, *this);
    }
};

TEST_F(PagerTest, DragsTurnEveryPageButTheShopWhichTheyPan) {
    Open();
    const Vec3 camera = CameraPosition();
    Play("tap QuestsTab\nwait 1.5");
    const struct {
        const char* drag;
        MenuPage page;
    } steps[] = {
        {"drag 400 500 300 500 1", MenuPage::Quests},     // too short
        {"drag 400 500 200 500 1", MenuPage::Ranking},    // over a quarter
        {"drag 300 300 300 700 0.3", MenuPage::Ranking},  // vertical
        {"drag 530 500 10 500 0.2", MenuPage::Profile},   // one page at most
        {"drag 400 500 100 500 0.2", MenuPage::Profile},  // the end
        {"drag 100 500 400 500 0.2", MenuPage::Ranking}, {"drag 100 500 400 500 0.2", MenuPage::Quests},
        {"drag 100 500 400 500 0.2", MenuPage::Shop},
    };
    // Each drag starts on the page where the last one ended, beginning with Quests, so the order
    // of the steps matters.
    for (const auto& step : steps) {
        Play(std::string(step.drag) + "\nwait 1.5");
        EXPECT_EQ(Pager().FocusedPage(), step.page) << step.drag;
        EXPECT_NEAR(PageOffset(), 0, 0.1f) << step.drag;
    }
    // The drags on the other pages, and the one that came back to the shop, must not have moved
    // the camera.
    EXPECT_LT(glm::distance(CameraPosition(), camera), 0.02f);

    // On the shop page, a sideways drag long enough to turn any other page pans the floor instead.
    Play("drag 450 400 100 400 0.2\nwait 1");
    EXPECT_EQ(Pager().FocusedPage(), MenuPage::Shop);
    EXPECT_GT(glm::distance(CameraPosition(), camera), 2);
}

TEST_F(PagerTest, TheBottomBarMakesWayForASelection) {
    Open();
    Tap(kShelfCell);
    Play("wait 0.5");
    EXPECT_FALSE(ShowsNode("QuestsTab"));
    EXPECT_FALSE(ShowsNode("AttractButton"));
}

TEST_F(PagerTest, AListInAPageIsOpenWhileThePageIsInFront) {
    Open();
    EmptyList& list = *kit::Make<EmptyList>(Pager().PageNode(MenuPage::Profile), "List").At(Anchor::Fill);
    // Ties the list's open state to the page, so that no call to open it is needed below.
    list.GetNode().Add<PagedScreen>(list, MenuPage::Profile);

    Play("tap ProfileTab\nwait 1.5");
    EXPECT_TRUE(list.m_IsScreenOpen);
    Play("drag 100 500 400 500 0.2\nwait 1");
    EXPECT_FALSE(list.m_IsScreenOpen);

    ShopGameMode::OpenShelfRestockerInfoScreen(kShelf, true, false);
    // Opening the list directly turns to its page and closes the pop-up, which would otherwise
    // keep the slider locked. Closing it leads back to the shop.
    list.OpenScreen();
    Play("wait 1");
    EXPECT_EQ(Pager().FocusedPage(), MenuPage::Profile);
    EXPECT_TRUE(GameInstance::m_CanDragMainMenuSlider) << "the pop-up is still open";
    list.CloseScreen();
    Play("wait 1");
    EXPECT_EQ(Pager().FocusedPage(), MenuPage::Shop);
}

}  // namespace
}  // namespace mg
