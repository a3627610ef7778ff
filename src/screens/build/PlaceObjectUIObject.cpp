// The action bar for an object on the floor.

#include "core/audio/SoundManager.h"
#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/events/TutorialEvents.h"
#include "screens/build/PlaceObjectUI.h"
#include "shop/ShopGameMode.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg {
namespace {

bool IsDecoration(const PlacedObjectDisplay& object) {
    return object.m_CurrentPlacedObjectType == EPlacedObjectType::Deco;
}

// A decoration has no level to speak of.
int ShownLevel(const PlacedObjectDisplay& object) { return IsDecoration(object) ? 0 : object.m_Level; }

}  // namespace

// The state is tested along with the pointer because a drag moves the bar to BuildingDragging
// without clearing m_CurrentPlacedObject here. An upgrade that starts or ends meanwhile then
// leaves the drag's buttons alone.
bool PlaceObjectUI::IsShown(const PlacedObjectDisplay& placedObject) const {
    return m_State == EMainSelectionUIState::BuildingSelected && m_CurrentPlacedObject == &placedObject;
}

Node& PlaceObjectUI::NextStepButton(const PlacedObjectDisplay& placedObject) const {
    return placedObject.m_IsShelfUpgrading ? *m_ShelfGemBtn : *m_ShelfUpgradeBtn;
}

void PlaceObjectUI::OnEnterBuildingCreateMode(EPlacedObjectIndex objectIndex) {
    ShowName(InventoryBase::GetShelfData(objectIndex)->name, 0);
    ShowButton(m_ShelfRotateBtn);
    ShowButton(m_ShelfRemoveBtn, PlaceObjectManager::Instance()->CanCancelCreate());
    ShowButton(m_ShelfConfirmCreateBtn);
    // Null marks an object that is still being created; OnPressRemoveBuilding reads it to cancel
    // the creation instead of removing something placed.
    m_CurrentPlacedObject = nullptr;
    EnterState(EMainSelectionUIState::CreateMode);
}

// Chooses the whole bar from the object's present state, so OnEndShelfUpgrade can call it again as
// a refresh. EnterState has to come after the buttons have been chosen.
void PlaceObjectUI::OnSelectBuildingObject(PlacedObjectDisplay& placedObject) {
    m_CurrentPlacedObject = placedObject;
    ShowCost(UpgradeCost::At(*placedObject.m_ShelfData, placedObject.m_Level));
    ShowName(placedObject.m_ShelfData->name, ShownLevel(placedObject));
    // ShownLevel makes a decoration's level 0, so one stored at level 3 still gets no Info button,
    // while a shelf at level 1 does.
    ShowButton(m_ShelfInfoBtn, ShownLevel(placedObject) > 0);
    ShowButton(m_ShelfRotateBtn);
    // Only a decoration gets Remove here. Anything else gets the finish pair during an upgrade, or
    // Upgrade while it is below the maximum level.
    if (IsDecoration(placedObject)) {
        ShowButton(m_ShelfRemoveBtn);
    } else if (placedObject.m_IsShelfUpgrading) {
        ShowFinishButtons(m_ShelfGemBtn, m_ShelfUpgradeMIBtn);
    } else {
        ShowButton(m_ShelfUpgradeBtn, !placedObject.IsMaxLevel());
    }
    ShowButton(m_ShelfRefillBtn, placedObject.m_CurrentPlacedObjectType == EPlacedObjectType::Shelf);
    ShowButton(m_ShelfSellCardBtn, placedObject.m_ObjectIndex == EPlacedObjectIndex::SellCardDisplay);
    EnterState(EMainSelectionUIState::BuildingSelected);

    // A refresh passes here too, so the end of an upgrade on a selected main counter queues this
    // condition again.
    if (placedObject.m_ObjectIndex == EPlacedObjectIndex::MainCounter) {
        CEventManager::QueueEvent(CEventPlayer_TutorialGoNextCondition(ETutorialGoNextCondition::SelectMainCounter));
    }
}

