#pragma once

// The tile of one slot of the display case. It also keeps that slot's card in the shop up to date.

#include "engine/scene/Node.h"

namespace mg {

class CardUI;
class SaleCardDisplayScreen;
class UIText;

class SalesCardUI final : public Component {
public:
    explicit SalesCardUI(SaleCardDisplayScreen& screen) : m_SaleCardDisplayScreen(screen) {}

    void Init(int index) { m_Index = index; }
    void UpdateSaleCardUI();
    void SetSelectionVisibility(bool isVisible) { m_SelectedUI->SetActive(isVisible); }
    void OnPressSalesCardUI();

private:
    void Build() override;

    SaleCardDisplayScreen& m_SaleCardDisplayScreen;
    int m_Index = 0;
    bool m_IsLocked = true;

    CardUI* m_CardUI = nullptr;
    UIText* m_PriceText = nullptr;
    Node* m_SelectedUI = nullptr;
    Node* m_PriceUIGrp = nullptr;
    Node* m_NotForSaleText = nullptr;
    Node* m_LockedUI = nullptr;
};

}  // namespace mg
