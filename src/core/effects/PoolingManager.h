#pragma once

// Two fixed pools of ready-made visual effects, so that showing one makes no nodes.

#include <vector>

#include "core/effects/PoolFXAsset.h"
#include "core/events/CSingleton.h"
#include "engine/base/Enum.h"

namespace mg {

MG_ENUM(PoolObjectType, none, slashHitFX, explosionFX);

class PoolingManager : public CSingleton<PoolingManager> {
public:
    // None when every copy is in use. A copy stays taken until it is given back.
    static Node* ActivateObject(PoolObjectType objectType, Vec3 position, Quat rotation, Node* followTarget = nullptr);
    static void DeactivateObject(Node& gameobject);
    void ParentObjectToGroup(Node& poolObject);

private:
    using Pool = std::vector<Handle<Node>>;

    void Awake() override { KeepFirstInstance(); }
    void Start() override { StartRoutine(FillPools()); }

    Routine FillPools();
    void Fill(Pool& pool, const Template& prefab, const std::string& name, int count);

    static inline const Vec3 m_DefaultPos{9999, 9999, 0};
    static inline Pool m_SlashHitFXList;
    static inline Pool m_ExplosionFXList;

    PoolFXAsset m_PoolFXAsset = PoolFXAsset::Standard();
    Handle<Node> m_PoolingObjectGroup;
};

}  // namespace mg