void PlaceObjectUI::OnStartDragBuildingObject(PlacedObjectDisplay& placedObject) {
    ShowName(placedObject.m_ShelfData->name, ShownLevel(placedObject));
    ShowButton(m_ShelfRotateBtn);
    ShowButton(m_ShelfRemoveBtn,
               IsDecoration(placedObject) && placedObject.m_ObjectIndex != EPlacedObjectIndex::Builder);
    EnterState(EMainSelectionUIState::BuildingDragging);
}

// A drop keeps the bar in BuildingDragging and does not by itself bring back the buttons of a
// selected object.
void PlaceObjectUI::OnEndDragBuildingObject(PlacedObjectDisplay& placedObject) {
    OnStartDragBuildingObject(placedObject);
}

void PlaceObjectUI::OnExitBuildingEditMode() {
    EvaluateCreateShelfButtonVis();
    m_CurrentPlacedObject = nullptr;
    EnterState(EMainSelectionUIState::Main);
}

// Swaps Upgrade for the finish pair in place and leaves the other buttons as they were selected,
// with no EnterState call. Emptying m_ShowObjectList keeps its entries from carrying over into a
// later build of the bar.
void PlaceObjectUI::OnStartShelfUpgrade(PlacedObjectDisplay& placedObject) {
    if (!IsShown(placedObject)) return;
    m_ShelfUpgradeBtn->SetActive(false);
    ShowFinishButtons(m_ShelfGemBtn, m_ShelfUpgradeMIBtn);
    m_ShowObjectList.clear();
}

void PlaceObjectUI::OnEndShelfUpgrade(PlacedObjectDisplay& placedObject) {
    if (IsShown(placedObject)) OnSelectBuildingObject(placedObject);
}

void PlaceObjectUI::OnPressConfirmCreateBuilding() { PlaceObjectManager::Instance()->OnPressConfirmCreateBuilding(); }

// With no current object the press cancels a creation, and during an upgrade it does nothing, not
// even hold back taps. Otherwise it leaves edit mode.
void PlaceObjectUI::OnPressRemoveBuilding() {
    if (!m_CurrentPlacedObject) {
        PlaceObjectManager::Instance()->OnPressCancelCreateBuilding();
    } else if (m_CurrentPlacedObject->m_IsShelfUpgrading) {
        return;
    } else {
        PlaceObjectManager::Instance()->ExitEditMode(true);
    }
    PlaceObjectManager::SetDontAllowTap();
}

void PlaceObjectUI::OnPressRotateBuilding() {
    SoundManager::GenericConfirm();
    PlaceObjectManager::Instance()->RotateBuilding();
    PlaceObjectManager::SetDontAllowTap();
}

void PlaceObjectUI::OnPressUpgradeBuildingObject() {
    PlaceObjectManager::Instance()->OnPressUpgrade();
    PlaceObjectManager::SetDontAllowTap();
}

// Relies on OnSelectBuildingObject having set m_CurrentPlacedObject before it offered the Info
// button.
void PlaceObjectUI::OnPressInfoButton() {
    PlaceObjectManager::SetDontAllowTap();
    ShopGameMode::OpenShelfRestockerInfoScreen(m_CurrentPlacedObject->m_Index, true, false);
}

void PlaceObjectUI::OnPressRefillBuildingObject() {
    PlaceObjectManager::Instance()->OnPressRefillShelfButton();
    PlaceObjectManager::SetDontAllowTap();
}

void PlaceObjectUI::OnPressSellCard() {
    ShopGameMode::OpenSellCardScreen();
    PlaceObjectManager::SetDontAllowTap();
}

// The flags after the index tell this from OpenRestockerFinish, which passes false, true in the
// first two places.
void PlaceObjectUI::OpenShelfFinish(bool useMagicItem) {
    ShopGameMode::OpenInstantGemUpgradeScreen(m_CurrentPlacedObject->m_Index, true, false, false, useMagicItem);
    PlaceObjectManager::SetDontAllowTap();
}

}  // namespace mg
