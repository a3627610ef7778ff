/*
 * Keeps one pack tile in step with the stored packs, the sales and the shop's unlocks.
 * UpdateItemType binds the tile to a pack and caches its item types and unlock state, which the
 * refreshes and button handlers then rely on. EvaluateCardPackAmount and UpdateUI redo only the
 * parts that change during play. Opening itself is handed to the OpenPackScreen given to Init,
 * which must therefore have run before any press.
 */
#include "cards/packs/OpenCardPackUI.h"

#include "cards/packs/OpenPackScreen.h"
#include "core/audio/SoundManager.h"
#include "core/content/InventoryBase.h"
#include "core/player/CPlayerData.h"
#include "core/ui/kit/Kit.h"
#include "shop/ShopGameMode.h"

namespace mg {

// A pack can be earned by selling single packs or boxes, so either one being unlocked is enough. A
// form that does not exist maps to None and never counts.
bool OpenCardPackUI::IsOnSale(ECollectionPackType packType) {
    const auto isUnlocked = [packType](bool getBoxType) {
        const EItemType item = InventoryBase::CollectionPackTypeToItemTypePack(packType, getBoxType);
        return item != EItemType::None && InventoryBase::IsItemTypeUnlocked(item);
    };
    return isUnlocked(false) || isUnlocked(true);
}

void OpenCardPackUI::UpdateItemType(ECollectionPackType packType) {
    m_CollectionPackType = packType;
    m_PackItemType = InventoryBase::CollectionPackTypeToItemTypePack(packType, false);
    m_BoxItemType = InventoryBase::CollectionPackTypeToItemTypePack(packType, true);
    // The result is cached, so an unlock made later shows only after another call of this method.
    m_IsUnlocked = IsOnSale(packType);

    GetNode().SetName(fmt::format("Pack_{}", EnumName(packType)));
    m_NameText->SetText(InventoryBase::GetItemData(m_PackItemType).name);
    m_LockedImage->SetActive(!m_IsUnlocked);
    m_PackImage->GetNode().SetActive(m_IsUnlocked);
    m_CanOpenPackAmountGrp->SetActive(m_IsUnlocked);
    if (m_IsUnlocked) m_PackImage->m_Sprite = InventoryBase::GetCollectedPackSprite(packType).fullSprite;
    m_PackBar.SetItem(m_PackItemType);
    m_BoxBar.SetItem(m_BoxItemType);
    EvaluateCardPackAmount();
}

void OpenCardPackUI::EvaluateCardPackAmount() {
    using kit::ButtonStyle;
    const int count = InventoryBase::GetCollectionPackCount(m_CollectionPackType);
    m_CanOpenPackAmountText->SetText(
        fmt::format("{}/{}", GroupDigits(count), GroupDigits(InventoryBase::GetMaxCollectionPackStorageCount())));

    // A locked pack counts as having nothing to open, whatever is stored. One stored pack readies
    // the open button alone; the second button needs at least two, and until then it is greyed and
    // names the limit instead of the number available.
    const int openable = m_IsUnlocked ? std::min(count, OpenPackScreen::kMostPacksAtOnce) : 0;
    m_ReadyGlow->SetActive(openable > 0);
    m_OpenBtn->SetStyle(openable > 0 ? ButtonStyle::Confirm : ButtonStyle::Disabled);
    m_Open10Btn->SetStyle(openable > 1 ? ButtonStyle::Neutral : ButtonStyle::Disabled);
    m_Open10Btn->m_Label->SetText(fmt::format("×{}", openable > 1 ? openable : OpenPackScreen::kMostPacksAtOnce));
}

void OpenCardPackUI::UpdateUI() {
    m_PackBar.ShowSales(m_PackItemType);
    m_BoxBar.ShowSales(m_BoxItemType);
}

void OpenCardPackUI::SalesBar::SetItem(EItemType itemType) const {
    row->SetActive(itemType != EItemType::None);
    if (itemType == EItemType::None) return;
    icon->m_Sprite = InventoryBase::GetItemData(itemType).icon;
    ShowSales(itemType);
    // Snapping comes after the new value is set, so the bar does not start from the previous
    // item's progress.
    bar->Snap();
}

void OpenCardPackUI::SalesBar::ShowSales(EItemType itemType) const {
    if (itemType == EItemType::None) return;
    const int sold = CPlayerData::m_StockSoldList.at(Ordinal(itemType));
    const int needed = CPlayerData::GetSellAmountRequiredToCollectPack();
    // The cast keeps the fraction: 30 sold of 100 gives 0.3, where whole-number division would
    // give 0 until the goal was reached.
    bar->SetValue(static_cast<float>(sold) / needed);
    bar->m_Text->SetText(fmt::format("{}/{}", GroupDigits(sold), GroupDigits(needed)));
}

// Meant to be called on every tile with the same pack, since a tile that does not match hides its
// arrow and so clears an earlier highlight.
void OpenCardPackUI::HighlightCardPack(ECollectionPackType packType) {
    m_ArrowIndicator->SetActive(packType == m_CollectionPackType);
}

void OpenCardPackUI::HighlightCardPack(EItemType itemType) {
    HighlightCardPack(InventoryBase::ItemTypeToCollectionPackType(itemType));
}

void OpenCardPackUI::OnPressOpenPack() {
    // Only the unlock is checked here; the stored count is left to the screen that opens the
    // packs.
    if (!m_IsUnlocked) return SoundManager::GenericLightTap();
    m_OpenPackScreen->OnPressOpenPack(m_CollectionPackType);
}

void OpenCardPackUI::OnPressOpenPackMulti() {
    if (!m_IsUnlocked) return SoundManager::GenericLightTap();
    m_OpenPackScreen->OnPressOpenPackMulti(m_CollectionPackType);
}

void OpenCardPackUI::OnPressLockedPage() {
    // Closed first, so that its return of the controls does not undo the research list's hiding of them.
    m_OpenPackScreen->CloseScreen();
    ShopGameMode::OpenUnlockItemScreen(m_PackItemType);
}

}  // namespace mg
