/*
 * Builds the tile's nodes once and stores the pointers that the rest of the class updates. The
 * pack picture and the locked notice share one area, and UpdateItemType later shows one or the
 * other, so Build itself needs no knowledge of the pack. Presses on the picture and the buttons go
 * to the same handlers.
 */
#include "cards/packs/OpenCardPackUI.h"
#include "core/ui/kit/Kit.h"
#include "engine/anim/Tween.h"

namespace mg {

void OpenCardPackUI::Build() {
    using namespace kit;
    auto tile = Card(AsColumn(GetNode(), {.gap = 12, .padding = {18, 12, 18, 24}}));
    m_NameText = Label(tile).OneLine().Height(48);

    auto picture = Stack(tile).Grow();
    m_ReadyGlow = Spotlight(picture, 336).At(Anchor::Center);
    auto pack = Icon(picture, kFit).At(Anchor::Fill).Tilted(-4).BlocksPresses().Named("PackArt");
    Pressable(pack, [this] { OnPressOpenPack(); });
    m_PackImage = pack;
    auto count = Badge(picture, Palette::Brand);
    m_CanOpenPackAmountGrp = count.holder.At(Anchor::BottomRight);
    m_CanOpenPackAmountText = count.text.FontSize(38).Named("PackCount");

    auto locked = Group(picture).Named("Locked");
    Icon(locked, "cards/pack/outline", kFit).At(Anchor::Fill).Tint(Palette::Inset).Tilted(-4).BlocksPresses();
    auto notice = Column(locked, {.gap = 12, .align = Align::Center});
    Icon(notice, "icons/lock", 108);
    Badge(notice, Palette::Neutral, "Research"_t);
    Pressable(locked, [this] { OnPressLockedPage(); });
    m_LockedImage = locked;

    // The height is fixed for two rows, so the tile keeps its layout when a pack has no box and
    // that row is hidden.
    auto bars = Column(tile).Height(108);
    // The braces follow the field order of SalesBar and are evaluated from left to right, which
    // also places the icon before the bar in the row.
    for (SalesBar* sales : {&m_PackBar, &m_BoxBar}) {
        auto row = Row(bars, {.gap = 12});
        *sales = {row, Icon(row, 54), ProgressBar(row, Palette::Coins, 42).Grow()};
    }

    auto buttons = Row(tile, {.gap = 12});
    m_OpenBtn = Button(buttons, "Open"_t, ButtonStyle::Confirm, [this] { OnPressOpenPack(); })
                    .MinSize(kMinPressable, kMinPressable)
                    .Grow()
                    .Named("OpenButton");
    m_Open10Btn = Button(buttons, ButtonStyle::Neutral, [this] { OnPressOpenPackMulti(); })
                      .MinSize(kMinPressable, kMinPressable)
                      .Width(168)
                      .Named("OpenManyButton");
    // The button is created without a text, so its label is switched on here for
    // EvaluateCardPackAmount to fill.
    m_Open10Btn->m_Label->GetNode().SetActive(true);

    m_ArrowIndicator = Icon(picture, "icons/hint_arrow", 132).At(Anchor::BottomLeft).Named("Arrow").Hidden();
    // The bobbing is started once and loops without end; highlighting a tile only shows or hides
    // the arrow's node.
    Tween::MoveY(
        *m_ArrowIndicator, 36, 0,
        {.seconds = 0.4f, .ease = Ease::InOutSine, .loops = TweenOptions::kEndless, .loopType = LoopType::Yoyo})
        .Play();
}

}  // namespace mg
