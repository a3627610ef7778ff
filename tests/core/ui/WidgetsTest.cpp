/*
 * Tests small interface parts one at a time: arrows, display tiles, a moving hint, a size limit,
 * touch lists, a pager and a slider. Each test hangs its parts under `node`, steps frames with the
 * helpers of TouchTest and reads positions or label texts back. The fields that tell a part which
 * nodes to move are set by hand, before the frames that use them.
 */
#include <gmock/gmock.h>

#include "core/content/InventoryBase.h"
#include "core/ui/GenericObjectDisplayUI.h"
#include "core/ui/IndicatorManager.h"
#include "core/ui/SliderManager.h"
#include "core/ui/SliderUI.h"
#include "core/ui/TabletFixedSizeUI.h"
#include "core/ui/TouchScroll.h"
#include "core/ui/TouchTest.h"
#include "core/ui/UI_Lerp.h"
#include "core/ui/kit/Kit.h"

namespace mg {
namespace {

using testing::ElementsAre;

class WidgetsTest : public TouchTest {
protected:
    Node& At(Vec3 position) {
        Node& made = node.AddChild();
        made.SetPosition(position);
        return made;
    }
    std::size_t Arrows() const { return node.GetAllInChildren<ArrowIndicatorUI>().size(); }
    // Gives the texts in tree order, which the ElementsAre checks rely on. A label counts by its
    // own switch alone, so one under a hidden parent is still listed.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const UIText* label : node.GetAllInChildren<UIText>()) {
            if (label->GetNode().IsActiveSelf()) texts.push_back(label->Text());
        }
        return texts;
    }

    Node& node = Scene::Root().AddChild();
};

TEST_F(WidgetsTest, ArrowsComeBackWhenTheirTargetIsHiddenOrDestroyed) {
    const auto showTooMany = [](Node& target) {
        // Runs one time more than there are arrows, so the count checked below is also the limit.
        for (int i = 0; i <= IndicatorManager::kArrowCount; ++i) IndicatorManager::ShowArrowIndicator(target, 50, 1);
    };
    Node& doomed = node.AddChild();
    showTooMany(doomed);
    doomed.Destroy();
    Step(2);
    // The destroyed target held all the arrows. Had they gone with it, there would be none left to
    // fill the count here.
    showTooMany(node);
    EXPECT_EQ(Arrows(), IndicatorManager::kArrowCount);
    node.SetActive(false);
    Step();
    EXPECT_EQ(Arrows(), 0u);

    node.SetActive(true);
    showTooMany(node);
    IndicatorManager::HideAllIndicator();
    EXPECT_EQ(Arrows(), 0u);
}

// Screens still close, and may point at something, while the game quits and its managers are gone.
TEST_F(WidgetsTest, ArrowsAreNeitherShownNorHiddenOnceTheGameQuits) {
    IndicatorManager::ShowArrowIndicator(node, 50, 1);
    Scene::NotifyQuit();
    // One arrow was up before the quit. The count must stay at 1: a second arrow would make it 2,
    // and a working HideAllIndicator() would make it 0.
    IndicatorManager::ShowArrowIndicator(node, 50, 1);
    IndicatorManager::HideAllIndicator();
    EXPECT_EQ(Arrows(), 1u);
}

TEST_F(WidgetsTest, EachFillOfATileShowsOnlyItsOwnParts) {
    auto& tile = node.Add<GenericObjectDisplayUI>();
    const EItemType item = EItemType::BasicCardPack;
    // 1.5 in the notation K is 1,500, shown with its separator.
    tile.ShowItemSold(item, 12, {ENumberNotation::K, 1.5f});
    EXPECT_THAT(Shown(), ElementsAre("Item Sold", "X 12", InventoryBase::GetItemData(item).GetName(), "$1,500"));

    const EPlacedObjectIndex object = EPlacedObjectIndex::MainCounter;
    const std::string name = InventoryBase::GetShelfData(object)->GetName();
    // The same tile is filled again, so the count and the price of the sold item must vanish and
    // its item type go back to None. Level 1 reads as a build, level 2 as an upgrade.
    tile.ShowPlacedObjectUpgraded(object, 1);
    EXPECT_THAT(Shown(), ElementsAre("Build Complete", name, "Level 1"));
    EXPECT_EQ(tile.m_CurrentItemType, EItemType::None);
    tile.ShowPlacedObjectUpgraded(object, 2);
    EXPECT_THAT(Shown(), ElementsAre("Upgrade Complete", name, "Level 2"));
}

TEST_F(WidgetsTest, ATileWaitsUnseenForItsTurnButIsNeverLeftSo) {
    auto& tile = node.Add<GenericObjectDisplayUI>();
    const Node& card = node.Child(0);
    tile.PlayAnimationDelayed(0.5f);
    Wait(0.4f);
    EXPECT_EQ(card.LocalScale().x, 0);
    Wait(0.5f);
    EXPECT_FLOAT_EQ(card.LocalScale().x, 1);

    tile.PlayAnimationDelayed(0.5f);
    // Hidden in the middle of its wait, with the card still at scale 0; shown again, the card must
    // come back to full size.
    node.SetActive(false);
    node.SetActive(true);
    Wait(0.55f);
    EXPECT_EQ(card.LocalScale().x, 1);
}

