#pragma once

#include "core/content/ShopEnums.h"

namespace mg {

class PlacedObjectDisplay;

// The bar of buttons for whatever the player is placing or has selected on the floor.
class ObjectActionBar {
public:
    virtual void OnEnterBuildingCreateMode(EPlacedObjectIndex objectIndex) = 0;
    virtual void OnSelectBuildingObject(PlacedObjectDisplay& placedObject) = 0;
    virtual void OnStartDragBuildingObject(PlacedObjectDisplay& placedObject) = 0;
    // Only after a drop on a blocked spot; any other drop ends edit mode.
    virtual void OnEndDragBuildingObject(PlacedObjectDisplay& placedObject) = 0;
    virtual void OnExitBuildingEditMode() = 0;
    virtual void OnStartShelfUpgrade(PlacedObjectDisplay& placedObject) = 0;
    virtual void OnEndShelfUpgrade(PlacedObjectDisplay& placedObject) = 0;
    // Ends the editing of the shop, as the Done button does.
    virtual void OnPressDoneEditMode() = 0;

protected:
    ~ObjectActionBar() = default;
};

}  // namespace mg
