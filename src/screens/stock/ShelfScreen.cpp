/*
 * Runs the screen of one placed shelf: it moves goods between warehouse and shelf, and follows
 * sales, upgrades and deliveries while open. OpenShelfScreen sets m_CurrentSelectedShelfIndex
 * before it opens the screen, and the stock, capacity and value methods go by that index. Paging
 * walks a sorted list of indices that is rebuilt when flagged or when the number of objects has
 * changed. An item that runs out raises a prompt, which can lead on to the restock screen.
 */
#include "screens/stock/ShelfScreen.h"

#include <algorithm>
#include <numeric>

#include "core/audio/SoundManager.h"
#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/events/ShopEvents.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "screens/stock/RefillItemButtonBase.h"
#include "screens/stock/RestockScreen.h"
#include "screens/upgrade/UpgradeTexts.h"
#include "shop/ShopGameMode.h"
#include "shop/customers/CustomerManager.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/restock/RestockerObject.h"
#include "shop/restock/RestockerObjectManager.h"

namespace mg {
namespace {

constexpr float kFocusTilt = -0.03f;
constexpr float kFocusFieldOfView = 18;

// The first cell that a scan meets which goes row by row, each from its highest column down.
std::pair<int, int> FirstCellInFloorOrder(const PlacedObjectDisplay& object) {
    // Pairs compare by row first, and the negated column makes the highest one win within a row.
    // Cells (3,1), (5,1) and (4,2) give (1,-5). An object without cells keeps the largest row and
    // sorts last.
    std::pair first(std::numeric_limits<int>::max(), 0);
    for (const Int2 cell : object.GetCoordinateAreaList()) first = std::min(first, {cell.y, -cell.x});
    return first;
}

// The first vehicle that could leave now, or else the very first.
int FindVehicleForOrder() {
    for (const RestockerObject* vehicle : RestockerObjectManager::GetRestockerList()) {
        if (vehicle->m_Level > 0 && !vehicle->m_IsRestocking && !vehicle->m_IsUpgrading) return vehicle->m_Index;
    }
    // This may be a vehicle that is not owned yet, so OnPressGoRestockScreen tests the level
    // before it opens anything.
    return 0;
}

}  // namespace

void ShelfScreen::OnEnable() {
    RefillItemScreenBase::OnEnable();
    CEventManager::AddListener(this, &ShelfScreen::OnRestockFinish);
}

void ShelfScreen::Init() {
    RefillItemScreenBase::Init();
    SetAutoFillBtnOn(CPlayerData::m_AutoRefillEnabled);
}

void ShelfScreen::Update() {
    // Leaves before both steps below, so a restart halts the automatic refill as well.
    if (GameInstance::m_IsGameRestarting) return;
    RefillItemScreenBase::Update();
    StepAutoRefill();
}

void ShelfScreen::OpenShelfScreen(int shelfArrayIndex) {
    ShopGameMode::SetCameraFocusDirectionOffset({0, kFocusTilt, 0});
    ShopGameMode::SetCameraToViewTarget(PlaceObjectManager::GetPlacedObject(shelfArrayIndex)->m_CenterPivot,
                                        kFocusFieldOfView);
    // Must be set before OpenScreen, because OnOpenScreen looks the shelf up by this index.
    m_CurrentSelectedShelfIndex = shelfArrayIndex;
    OpenScreen();
}

void ShelfScreen::OnOpenScreen() {
    // The flag is acted on here and not when it is raised, so many changes to the floor cost one
    // sort.
    if (m_ResetNextObjectListSequence) RefreshNextObjectListSequence();
    RefillItemScreenBase::OnOpenScreen();
    const PlacedObjectDisplay& shelf = *PlaceObjectManager::GetPlacedObject(m_CurrentSelectedShelfIndex);
    ShowLevel(shelf.m_Level);
    m_NameText->SetText(shelf.m_ShelfData->name);
    AnnounceOpened(ETutorialGoNextCondition::OpenShelfScreen);
}

void ShelfScreen::OnCloseScreen() {
    RefillItemScreenBase::OnCloseScreen();
    // Hides the prompt without its closing sound, so it is not still up when the screen opens
    // again.
    OnPressCloseNotEnoughStockScreen(false);
    ShopGameMode::SetCameraUnfocus(0, false, true);
    CustomerManager::Instance()->OnEditModeExit();
    PlaceObjectManager::Instance()->ExitEditMode(false);
    CEventManager::QueueEvent(CEventPlayer_TutorialGoNextCondition(ETutorialGoNextCondition::CloseShelfScreen));
}

void ShelfScreen::OnItemAdded() {
    // Stock and shelf change by the same amount, so goods are neither made nor lost. OnItemRemoved
    // mirrors this.
    InventoryBase::ReduceStock(m_CurrentSelectedItemType, m_ItemChangeAmount);
    InventoryBase::ShelfAddItem(m_CurrentSelectedShelfIndex, m_CurrentSelectedItemType, m_ItemChangeAmount);
}

void ShelfScreen::OnItemRemoved() {
    InventoryBase::AddStock(m_CurrentSelectedItemType, m_ItemChangeAmount);
    InventoryBase::ShelfRemoveItem(m_CurrentSelectedShelfIndex, m_CurrentSelectedItemType, m_ItemChangeAmount);
}

void ShelfScreen::SetStockItemList() {
    m_ShelfStockItemList = InventoryBase::GetShelfItemList(m_CurrentSelectedShelfIndex);
}

void ShelfScreen::UpdateCapacityAmount() {
    // A negative reading counts as an empty shelf.
    m_CurrentCapacity = std::max(InventoryBase::GetShelfCurrentCapacity(m_CurrentSelectedShelfIndex), 0);
    m_MaxCapacity = InventoryBase::GetShelfMaxCapacity(m_CurrentSelectedShelfIndex);
}

int ShelfScreen::GetPlaceableItemAmount(EItemType itemType) const { return InventoryBase::GetStockAmount(itemType); }

void ShelfScreen::StoreAutoSwitch(bool isOn) { CPlayerData::m_AutoRefillEnabled = isOn; }

void ShelfScreen::ShowCapacity(int percent) {
    // The same percentage also goes to the display on the shelf itself.
    RefillItemScreenBase::ShowCapacity(percent);
    PlaceObjectManager::GetPlacedObject(m_CurrentSelectedShelfIndex)->SetCapacityUI(percent);
}

void ShelfScreen::EvaluateTotalPotentialValue() {
    BigNumberValue total;
    for (const ShelfStockItem& line : InventoryBase::GetShelfItemList(m_CurrentSelectedShelfIndex)) {
        // The price is asked for this shelf. Ten units at 3 and four at 5 add up to 50.
        BigNumberValue value = InventoryBase::GetItemPrice(line.itemType, m_CurrentSelectedShelfIndex);
        value.MultiplyValue(static_cast<float>(line.count));
        total.AddValue(value);
    }
    m_TotalPotentialValueText->SetText(PriceText(total));
}

void ShelfScreen::OnItemSold(int shelfArrayIndex, EItemType itemType, int amount) {
    if (!IsOpenOn(shelfArrayIndex)) return;
    RefillItemButtonBase* slot = FindSlot(m_ShelfRemoveItemButtonList, itemType);
    // A sale that leaves something is just taken off the slot: 3 out of 10 leaves 7. One that
    // would bring it to zero or below, or an item without a slot, goes through RefreshUnderPress
    // instead.
    if (!slot || amount >= slot->GetAmount()) return RefreshUnderPress();
    slot->MinusItemAmount(amount);
    OnTopItemAmountChanged(-amount, itemType);
}

void ShelfScreen::OnShelfUpgradeComplete(int shelfArrayIndex, int level) {
    if (!m_IsScreenOpen) return;
    if (IsOpenOn(shelfArrayIndex)) {
        ShowLevel(level);
        UpdateCapacityAmount();
        UpdateCapacityUI();
    }
    // Separate from the test above, since the upgraded object need not be the shelf on show. A
    // booster has the prices in both lists and the total worked out again.
    if (PlaceObjectManager::GetPlacedObject(shelfArrayIndex)->m_CurrentPlacedObjectType == EPlacedObjectType::Booster) {
        for (RefillItemButtonBase* slot : m_ShelfRefillItemButtonList) slot->SetPriceText();
        for (RefillItemButtonBase* slot : m_ShelfRemoveItemButtonList) slot->SetPriceText();
        EvaluateTotalPotentialValue();
    }
}

void ShelfScreen::OnRestockFinish(const CEventPlayer_OnRestockFinish&) {
    if (m_IsScreenOpen) RefreshInventoryItemAmount();
}

void ShelfScreen::RefreshNextObjectListSequence() {
    const auto& objects = PlaceObjectManager::GetPlacedObjectList();
    // The list holds indices into the placed objects, starting as 0, 1, 2 and so on. The stable
    // sort keeps that order where two objects compare equal.
    m_GoNextShelfIndexList.resize(objects.size());
    std::iota(m_GoNextShelfIndexList.begin(), m_GoNextShelfIndexList.end(), 0);
    std::ranges::stable_sort(m_GoNextShelfIndexList, {},
                             [&](int index) { return FirstCellInFloorOrder(*objects[index]); });
    m_ResetNextObjectListSequence = false;
}

void ShelfScreen::OnPressGoNextShelf(bool reverse) {
    const auto& objects = PlaceObjectManager::GetPlacedObjectList();
    const std::vector<int>& order = m_GoNextShelfIndexList;
    // Catches objects added or removed since the last sort. The reference above is to the member
    // itself, so it sees the rebuilt list.
    if (order.size() != objects.size()) RefreshNextObjectListSequence();

    // A position in the sorted list, not a shelf index: with the order 2, 0, 1 and shelf 0 on show
    // it is 1.
    const auto shown = static_cast<int>(std::ranges::find(order, m_CurrentSelectedShelfIndex) - order.begin());
    const auto next = FindNext(shown, static_cast<int>(order.size()), reverse, [&](int position) {
        // Boosters and other objects are in the list too and are passed over here.
        return objects[order[position]]->m_CurrentPlacedObjectType == EPlacedObjectType::Shelf;
    });
    if (!next) return;
    ReopenOnSamePage([&] { OpenShelfScreen(order[*next]); });
    CEventManager::QueueEvent(CEventPlayer_TutorialGoNextCondition(ETutorialGoNextCondition::RefillScreenGoNext));
}

void ShelfScreen::OnItemNotEnough(EItemType itemType) {
    // Kept beyond the prompt, as OnPressGoRestockScreen later points at this item.
    m_NotEnoughItemType = itemType;
    ShowNotEnoughStockScreen();
}

void ShelfScreen::ShowNotEnoughStockScreen() {
    m_NotEnoughItemImage->m_Sprite = InventoryBase::GetItemIconSprite(m_NotEnoughItemType);
    m_NotEnoughItemText->SetText(InventoryBase::GetItemData(m_NotEnoughItemType).name);
    // One press warns when it goes down and again when it is released.
    if (!m_NotEnoughStockScreen->IsActiveSelf()) SoundManager::GenericMenuOpen();
    m_NotEnoughStockScreen->SetActive(true);
}

void ShelfScreen::OnPressCloseNotEnoughStockScreen(bool playSound) {
    if (playSound) SoundManager::GenericMenuClose();
    m_NotEnoughStockScreen->SetActive(false);
}

void ShelfScreen::OnPressGoRestockScreen() {
    const int vehicle = FindVehicleForOrder();
    if (InventoryBase::GetRestockerLevel(vehicle) <= 0) return;
    // The shelf screen closes first, which also hides the prompt and lets go of the camera before
    // the other screen opens.
    CloseScreen();
    m_RestockScreen.OpenRestockScreen(vehicle);
    m_RestockScreen.PointAtItem(m_NotEnoughItemType);
}

}  // namespace mg
