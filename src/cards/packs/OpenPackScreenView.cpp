/*
 * Lays out the pack list as a sheet with a grid of tiles, and a footer with the page arrows and
 * the way to the foil packs. The number of tiles made here becomes the page size, so paging
 * follows a change of rows or columns. It also makes the badges, which hang on buttons passed in
 * and stay hidden until the counts are next evaluated.
 */
#include "cards/packs/OpenCardPackUI.h"
#include "cards/packs/OpenPackScreen.h"
#include "core/ui/kit/Kit.h"
#include "engine/anim/Animation.h"

namespace mg {
namespace {

constexpr int kTileRows = 2, kTileColumns = 2;

}  // namespace

void OpenPackScreen::Build() {
    using namespace kit;
    auto sheet = Sheet(Layer(GetNode(), UILayer::Screen), "Card Packs"_t, [this] { CloseScreen(); });
    m_ScreenGroup = sheet.root.Hidden();
    Label(sheet.body, "Sell packs and boxes in your shop to earn your own."_t, TextStyle::Quiet).OneLine();

    auto tiles = Inset(Column(sheet.body, {.gap = 24, .padding = 24})).Grow();
    for (int i = 0; i < kTileRows; ++i) {
        auto row = Row(tiles, {.gap = 24, .align = Align::Stretch}).Grow();
        for (int j = 0; j < kTileColumns; ++j) {
            OpenCardPackUI* tile = Make<OpenCardPackUI>(row, "Pack").Grow();
            tile->Init(*this);
            // Added row by row, and ShowPage hands out list entries in this same order.
            m_OpenCardPackUIList.push_back(tile);
        }
    }

    auto footer = Row(sheet.body, {.gap = 12});
    const auto back = [this] { OnPressPreviousPage(); };
    const auto next = [this] { OnPressNextPage(); };
    m_PageBackBtn = IconButton(footer, "icons/left", ButtonStyle::Neutral, back).Named("PageBack");
    // Both looks share one handler, which wraps at the ends, so the page index stays in range
    // whichever of them is pressed.
    m_PageBackDisabledBtn = IconButton(footer, "icons/left", ButtonStyle::Disabled, back).Named("PageBack");
    m_CurrentPageText = Label(footer, TextStyle::Heading).OneLine().Width(144);
    m_PageNextBtn = IconButton(footer, "icons/right", ButtonStyle::Neutral, next).Named("PageNext");
    m_PageNextDisabledBtn = IconButton(footer, "icons/right", ButtonStyle::Disabled, next).Named("PageNext");
    Spacer(footer);
    auto offers = Button(footer, ButtonStyle::Brand, [this] { OnPressGoToShop(); }).Named("FoilPacksButton");
    Icon(offers, "icons/gem", 72);
    Label(offers, "Foil Packs"_t, TextStyle::Heading).Tint(kWhite).OneLine();
}

void OpenPackScreen::AddBadgeTo(Node& button) {
    // The pulse takes 0.6 of the clip's 1.4 seconds, which leaves 0.8 of rest before it loops. The
    // badges share the clip, but each has an Animation of its own.
    static const auto wave =
        AnimationClip("Wave").Scale("", {{0, 1}, {0.2f, 1.25f}, {0.6f, 1, Ease::OutBounce}}).Lasting(1.4f).Loop();
    auto badge = kit::Badge(button, kit::Palette::Danger);
    badge.holder.Named("PackBadge").MinSize(60, 60).At(Anchor::TopRight, -8).Hidden();
    m_Badges.push_back({badge.holder, &badge.holder.GetNode().Add<Animation>(wave), badge.text.FontSize(38)});
}

}  // namespace mg
