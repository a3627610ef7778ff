/*
 * Fills two pools in a routine at the start, then lends out copies. A copy's own active flag is
 * the only record of whether it is in use: ActivateObject sets it and DeactivateObject clears it.
 */
#include "core/effects/PoolingManager.h"

#include <algorithm>

#include "core/content/Settings.h"
#include "core/util/FollowObject.h"

namespace mg {

namespace {

constexpr float kFillPauseSeconds = 0.02f;

}  // namespace

// The pools are static and can outlive an instance, so they are emptied first. Each stays empty
// until its pause is over, and until then ActivateObject returns null for that effect.
Routine PoolingManager::FillPools() {
    m_SlashHitFXList.clear();
    m_ExplosionFXList.clear();
    m_PoolingObjectGroup = Scene::Root().AddChild("PoolingObject_Grp");
    m_PoolingObjectGroup->KeepAcrossScenes();
    co_await Seconds(kFillPauseSeconds);
    Fill(m_SlashHitFXList, m_PoolFXAsset.m_SlashHitFXPrefab, "SlashHitFX", Settings::Get<int>("m_SlashHitFXInitCount"));
    co_await Seconds(kFillPauseSeconds);
    Fill(m_ExplosionFXList, m_PoolFXAsset.m_ExplosionFXPrefab, "ExplosionFX",
         Settings::Get<int>("m_ExplosionFXInitCount"));
}

void PoolingManager::Fill(Pool& pool, const Template& prefab, const std::string& name, int count) {
    for (int i = 0; i < count; ++i) {
        Node& copy = Instantiate(prefab, Scene::Root(), name);
        copy.SetRotation(GetNode().Rotation());
        DeactivateObject(copy);
        ParentObjectToGroup(copy);
        pool.emplace_back(copy);
    }
}

void PoolingManager::ParentObjectToGroup(Node& poolObject) {
    // Keeps the world position, so a parked copy stays at m_DefaultPos whatever the group's own
    // transform.
    if (m_PoolingObjectGroup) poolObject.SetParent(*m_PoolingObjectGroup, Keep::World);
}

Node* PoolingManager::ActivateObject(PoolObjectType objectType, Vec3 position, Quat rotation, Node* followTarget) {
    if (objectType != PoolObjectType::slashHitFX && objectType != PoolObjectType::explosionFX) return nullptr;
    const Pool& pool = objectType == PoolObjectType::slashHitFX ? m_SlashHitFXList : m_ExplosionFXList;
    // Skips empty handles, and asks for the copy's own flag, which is the one DeactivateObject
    // clears.
    const auto free = std::ranges::find_if(pool, [](const Node* copy) { return copy && !copy->IsActiveSelf(); });
    if (free == pool.end()) return nullptr;

    Node& copy = **free;
    // Placed and turned before it is shown, because showing the copy starts its effect.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    copy.SetActive(true);
    // Also without a target, or a reused copy would go back to following its last one.
    copy.Get<FollowObject>()->SetFollowTarget(followTarget);
    return &copy;
}

// Hiding the copy is what frees it. Its follow target is left as it is; the next ActivateObject
// replaces it.
void PoolingManager::DeactivateObject(Node& gameobject) {
    gameobject.SetPosition(m_DefaultPos);
    gameobject.SetActive(false);
}

}  // namespace mg
