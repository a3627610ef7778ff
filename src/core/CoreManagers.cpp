/*
 * Creates the core managers as named nodes under one root, one after another. The sequence of
 * calls is the start-up order, so a new manager belongs after the ones it uses.
 */
#include "core/CoreManagers.h"

#include "core/audio/SoundManager.h"
#include "core/content/InventoryBase.h"
#include "core/effects/PoolingManager.h"
#include "core/events/CEventManager.h"
#include "core/flow/CGameManager.h"
#include "core/input/TouchKeyboardManager.h"
#include "core/input/TouchManager.h"
#include "core/player/CPartsManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "core/ui/IndicatorManager.h"
#include "core/ui/RaycasterManager.h"
#include "core/util/AppBehaviours.h"

namespace mg {

void AddCoreManagers(Node& root) {
    // Comes before managers that register listeners when enabled, as SoundManager does.
    root.Spawn<CEventManager>("EventManager");
    root.Spawn<CGameManager>("GameManager");
    root.Spawn<GameInstance>("GameInstance");
    root.Spawn<InventoryBase>("InventoryBase");
    // Holds the volume settings that SoundManager reads, so it precedes that manager.
    root.Spawn<CPlayerData>("PlayerData");
    root.Spawn<CPartsManager>("PartsManager");
    root.Spawn<TouchManager>("TouchManager");
    root.Spawn<RaycasterManager>("RaycasterManager");
    root.Spawn<TouchKeyboardManager>("TouchKeyboardManager");
    root.Spawn<IndicatorManager>("IndicatorManager");
    root.Spawn<DebugTextTest>("DebugTextTest");
    root.Spawn<SoundManager>("SoundManager");
    root.Spawn<PoolingManager>("PoolingManager");
}

}  // namespace mg
