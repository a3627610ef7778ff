#pragma once

// The buttons at the bottom of the shop view, which always fit what is selected: nothing, a new object, a placed one or
// a vehicle. It owns no game state. A change of state shows what it needs, then one pass hides all the rest.
// The operations are defined by concern, in the PlaceObjectUI*.cpp files.

#include <string>
#include <vector>

#include "core/ui/kit/Figures.h"
#include "screens/upgrade/UpgradeCost.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/ports/ObjectActionBar.h"
#include "shop/ports/VehicleActionBar.h"

namespace mg {

class CanvasFadeListener;
class ShopPage;
struct CEventPlayer_OnRestockerLevelUp;

// None is for while the player picks a room to unlock.
MG_ENUM(EMainSelectionUIState, None, Main, CreateMode, BuildingSelected, BuildingDragging, RestockerSelected);

class PlaceObjectUI final : public Component, public ObjectActionBar, public VehicleActionBar {
public:
    // The page lends its build and research buttons and the fade of its other controls.
    explicit PlaceObjectUI(ShopPage& page) : m_Page(page) {}

    EMainSelectionUIState GetMainSelectionUIState() const { return m_State; }
    // " (Level 3)"; empty for level 0.
    static std::string GetLevelString(int level);
    // The button that brings it nearer to its next level.
    Node& NextStepButton(const PlacedObjectDisplay& placedObject) const;
    Node& NextStepButton(const RestockerObject& vehicle) const;

    void OnEnterShopRoomUnlockingMode();
    void OnPressDoneEditMode() override;

    void OnEnterBuildingCreateMode(EPlacedObjectIndex objectIndex) override;
    void OnSelectBuildingObject(PlacedObjectDisplay& placedObject) override;
    void OnStartDragBuildingObject(PlacedObjectDisplay& placedObject) override;
    void OnEndDragBuildingObject(PlacedObjectDisplay& placedObject) override;
    void OnExitBuildingEditMode() override;
    void OnStartShelfUpgrade(PlacedObjectDisplay& placedObject) override;
    void OnEndShelfUpgrade(PlacedObjectDisplay& placedObject) override;

    void OnSelectRestocker(RestockerObject& vehicle) override;
    void OnExitRestocker() override;
    void OnStartRestockerUpgrade(RestockerObject& vehicle) override;
    void OnEndRestockerUpgrade(RestockerObject& vehicle) override;
    void OnStartRestockingItem(RestockerObject& vehicle) override;
    void OnEndRestockingItem(RestockerObject& vehicle) override;
    void OnCollectRestockedItem(RestockerObject& vehicle) override;

private:
    void Build() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ShowButton(Node* object, bool isWanted = true);
    void HideAllButton();
    void EnterState(EMainSelectionUIState state);
    void EvaluateCreateShelfButtonVis();
    void ShowName(const Term& name, int level);
    void ShowCost(const UpgradeCost& cost);
    void EvaluateGemCostText();
    void ShowFinishButtons(Node* gemButton, Node* magicItemButton);
    bool IsShown(const PlacedObjectDisplay& placedObject) const;
    bool IsShown(const RestockerObject& vehicle) const;

    template <class Record>
    void OnObjectLevelUp(const Record&) {
        if (m_CurrentPlacedObject) OnEndShelfUpgrade(*m_CurrentPlacedObject);
    }
    void OnRestockerLevelUp(const CEventPlayer_OnRestockerLevelUp&);

    void OnPressOpenBuildObjectScreen();
    void OnPressOpenUnlockItemScreen();
    void OnPressConfirmCreateBuilding();
    void OnPressRemoveBuilding();
    void OnPressRotateBuilding();
    void OnPressUpgradeBuildingObject();
    void OnPressInfoButton();
    void OnPressRefillBuildingObject();
    void OnPressSellCard();
    void OnPressFinishShelfUpgradeWithGem() { OpenShelfFinish(false); }
    void OnPressFinishShelfUpgradeWithMagicItem() { OpenShelfFinish(true); }
    void OpenShelfFinish(bool useMagicItem);
    void OnPressUpgradeRestocker();
    void OnPressRestockerInfoButton();
    void OnPressRestock();
    void OnPressRestockCollectItem();
    void OnPressFinishRestockerUpgradeWithGem() { OpenRestockerFinish(false); }
    void OnPressFinishRestockerUpgradeWithMagicItem() { OpenRestockerFinish(true); }
    void OpenRestockerFinish(bool useMagicItem);
    void OnPressFinishRestockItemWithGem();

    ShopPage& m_Page;
    CanvasFadeListener* m_MainScreenVis = nullptr;
    Node* m_CreateShelfScreenBtn = nullptr;
    Node* m_DoneEditBtn = nullptr;
    Node* m_UnlockItemScreenBtn = nullptr;
    Node* m_NameGrp = nullptr;
    UIText* m_NameText = nullptr;
    Node* m_AllBtnGrp = nullptr;

    Node* m_ShelfInfoBtn = nullptr;
    Node* m_ShelfRotateBtn = nullptr;
    Node* m_ShelfUpgradeBtn = nullptr;
    Node* m_ShelfRemoveBtn = nullptr;
    UIText* m_RemoveCaption = nullptr;
    Node* m_ShelfConfirmCreateBtn = nullptr;
    Node* m_ShelfRefillBtn = nullptr;
    Node* m_ShelfGemBtn = nullptr;
    Node* m_ShelfUpgradeMIBtn = nullptr;
    Node* m_ShelfSellCardBtn = nullptr;

    Node* m_RestockerInfoBtn = nullptr;
    Node* m_RestockerUpgradeBtn = nullptr;
    Node* m_RestockerUnlockBtn = nullptr;
    Node* m_RestockCollectBtn = nullptr;
    Node* m_RestockBtn = nullptr;
    Node* m_RestockGemBtn = nullptr;
    Node* m_RestockUpgradeMIBtn = nullptr;
    Node* m_RestockItemFinishGemBtn = nullptr;

    // On the two upgrade buttons and the unlock button.
    std::vector<kit::PriceTag*> m_CostTexts;
    // To finish the object's upgrade, the vehicle's upgrade and the delivery.
    kit::PriceTag* m_GemCostText = nullptr;
    kit::PriceTag* m_GemCostText2 = nullptr;
    kit::PriceTag* m_GemCostText3 = nullptr;

    // What the next hide pass leaves alone.
    std::vector<Node*> m_ShowObjectList;
    EMainSelectionUIState m_State = EMainSelectionUIState::Main;
    Handle<PlacedObjectDisplay> m_CurrentPlacedObject;
    Handle<RestockerObject> m_CurrentRestocker;
    UpgradeCost m_Cost;
    float m_Timer = 0;
};

}  // namespace mg
