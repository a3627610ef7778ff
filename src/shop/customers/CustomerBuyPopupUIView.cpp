/*
 * Lays out the sale bubble as a column of card, goods pill and earning, and builds the clip that
 * each sale replays. Card and goods are both created here; the show methods choose between them.
 */
#include "core/ui/kit/Kit.h"
#include "engine/anim/Animation.h"
#include "shop/customers/CustomerBuyPopupUI.h"

namespace mg {

void CustomerBuyPopupUI::Build() {
    using namespace kit;
    // It rises clear of the buyer's emote before that springs up, and fades only as its time runs out.
    constexpr float kLife = FloatingPopups::kDelayHideTime;
    constexpr float kFade = 0.25f;
    // Opacity holds until a quarter second before kLife, so the fade ends together with the clip.
    // kLife has to exceed 1.5 for the position keys to stay in order.
    static const auto kRise = AnimationClip("Rise")
                                  .Scale("", {{0, 0.2f}, {0.2f, 1, Ease::OutBack}})
                                  .Position("", {{0, 0}, {1.5f, {0, 144, 0}, Ease::OutQuad}, {kLife, {0, 192, 0}}})
                                  .Alpha("", {{0, 1}, {kLife - kFade, 1}, {kLife, 0}});

    auto column = Column(GetNode(), {.align = Align::Center}).Pivot(0.5f, 0);
    m_PurchasedAnim = &column.GetNode().Add<Animation>(kRise);

    m_CardUIDisplay = Stack(column).Named("Card").Size(150, 210);
    auto goods = Pill(Row(column, {.padding = {6, 0, 18, 0}}), Palette::Panel).Height(60);
    m_PurchasedItemUIGrp = goods;
    // The icon is 84 high in a slot of 60 and stands on its bottom edge, so it rises 24 above the
    // pill.
    m_PurchasedItemImage = Icon(Stack(goods).Size(72, 60), 84).At(Anchor::Bottom);
    m_PurchasedItemAmount = Label(goods).OneLine();
    m_PurchasedMoneyCostAmount = Label(column, TextStyle::Heading).Outlined(Palette::Coins).OneLine();
}

}  // namespace mg
