/*
 * Lays out one card: picture and facts in the middle, the name below them, and a footer for the
 * price or the reason against buying. It only creates the widgets and stores those that change.
 * SetObjectInfo writes to them without null checks, so Build has to come first.
 */
#include "core/ui/kit/Kit.h"
#include "screens/research/ItemUnlockUI.h"
#include "screens/upgrade/CostRow.h"

namespace mg {

void ItemUnlockUI::Build() {
    using namespace kit;
    auto card = Card(AsColumn(GetNode(), {.gap = 6, .padding = 12})).Height(408);
    Pressable(card, [this] { OnPressButton(); });

    auto middle = Row(card, {.gap = 6}).Grow();
    auto picture = Stack(middle).Size(216);
    m_Image = Icon(picture, 216);
    m_HaventUnlockImage = Icon(picture, "icons/lock", 84).At(Anchor::BottomRight);

    auto facts = Column(middle, {.gap = 12, .align = Align::Center}).Grow();
    auto level = Pill(Row(facts, {.padding = {24, 6}}), Palette::Brand);
    m_LevelGrp = level;
    m_LevelText = Label(level, TextStyle::Small).Tint(kWhite).OneLine();
    auto time = Column(facts);
    m_TimeGrp = time;
    m_TimeDescriptionText = Label(time, TextStyle::Small).OneLine();
    auto duration = Row(time, {.gap = 6});
    Icon(duration, "icons/clock", 48);
    m_BuildTimeText = Label(duration).OneLine();

    m_NameText = Label(card).OneLine().Height(60);

    auto footer = Stack(card, {12, 0}).Height(96);
    // ShowDenyReason switches this backdrop on when the reason blocks the purchase. The
    // confirm-coloured one is not stored and stays as built.
    m_CannotBuildBtn = Backdrop(footer, Palette::QuietText.Mixed(Palette::Disabled, 0.5f), 24);
    Backdrop(footer, Palette::Confirm, 24);
    // The cost, the counter text and the maximum label share the footer's space, and
    // ShowDenyReason leaves one of them on.
    auto cost = Stack(footer);
    m_CostGrp = cost;
    m_CostRow = Make<CostRow>(cost, "Cost", Surface::Button, TextStyle::Body);
    m_UpgradeMainCounterLevelText = Label(footer, TextStyle::Small).Tint(kWhite);
    m_MaxLevelText = Label(footer, "Level MAX"_t).Tint(kWhite).OneLine();
}

}  // namespace mg
