#pragma once

// One tile of the pack list: a pack, how many are stored, the sales towards the next one, and the buttons that open
// them. Its node is named after the pack, such as "Pack_BasicCardPack".

#include "core/content/CardEnums.h"
#include "core/content/ShopEnums.h"
#include "engine/scene/Node.h"

namespace mg {

class OpenPackScreen;
class UIImage;
class UIText;
namespace kit {
class Bar;
class PushButton;
}  // namespace kit

class OpenCardPackUI final : public Component {
public:
    // Whether the shop has unlocked goods that earn this pack.
    static bool IsOnSale(ECollectionPackType packType);

    void Init(OpenPackScreen& openPackScreen) { m_OpenPackScreen = &openPackScreen; }
    void UpdateItemType(ECollectionPackType packType);
    // The stored count and the buttons.
    void EvaluateCardPackAmount();
    // The sales bars.
    void UpdateUI();
    bool GetIsUnlocked() const { return m_IsUnlocked; }

    // Each shows the arrow only when this is the tile meant.
    void HighlightCardPack(ECollectionPackType packType);
    void HighlightCardPack(EItemType itemType);
    void StopHighlightCardPack() { m_ArrowIndicator->SetActive(false); }

    void OnPressOpenPack();
    void OnPressOpenPackMulti();
    void OnPressLockedPage();

private:
    struct SalesBar {
        void SetItem(EItemType itemType) const;
        void ShowSales(EItemType itemType) const;

        Node* row = nullptr;
        UIImage* icon = nullptr;
        kit::Bar* bar = nullptr;
    };

    void Build() override;

    OpenPackScreen* m_OpenPackScreen = nullptr;
    ECollectionPackType m_CollectionPackType = ECollectionPackType::None;
    EItemType m_PackItemType = EItemType::None;
    EItemType m_BoxItemType = EItemType::None;
    bool m_IsUnlocked = false;

    UIText* m_NameText = nullptr;
    UIImage* m_PackImage = nullptr;
    Node* m_ReadyGlow = nullptr;
    Node* m_LockedImage = nullptr;
    Node* m_CanOpenPackAmountGrp = nullptr;
    UIText* m_CanOpenPackAmountText = nullptr;
    SalesBar m_PackBar, m_BoxBar;
    kit::PushButton* m_OpenBtn = nullptr;
    kit::PushButton* m_Open10Btn = nullptr;
    Node* m_ArrowIndicator = nullptr;
};

}  // namespace mg
