/*
 * Lays out the page as named places that other areas fill, plus the build and research buttons.
 * The insets of the places at the edges derive from the heights of the top and bottom bars, so
 * they keep clear of both if those heights change.
 */
#include "core/ui/kit/Kit.h"
#include "screens/hud/CanvasFadeListener.h"
#include "screens/hud/ShopPage.h"
#include "shop/ShopGameMode.h"

namespace mg {

void ShopPage::Build() {
    using namespace kit;
    constexpr float kMargin = 24;
    constexpr float kSideWidth = 192;
    constexpr float kTileSize = 204;
    constexpr Insets kTopCorner{kMargin, kTopBarHeight, kMargin, 0};
    // The quest strip has room for 144 from the top bar down, so 180 leaves a gap of 36 beneath
    // it.
    constexpr Insets kBelowTopCorner{kMargin, kTopBarHeight + 180, kMargin, 0};
    constexpr Insets kAboveBar{kMargin, 0, kMargin, kBottomBarHeight + kMargin};
    constexpr FlowOptions kSide{.gap = 24, .align = Align::Center};
    auto area = SafeArea(GetNode());

    auto controls = Group(area).Named("MainControls");
    m_MainScreenVis = &controls.GetNode().Add<CanvasFadeListener>();
    m_QuestStripPlace = Column(controls).At(Anchor::TopLeft, kTopCorner).Width(828).Named("QuestStripPlace");
    m_BoostButtonsPlace =
        Column(controls, kSide).At(Anchor::TopLeft, kBelowTopCorner).Width(kSideWidth).Named("BoostButtonsPlace");
    m_TimeBoostsPlace =
        Column(controls, kSide).At(Anchor::TopRight, kTopCorner).Width(kSideWidth).Named("TimeBoostsPlace");
    m_AttractPlace = Column(controls, kSide).At(Anchor::Bottom, kAboveBar).Width(540).Named("AttractPlace");

    // The parent is the area, not the controls, so the buttons and the places below stay visible
    // when the main controls fade.
    auto build = TileButton(area, "icons/build", "Build"_t, ButtonStyle::Confirm,
                            [] { ShopGameMode::OpenBuildObjectScreen(EPlacedObjectIndex::None); });
    m_BuildButton = build.Named("BuildButton").Size(kTileSize).At(Anchor::BottomLeft, kAboveBar)->m_Button;
    auto research = TileButton(area, "icons/research", "Research"_t, ButtonStyle::Neutral,
                               [] { ShopGameMode::OpenUnlockItemScreen(EItemType::None); });
    m_ResearchButton = research.Named("ResearchButton").Size(kTileSize).At(Anchor::BottomRight, kAboveBar)->m_Button;
    // Size, anchor and insets must stay equal to those of the research button, whose spot this
    // takes.
    m_DoneEditPlace = Stack(area).Size(kTileSize).At(Anchor::BottomRight, kAboveBar).Named("DoneEditPlace");

    m_ActionBarPlace = Group(area).Named("ActionBarPlace");
}

}  // namespace mg
