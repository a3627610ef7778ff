/*
 * Announces steps in the shop's growth to whichever components have registered for them. Most
 * records pair what changed with its new level or amount, so a listener can update one shelf,
 * vehicle or item without looking through the rest. Levels, indices and amounts are often bare
 * ints, and their order in the constructor is all that keeps them apart.
 */
#pragma once

// The records of the shop's progress: building, levels, deliveries, rooms and card packs.

#include <string>

#include "core/content/ShopEnums.h"
#include "core/events/CEvent.h"

namespace mg {

struct CEventPlayer_BuilderCountUpdated : CEvent {
    CEventPlayer_BuilderCountUpdated(int currentUpgradingCount, int builderCount)
        : m_CurrentUpgradingCount(currentUpgradingCount), m_BuilderCount(builderCount) {}
    // Goes by what is free, not by what is upgrading. With three builders and one at work the
    // record is (2, 3), and the busy number is m_BuilderCount - m_CurrentUpgradingCount, here 1.
    int m_CurrentUpgradingCount;  // The builders that are free.
    int m_BuilderCount;
};

struct CEventPlayer_OnMainCounterLevelUp : CEvent {
    explicit CEventPlayer_OnMainCounterLevelUp(int newLevel) : m_NewLevel(newLevel) {}
    int m_NewLevel;
};

struct CEventPlayer_OnShelfLevelUp : CEvent {
    // The level comes before the index: shelf 4 reaching level 2 is (2, 4).
    CEventPlayer_OnShelfLevelUp(int newLevel, int index) : m_NewLevel(newLevel), m_Index(index) {}
    int m_NewLevel;
    int m_Index;  // The shelf index.
};

struct CEventPlayer_OnPlacedNewShelf : CEvent {
    explicit CEventPlayer_OnPlacedNewShelf(EPlacedObjectIndex objectIndex) : m_ObjectIndex(objectIndex) {}
    EPlacedObjectIndex m_ObjectIndex;
};

struct CEventPlayer_OnRestockerLevelUp : CEvent {
    CEventPlayer_OnRestockerLevelUp(int newLevel, int index) : m_NewLevel(newLevel), m_Index(index) {}
    int m_NewLevel;
    int m_Index;  // The vehicle's slot.
};

struct CEventPlayer_OnRestockFinish : CEvent {};
struct CEventPlayer_OnCloseGemInstantUpgradeScreen : CEvent {};

struct CEventPlayer_OnItemLevelUp : CEvent {
    CEventPlayer_OnItemLevelUp(EItemType itemType, int level) : m_ItemType(itemType), m_Level(level) {}
    EItemType m_ItemType;
    int m_Level;
};

struct CEventPlayer_ShowStockItemGained : CEvent {
    CEventPlayer_ShowStockItemGained(EItemType itemType, int amount) : m_ItemType(itemType), m_Amount(amount) {}
    EItemType m_ItemType;
    int m_Amount;
};

struct CEventPlayer_OnShopRoomUnlocked : CEvent {
    explicit CEventPlayer_OnShopRoomUnlocked(int index) : m_Index(index) {}
    int m_Index;
};

// The code that a pack grant must carry to be honoured.
inline constexpr int kCardPackGrantCode = 48271;

struct CEventPlayer_CustomCallAddCardPack : CEvent {
    CEventPlayer_CustomCallAddCardPack(int packTypeIndex, bool multiPackOpen, int openAmount, bool isFoilPack,
                                       int codeIndex)
        : m_PackTypeIndex(packTypeIndex),
          m_MultiPackOpen(multiPackOpen),
          m_OpenAmount(openAmount),
          m_IsFoilPack(isFoilPack),
          m_CodeIndex(codeIndex) {}
    int m_PackTypeIndex;
    bool m_MultiPackOpen;
    int m_OpenAmount;
    bool m_IsFoilPack;
    // To be compared with kCardPackGrantCode by the listener. The constructor accepts any number,
    // so a grant with another code is still queued and delivered like the rest.
    int m_CodeIndex;
};

struct CEventPlayer_OnOpenCardPack : CEvent {
    CEventPlayer_OnOpenCardPack(int packIndex, int amount) : m_PackIndex(packIndex), m_Amount(amount) {}
    int m_PackIndex;
    int m_Amount;
};

struct CEventPlayer_LoadStreamTextureCompleted : CEvent {
    CEventPlayer_LoadStreamTextureCompleted(bool isSuccess, std::string fileName)
        : m_IsSuccess(isSuccess), m_FileName(std::move(fileName)) {}
    bool m_IsSuccess;
    // Listeners hear about all files that finish, so one that waits for a certain texture has to
    // compare the name first.
    std::string m_FileName;
};

}  // namespace mg
