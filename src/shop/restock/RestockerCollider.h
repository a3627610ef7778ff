#pragma once

// Lives beside a vehicle's box collider, and hands a tap on it to the vehicle.

#include "shop/restock/RestockerObject.h"

namespace mg {

class RestockerCollider : public Component {
public:
    explicit RestockerCollider(RestockerObject& restocker) : m_Restocker(&restocker) {}

    void OnRaycastHit() { m_Restocker->OnRaycastHit(); }

    RestockerObject* m_Restocker;
};

}  // namespace mg
