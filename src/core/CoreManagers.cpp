#include "core/CoreManagers.h"

#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/flow/CGameManager.h"
#include "core/player/CPartsManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"

namespace mg {

void AddCoreManagers(Node& root) {
    root.Spawn<CEventManager>("EventManager");
    root.Spawn<CGameManager>("GameManager");
    root.Spawn<GameInstance>("GameInstance");
    root.Spawn<InventoryBase>("InventoryBase");
    root.Spawn<CPlayerData>("PlayerData");
    root.Spawn<CPartsManager>("PartsManager");
}

}  // namespace mg
