/*
 * Builds one hidden tag per currency, then fills them from a cost and keeps their colours in step
 * with what the player owns.
 */
#include "screens/upgrade/CostRow.h"

#include "core/ui/kit/Kit.h"
#include "screens/upgrade/UpgradeTexts.h"

namespace mg {

void CostRow::Build() {
    using namespace kit;
    auto row = AsRow(GetNode(), {.gap = 24});
    m_Money = Price(row, Currency::Coins, m_Surface, m_Style).Hidden();
    m_Fame = Price(row, Currency::Fame, m_Surface, m_Style).Hidden();
    m_Gems = Price(row, Currency::Gems, m_Surface, m_Style).Hidden();
}

void CostRow::Show(const UpgradeCost& cost) {
    // Kept because Update compares it with the player's funds again in every frame.
    m_Cost = cost;
    m_Money->Set(PriceText(cost.money));
    m_Fame->Set(GroupDigits(cost.fame));
    m_Gems->Set(GroupDigits(cost.gems));
    m_Money->GetNode().SetActive(!cost.money.IsEqualZero());
    m_Fame->GetNode().SetActive(cost.fame != 0);
    m_Gems->GetNode().SetActive(cost.gems != 0);
    // A cost of nothing hides the whole row, not just its three tags.
    GetNode().SetActive(!cost.money.IsEqualZero() || cost.fame != 0 || cost.gems != 0);
    MarkShortages();
}

void CostRow::MarkShortages() {
    // Hidden tags are marked too, which does no harm and spares a check.
    m_Money->SetAffordable(m_Cost.HasMoney());
    m_Fame->SetAffordable(m_Cost.HasFame());
    m_Gems->SetAffordable(m_Cost.HasGems());
}

}  // namespace mg
