#pragma once

// Moves goods between the warehouse and one placed shelf. Shown or not, it also runs the automatic refill, which tops
// up the shelves in turn (ShelfScreenAutoRefill.cpp).

#include "screens/stock/RefillItemScreenBase.h"
#include "shop/offline/ports/ShelfAutoRefill.h"
#include "shop/ports/ShelfRefill.h"

namespace mg {

class PlacedObjectDisplay;
class RestockScreen;
struct CEventPlayer_OnRestockFinish;

class ShelfScreen final : public RefillItemScreenBase, public ShelfRefill, public ShelfAutoRefill {
public:
    explicit ShelfScreen(RestockScreen& restockScreen) : m_RestockScreen(restockScreen) {}

    void OpenShelfScreen(int shelfArrayIndex) override;
    // In floor order: row by row, each from its far end.
    void OnPressGoNextShelf(bool reverse) override;

    // What the shop reports. A sale has already left the shelf's stock.
    void OnItemSold(int shelfArrayIndex, EItemType itemType, int amount) override;
    void OnShelfUpgradeComplete(int shelfArrayIndex, int level) override;
    void OnRefreshNeighbourNode() { ResetNextObjectListSequence(); }
    void ResetNextObjectListSequence() override { m_ResetNextObjectListSequence = true; }

    // The prompt for an item that has run out.
    void ShowNotEnoughStockScreen();
    void OnPressCloseNotEnoughStockScreen(bool playSound);
    void OnPressGoRestockScreen();

    void RunShelfAutoRefill() override;
    // One shelf is refilled at a time, so these have nothing to do.
    void AutoRefillAllShelf(int /*startIndex*/) {}
    bool UpdateShelfUILimited(int /*startIndex*/, int /*iterateCountMax*/) { return true; }
    Routine ChunkUpdate();

private:
    void Build() override;
    void BuildNotEnoughStockScreen();
    void OnEnable() override;
    void Update() override;
    void Init() override;
    void OnOpenScreen() override;
    void OnCloseScreen() override;

    void OnItemAdded() override;
    void OnItemRemoved() override;
    void SetStockItemList() override;
    void UpdateCapacityAmount() override;
    int GetPlaceableItemAmount(EItemType itemType) const override;
    void OnItemNotEnough(EItemType itemType) override;
    void EvaluateTotalPotentialValue() override;
    void ShowCapacity(int percent) override;
    void StoreAutoSwitch(bool isOn) override;
    ETutorialGoNextCondition FilledCondition() const override { return ETutorialGoNextCondition::RefillShelfUntilMax; }

    void OnRestockFinish(const CEventPlayer_OnRestockFinish&);
    void RefreshNextObjectListSequence();
    bool IsOpenOn(int shelfIndex) const { return m_IsScreenOpen && shelfIndex == m_CurrentSelectedShelfIndex; }

    void StepAutoRefill();
    void EvaluateShelfAutoRefill(PlacedObjectDisplay& shelf, int shelfIndex);
    void GoNextRefillShelfArrayIndex();

    RestockScreen& m_RestockScreen;
    Node* m_NotEnoughStockScreen = nullptr;
    UIImage* m_NotEnoughItemImage = nullptr;
    UIText* m_NotEnoughItemText = nullptr;
    EItemType m_NotEnoughItemType = EItemType::None;
    int m_CurrentAutoRefillShelfArrayIndex = 0;
    // Every placed object's shelf index, in floor order.
    std::vector<int> m_GoNextShelfIndexList;
    bool m_ResetNextObjectListSequence = false;
};

}  // namespace mg
