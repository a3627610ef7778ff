#pragma once

#include "shop/ShopGameMode.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg {

// Flies the camera to the main counter. `offset` tilts the view, to keep the counter clear of a panel.
inline void ViewMainCounter(Vec3 offset, float fieldOfView) {
    ShopGameMode::SetCameraFocusDirectionOffset(offset);
    for (const PlacedObjectDisplay* object : PlaceObjectManager::GetPlacedObjectList()) {
        if (object->GetPlacedObjectIndex() == EPlacedObjectIndex::MainCounter) {
            ShopGameMode::SetCameraToViewTarget(object->m_CenterPivot, fieldOfView);
        }
    }
}

}  // namespace mg
