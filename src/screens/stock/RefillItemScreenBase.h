#pragma once

// The base of the two stocking screens. Below lie the add slots, a page at a time; on top, one remove slot for each
// item type on the shelf or in the order. A tap moves units between them, and a held press moves ever more. A derived
// screen says where units come from and go to. The press is in RefillItemScreenBasePress.cpp.

#include <functional>
#include <optional>
#include <vector>

#include "core/content/SavedRecords.h"
#include "core/events/TutorialEvents.h"
#include "core/ui/GenericOpenCloseScreen.h"
#include "core/ui/kit/Figures.h"

namespace mg {

class RefillItemButtonBase;
struct CEventPlayer_OnCloseOfflineReportScreen;
struct CEventPlayer_OnItemLevelUp;

class RefillItemScreenBase : public GenericOpenCloseScreen {
public:
    static constexpr int kAddSlotCount = 10;

    // The shelf index, or the vehicle's slot.
    int GetCurrentSelectedShelfIndex() const { return m_CurrentSelectedShelfIndex; }
    virtual void OnPressGoNextShelf(bool reverse) = 0;

    void OnShelfItemButtonDown(bool isItemAdd, EItemType itemType);
    void OnShelfItemButtonUp() { OnButtonUp(); }
    void OnShelfItemButtonAreaExit() { OnButtonAreaExit(); }
    // One step of the press.
    void OnPressItemButton();
    void OnPressLockedItemButton(EItemType itemType);

    void OnPressForwardRefillPageIndex() { TurnPage(m_CurrentRefillPageIndex + 1); }
    void OnPressBackRefillPageIndex() { TurnPage(m_CurrentRefillPageIndex - 1); }
    // Turns to the item's page and puts a hint arrow on its add slot.
    void PointAtItem(EItemType itemType);

    // The switch of the screen's automatic loop. None of these does anything during the tutorial.
    void OnPressAutoBuy(bool setEnable);
    void SetAutoFillBtnOn(bool setEnable);
    void OnPressToggleAutoManagerEdit();

    // The add slots and the remove slots.
    std::vector<RefillItemButtonBase*> m_ShelfRefillItemButtonList;
    std::vector<RefillItemButtonBase*> m_ShelfRemoveItemButtonList;

protected:
    enum class Warning { NoStock, CapacityMaxed, NoFreeSlot };

    // For Build.
    struct Wording {
        Term emptyHint, totalCaption, sourceTitle, autoCaption;
    };
    using SlotMaker = std::function<RefillItemButtonBase*(kit::Parent grid, bool isAdd)>;
    // Gives the lower panel's column, to which a screen may add a footer.
    kit::Box BuildPanels(const Wording& wording, const SlotMaker& makeSlot);

    // What a derived screen fills in. The step's amount is m_ItemChangeAmount, of m_CurrentSelectedItemType.
    virtual void OnItemAdded() = 0;
    virtual void OnItemRemoved() = 0;
    virtual void SetStockItemList() = 0;
    virtual void UpdateCapacityAmount() = 0;
    virtual int GetPlaceableItemAmount(EItemType itemType) const = 0;
    virtual bool CanAddItem(EItemType) const { return true; }
    virtual bool CanRemoveItem(EItemType) const { return true; }
    virtual void OnItemNotEnough(EItemType) {}
    virtual void EvaluateTotalPotentialValue() = 0;
    virtual void StoreAutoSwitch(bool isOn) = 0;
    virtual ETutorialGoNextCondition FilledCondition() const = 0;

    void Awake() override;
    void OnEnable() override;
    void Init() override;
    void OnOpenScreen() override;
    void OnCloseScreen() override;
    virtual void RefreshUI();
    virtual void ShowCapacity(int percent);

    void RefreshInventoryItemAmount();
    // A redraw may reorder the slots under a held press, which then finds its slots again.
    void RefreshUnderPress();
    void UpdateCapacityUI();
    void OnTopItemAmountChanged(int changeAmount, EItemType itemType);
    void ShowLevel(int level);
    // Tells the tutorial that the screen has opened, and whether there is nothing left to fill.
    void AnnounceOpened(ETutorialGoNextCondition condition) const;
    // Moves on to another shelf or vehicle without leaving the page.
    void ReopenOnSamePage(const std::function<void()>& open);
    // The next position after `from` that `accept`s, going round a ring of `count`; it may be `from` again.
    static std::optional<int> FindNext(int from, int count, bool reverse, const std::function<bool(int)>& accept);
    // The shown slot of that item type.
    static RefillItemButtonBase* FindSlot(const std::vector<RefillItemButtonBase*>& slots, EItemType itemType);

    UIText* m_NameText = nullptr;
    UIText* m_TotalPotentialValueText = nullptr;
    Node* m_AddSlotGrp = nullptr;

    int m_CurrentSelectedShelfIndex = 0;
    int m_CurrentCapacity = 0;
    int m_MaxCapacity = 0;
    std::vector<ShelfStockItem> m_ShelfStockItemList;
    EItemType m_CurrentSelectedItemType = EItemType::None;
    int m_ItemChangeAmount = 1;
    float m_AutoRefillTimer = 0;
    bool m_IsAutoManagerEditMode = false;

private:
    void BuildTopPanel(kit::Parent area, const Wording& wording, const SlotMaker& makeSlot);
    kit::Box BuildSourcePanel(kit::Parent area, const Wording& wording, const SlotMaker& makeSlot);
    void BuildPageButtons(kit::Parent row);

    void OnItemLevelUp(const CEventPlayer_OnItemLevelUp&);
    void OnCloseOfflineReportScreen(const CEventPlayer_OnCloseOfflineReportScreen&);
    void RefreshTopSlots();
    void TurnPage(int page);
    void EvaluateNextPreviousButtonVis();
    void ShowAutoSwitch(bool isOn);
    float CapacityFill() const;

    void RunButtonFunction() override { OnPressItemButton(); }
    bool IsPressAllowed() const;
    void ResolvePress();
    void ResolveAddPress();
    void GrowStep();
    // Each says whether anything moved.
    bool StepAdd();
    bool StepRemove();
    void OnPlaceItemWarning(Warning warningIndex);

    UIText* m_LevelText = nullptr;
    kit::Bar* m_FillBar = nullptr;
    Node* m_EmptyHint = nullptr;
    Node* m_AutoBuyOnBtn = nullptr;
    Node* m_AutoBuyOffBtn = nullptr;
    Node* m_RefillPageNextBtn = nullptr;
    Node* m_RefillPageBackBtn = nullptr;
    Node* m_RefillPageNextDisabledBtn = nullptr;
    Node* m_RefillPageBackDisabledBtn = nullptr;
    UIText* m_PageText = nullptr;

    int m_TotalItemCount = 0;
    int m_CurrentRefillPageIndex = 0;
    int m_RefillPageMaxIndex = 0;
    bool m_ResetCurrentPageIndex = false;

    bool m_IsItemAdd = true;
    int m_ItemChangeAmountBase = 10;
    int m_TotalItemChangeAmount = 0;
    // The pressed item's slots; there is no add slot when it lies on another page.
    RefillItemButtonBase* m_CurrentPressRefillSlot = nullptr;
    RefillItemButtonBase* m_CurrentPressRemoveSlot = nullptr;
};

}  // namespace mg
