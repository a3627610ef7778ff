// Hands play time and time away to the objects that are being built or upgraded.

#include <ranges>

#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/events/ShopEvents.h"
#include "shop/boosts/MagicItemManager.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/objects/UpgradeRules.h"
#include "shop/placement/LevelUpEffects.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/placement/PlacementPreview.h"
#include "shop/ports/ObjectActionBar.h"

namespace mg {

// At most one second a frame; what a long frame leaves over is handed out in the next ones.
void PlaceObjectManager::AdvanceTimers() {
    m_Timer += MagicItemManager::GetBoostedDelta(EMagicItem::MIBuildTime);
    if (m_Timer < 1) return;
    m_Timer -= 1;
    // A copy, because an object that finishes leaves the list.
    for (PlacedObjectDisplay* object : ObjectList(m_UpgradingPlacedObjectList)) object->AddUpgradeTimePassed(1);
}

void PlaceObjectManager::EvaluateOfflineTimePassed(int timePassed) {
    const ObjectList running = m_UpgradingPlacedObjectList;
    for (PlacedObjectDisplay* object : running | std::views::reverse) {
        const double extra = MagicItemManager::GetExtraOfflineBoostTimePassed(EMagicItem::MIBuildTime, timePassed);
        object->AddUpgradeTimePassed(ToInt(timePassed + extra));
        object->EvaluatePushNotification();
    }
}

void PlaceObjectManager::SetObjectUpgradingState(PlacedObjectDisplay& placedObject, bool isUpgrading) {
    if (isUpgrading) {
        ListOnce(m_UpgradingPlacedObjectList, placedObject);
        Port<ObjectActionBar>::Get().OnStartShelfUpgrade(placedObject);
    } else {
        std::erase(m_UpgradingPlacedObjectList, &placedObject);
        m_UpgradedPlacedObjectList.push_back(&placedObject);
        Port<ObjectActionBar>::Get().OnEndShelfUpgrade(placedObject);
    }
    AnnounceBuilderCount();
}

void PlaceObjectManager::OnShelfUpgradeFinished(PlacedObjectDisplay& placedObject) {
    if (m_Mode != Mode::Edit || m_CurrentSelectedPlacedObject != &placedObject) return;
    m_Preview->EvaluateObjectDisplay(&placedObject);
    m_Preview->PlayAnimation();
}

void PlaceObjectManager::ShowLevelUpVFX(const Node& centerPivot, float posYOffset, float scale) {
    const Vec3 center = centerPivot.Position();
    Instance()->m_LevelUpEffects->Show({center.x, posYOffset, center.z}, scale);
}

}  // namespace mg
