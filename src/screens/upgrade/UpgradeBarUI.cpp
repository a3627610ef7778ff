/*
 * Turns the numbers of a stat into one line of text and two fill shares. Each SetStat variant
 * formats its values, works out how far they reach towards the maximum, and hands both to Show,
 * which alone touches the widgets. Plain numbers go through Number and Share, money through Money
 * and the division of BigNumberValue. Build has to have made the widgets before any setter runs.
 */
#include "screens/upgrade/UpgradeBarUI.h"

#include <string>

#include "core/player/GameInstance.h"
#include "core/ui/kit/Kit.h"
#include "screens/upgrade/UpgradeTexts.h"

namespace mg {
namespace {

constexpr char kMoneyColor[] = "<color=#7CFF3D>";

// To seven digits, so that the step from 1.1 to 1.2 is 0.1 and not a float's neighbour of it.
double AsDecimal(float value) { return std::stod(fmt::format("{:.7g}", value)); }

// The value is narrowed to a float and cut to seven digits again, because a difference of two
// decimals carries its own error: 1.2 - 1.1 is 0.0999999999999999 as a double and should read 0.1.
std::string Number(double value, std::string_view prefix, std::string_view suffix) {
    constexpr int kMaxDecimals = 6;
    return fmt::format("{}{}{}", prefix, GroupDigits(AsDecimal(static_cast<float>(value)), kMaxDecimals), suffix);
}

std::string Money(BigNumberValue value, std::string_view prefix, std::string_view suffix) {
    return fmt::format("{}{}{}", prefix, GameInstance::GetBigNumberValueStringLongNumber(value), suffix);
}

// A maximum of 0 gives an empty bar instead of a division by zero.
float Share(float part, float whole) { return whole == 0 ? 0 : part / whole; }

}  // namespace

void UpgradeBarUI::Build() {
    using namespace kit;
    auto bar = Box(UIRect::Of(GetNode())).Height(72);
    Backdrop(bar, Color::Hex(0x4A4468), kRound);
    // Made before m_Fill and with the same inset. Its share counts from the left edge as well, so
    // what shows of it is the stretch past the current value.
    m_FillIncrease = Shape(bar, Palette::Confirm.Mixed(kWhite, 0.25f), kRound).At(Anchor::Fill, 6);
    m_Fill = Shape(bar, Palette::Neutral, kRound).At(Anchor::Fill, 6);
    m_Text = Label(bar).Outlined().OneLine().At(Anchor::Fill, {24, 0});
}

void UpgradeBarUI::SetStat(const Term& statName, float current, float max, std::string_view prefix,
                           std::string_view suffix) {
    Show(statName, Number(current, prefix, suffix), Share(current, max));
}

void UpgradeBarUI::SetStatTime(const Term& statName, float current, float max) {
    Show(statName, DurationText(current), Share(current, max));
}

void UpgradeBarUI::SetStatIncrease(const Term& statName, float current, float next, float max, std::string_view prefix,
                                   std::string_view suffix) {
    // With current 20, next 25 and max 100 the text reads "20 + 5", and the fills are 0.2 and
    // 0.25: the second is the whole reach after the upgrade, not the gain alone.
    const double increase = AsDecimal(next) - AsDecimal(current);
    Show(statName, Number(current, prefix, suffix) + " + " + Number(increase, prefix, suffix), Share(current, max),
         Share(next, max));
}

void UpgradeBarUI::SetStatMax(const Term& statName, float current, std::string_view prefix, std::string_view suffix) {
    Show(statName, Number(current, prefix, suffix), 1);
}

void UpgradeBarUI::SetStatBigNumberValue(const Term& statName, BigNumberValue current, BigNumberValue max,
                                         std::string_view prefix, std::string_view suffix) {
    // The colour tag comes after the name that Show puts in front, so the name keeps the label's
    // own colour.
    const std::string value = kMoneyColor + Money(current, prefix, suffix);
    Show(statName, value, current.DivideValuePercentage(max));
}

void UpgradeBarUI::SetStatIncreaseBigNumberValue(const Term& statName, BigNumberValue current, BigNumberValue next,
                                                 BigNumberValue max, std::string_view prefix, std::string_view suffix) {
    // ReduceValue changes the object it is called on, hence the copy.
    BigNumberValue increase = next;
    increase.ReduceValue(current);
    const std::string value = kMoneyColor + Money(current, prefix, suffix) + " + " + Money(increase, prefix, suffix);
    const float fill = current.DivideValuePercentage(max);
    Show(statName, value, fill, fill + increase.DivideValuePercentage(max));
}

void UpgradeBarUI::SetStatMaxBigNumberValue(const Term& statName, BigNumberValue current, std::string_view prefix,
                                            std::string_view suffix) {
    Show(statName, kMoneyColor + Money(current, prefix, suffix), 1);
}

void UpgradeBarUI::Show(const Term& statName, std::string value, float fill, float fillIncrease) {
    // The label gets a function that joins name and value when it is called. Both are captured by
    // value, as the arguments may be gone by then.
    m_Text->SetText([statName, value = std::move(value)] { return Translate(statName) + " : " + value; });
    m_Fill->SetFillAmount(fill);
    // Callers that name no increase pass 0 here, which clears one left by an earlier stat.
    m_FillIncrease->SetFillAmount(fillIncrease);
}

}  // namespace mg
