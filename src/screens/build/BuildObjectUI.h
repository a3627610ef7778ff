#pragma once

// One card of the build catalogue: an object's picture, price, build time and count, or why it cannot be built now.
// A shortage does not stop the press; it is met when the placement is confirmed.

#include <functional>

#include "core/content/ShopEnums.h"
#include "core/ui/kit/Buttons.h"
#include "screens/upgrade/DenyTests.h"

namespace mg {

class CostRow;

class BuildObjectUI final : public Component {
public:
    using PickAction = std::function<void(EPlacedObjectIndex)>;

    void Init(PickAction onPick) { m_OnPick = std::move(onPick); }
    // Also names the node "Row_<object>".
    void SetObjectInfo(EPlacedObjectIndex objectIndex);
    void EvaluateEnoughResources();
    void OnPressButton();
    void OnPressInfoButton();
    EPlacedObjectIndex GetObjectType() const { return m_ObjectType; }

    EDenyActionIndex m_CannotUpgradeReasonIndex = EDenyActionIndex::None;

private:
    void Build() override;
    EDenyActionIndex FindDenyReason() const;
    bool IsAllowedByTutorial() const;
    void AnnouncePick() const;

    UIImage* m_Image = nullptr;
    UIText* m_NameText = nullptr;
    UIText* m_DescriptionText = nullptr;
    UIText* m_BuildTimeText = nullptr;
    UIText* m_BuiltCountText = nullptr;
    UIText* m_InventoryAvailableCountText = nullptr;
    UIText* m_UpgradeMainCounterLevelText = nullptr;
    CostRow* m_CostRow = nullptr;
    kit::PushButton* m_BuildBtn = nullptr;
    Node* m_LockedGrp = nullptr;
    Node* m_PlaceObjectGrp = nullptr;
    Node* m_InventoryAvailableGrp = nullptr;
    Node* m_DescriptionGrp = nullptr;
    Node* m_LimitReachedGrp = nullptr;

    PickAction m_OnPick;
    EPlacedObjectIndex m_ObjectType = EPlacedObjectIndex::None;
    UpgradeCost m_Cost;
    bool m_RequireBuilder = false;
};

}  // namespace mg
