/*
 * Lays out one slot of a stocking grid. Build makes the parts that both kinds of slot share, then
 * m_IsAdd picks the method that sizes and places them and adds the plus or minus mark. The pointer
 * handlers are attached last and hand their events to the object's own methods.
 */
#include "core/ui/kit/Kit.h"
#include "screens/stock/RefillItemButtonBase.h"

namespace mg {
namespace {

using namespace kit;

Box CornerMark(Parent slot, std::string_view sprite, Color color, float size) {
    // The icon takes 0.7 of the pill, so a size of 54 gives 37.8 and 45 gives 31.5.
    auto mark = Pill(Stack(slot), color).Size(size).At(Anchor::TopRight, 6);
    Icon(mark, sprite, size * 0.7f);
    return mark;
}

}  // namespace

void RefillItemButtonBase::Build() {
    auto slot = Card(Box(UIRect::Of(GetNode())));
    m_ItemImage = Icon(slot, 0);
    m_AmountText = Label(slot).OneLine();
    m_PriceText = Label(slot).OneLine();
    auto weight = Row(slot).At(Anchor::TopLeft, {6, 3});
    Icon(weight, "icons/weight", 36);
    m_WeightText = Label(weight, TextStyle::Small).Outlined(Palette::Text, kWhite).OneLine();
    m_WeightGrp = weight;

    auto lock = Group(slot).Named("Lock").Hidden();
    Backdrop(lock, Palette::Inset.WithAlpha(0.72f));
    Icon(lock, "icons/lock", 84);
    m_LockGrp = lock;

    // Both methods place the image and the labels made above, so they must come after them, and
    // m_IsAdd must be set before Build runs.
    m_IsAdd ? BuildAddSlot() : BuildRemoveSlot();

    UIButton& button = Pressable(slot, {});
    button.m_OnDown = [this] { OnButtonDown(); };
    button.m_OnUp = [this] { OnButtonUp(); };
    button.m_OnExit = [this] { OnButtonAreaExit(); };
}

// A big picture over one figure: the amount in storage, or the price to order at.
void RefillItemButtonBase::BuildAddSlot() {
    // Wraps the same node that Build used, so the height applies to the whole slot.
    auto slot = Box(UIRect::Of(GetNode())).Height(216);
    Widget(*m_ItemImage).Size(138).At(Anchor::Top, {0, 33, 0, 0});
    for (UIText* figure : {m_AmountText, m_PriceText}) Widget(*figure).Height(48).At(Anchor::BottomEdge, {9, 3});
    m_PlusMinusGrp = CornerMark(slot, "icons/plus", Palette::Confirm, 54);
}

// The picture with its price beside it, over the amount.
void RefillItemButtonBase::BuildRemoveSlot() {
    auto slot = Box(UIRect::Of(GetNode())).Height(144);
    Widget(*m_ItemImage).Size(90).At(Anchor::TopLeft, {-3, 9});
    Widget(*m_PriceText).FontSize(30).Outlined(Palette::Confirm, kWhite).AlignRight().Size(72, 36).At(Anchor::Right, 6);
    Widget(*m_AmountText).Height(42).At(Anchor::BottomEdge, {9, 3});
    m_PlusMinusGrp = CornerMark(slot, "icons/minus", Palette::Danger, 45);
}

}  // namespace mg