TEST_F(WidgetsTest, TheHintSwingsDownOnItsWayAndStartsOver) {
    auto& hint = node.Add<UI_Lerp>();
    hint.m_SelfTransform = &At(Vec3(0));
    hint.m_StartPos = At({100, 500, 0});
    hint.m_EndPos = At({400, 500, 0});
    Wait(1.3f);
    // Both ends lie at 500, so a height below 400 shows the hint dipping by more than 100 on its
    // way. A second later it stands on the end, and another second later on the start again.
    EXPECT_LT(hint.m_SelfTransform->Position().y, 400);
    Wait(1);
    EXPECT_EQ(hint.m_SelfTransform->Position(), Vec3(400, 500, 0));
    Wait(1);
    EXPECT_EQ(hint.m_SelfTransform->Position(), Vec3(100, 500, 0));
}

TEST_F(WidgetsTest, TheSizeClampLimitsAPanel) {
    UIRect* panel = kit::Stack(node).Size(1200, 600);
    node.Add<TabletFixedSizeUI>().m_RectTransform = panel;
    Wait(0.1f);
    // Width and height are limited each for itself: keeping the panel's shape would give 1100 by
    // 550.
    EXPECT_EQ(panel->Size(), Vec2(1100, 540));
}

TEST_F(WidgetsTest, AFreeListFollowsThePointerWithinItsBounds) {
    auto& scroll = node.Spawn<TouchScrollHorizontal>("List");
    scroll.m_ScrollIndicator = &At(Vec3(0));
    scroll.m_ScrollIndicatorEnd = &At({500, 0, 0});
    const auto dragBy = [&](float pixels) {
        Drag({200, 200}, {pixels, 0}, 4);
        Wait(3);
        return scroll.GetNode().LocalPosition().x;
    };
    EXPECT_NEAR(dragBy(100), 40, 0.01f);
    // The first drag brought 40, but the same drag again adds just 20, as the list stops at its
    // bound of 60.
    EXPECT_NEAR(dragBy(100), 60, 0.01f);
    EXPECT_EQ(scroll.m_ScrollIndicator->Position().x, 0);
    scroll.SetScrollingNormal();
    // After the switch the same drag to the right takes the list left, from 60 to -20, and the
    // indicator, which had stayed at 0, now moves to 20.
    EXPECT_NEAR(dragBy(100), -20, 0.01f);
    EXPECT_NEAR(scroll.m_ScrollIndicator->Position().x, 20, 0.01f);
}

TEST_F(WidgetsTest, APagerCommitsOnlyWhileThePointerStillMoves) {
    Node& strip = node.Spawn<LerpSlider>("Strip").GetNode();
    {
        // The scope stays open until m_Slider is set, so the manager can find its strip when it is
        // set up.
        const BuildScope scope;
        node.Add<SliderManager>().m_Slider = &strip;
    }
    Wait(0.2f);
    // One still frame before the release is enough to cancel the move, and the strip goes back to
    // 0. Let go in motion, the same 80 pixels carry it on to 800. The cancelled case comes first
    // and so leaves the strip at 0 for the other.
    for (const auto& [restingFrames, y] : {std::pair(1, 0), {0, 800}}) {
        Press({200, 200});
        MoveBy({0, 80}, 4);
        Step(restingFrames);
        Release();
        Wait(3);
        EXPECT_NEAR(strip.LocalPosition().y, y, 0.01f);
    }
}

TEST_F(WidgetsTest, ASliderReportsPressesButNotSetValues) {
    auto& slider = node.Add<SliderUI>();
    slider.m_PercentText = kit::Label(node);
    slider.m_SliderIcon = &At(Vec3(0));
    slider.m_StartPoint = &At({100, 0, 0});
    slider.m_EndPoint = &At({300, 0, 0});
    std::vector<float> heard;
    slider.m_SliderEvent = [&](float percent) { heard.push_back(percent); };

    // A press at 200 lies halfway from 100 to 300, so 0.5 is reported. The text fits a multiplier
    // of 255 with the fraction cut off, 127.5 to 127.
    Press({200, 0});
    slider.OnSliderPress();
    EXPECT_THAT(Shown(), ElementsAre("127"));
    // Past the end the icon is held at 300, but the text is not limited: 1.5 times 255 is 382.5,
    // shown as 382.
    slider.SetSliderPosByPercent(1.5f);
    EXPECT_EQ(slider.m_SliderIcon->Position().x, 300);
    EXPECT_THAT(Shown(), ElementsAre("382"));
    slider.m_PercentMultiplier = 100;
    slider.m_DecimalAmount = 2;
    slider.SetSliderPosByPercent(1 / 3.f);
    EXPECT_THAT(Shown(), ElementsAre("33.33"));
    // One press and two set values leave a single entry, so setting a value stays silent.
    EXPECT_THAT(heard, ElementsAre(0.5f));
}

}  // namespace
}  // namespace mg
