/*
 * Declares a component that is driven by events and by Update: the listeners fill the queues,
 * Update opens the screen, and the button empties them one notice at a time. The queues, the gate
 * flag and the timer are private, and m_IsScreenOpen tells others whether a notice is up.
 */
#pragma once

// Tells of builds, upgrades, unlocks and gifts that finished while the player looked elsewhere: one at a time, once
// the shop is in plain view.

#include <deque>

#include "core/content/ShopEnums.h"
#include "core/ui/ShopHold.h"
#include "engine/scene/Component.h"

namespace mg {

class EarlySupportRewardScreen;
class GenericObjectDisplayUI;
struct CBackendEvent_GetAccountInfoSuccess;
struct CEventPlayer_OnCloseOfflineReportScreen;
struct CEventPlayer_OnItemLevelUp;
struct CEventPlayer_OnRestockerLevelUp;
struct CEventPlayer_OnShelfLevelUp;
struct CEventPlayer_ShowStockItemGained;
struct CEventPlayer_TutorialFinished;

namespace kit {
class PopIn;
}

class UpgradeCompleteScreen : public Component {
public:
    explicit UpgradeCompleteScreen(EarlySupportRewardScreen& reward) : m_EarlySupportRewardScreen(reward) {}

    void OnPressCloseScreen();

    // Set by ShowScreen and cleared by OnPressCloseScreen. Update does nothing while it is true.
    bool m_IsScreenOpen = false;

private:
    // What finished, and its new level or its amount.
    template <class Subject>
    using Notices = std::deque<std::pair<Subject, int>>;

    // Makes the widgets behind the three pointers below, which are null until then.
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnTutorialFinished(const CEventPlayer_TutorialFinished&) { StartGathering(); }
    void OnCloseOfflineReportScreen(const CEventPlayer_OnCloseOfflineReportScreen&) { StartGathering(); }
    void OnAccountInfo(const CBackendEvent_GetAccountInfoSuccess&);
    void OnShelfLevelUp(const CEventPlayer_OnShelfLevelUp& event);
    void OnRestockerLevelUp(const CEventPlayer_OnRestockerLevelUp& event);
    void OnItemLevelUp(const CEventPlayer_OnItemLevelUp& event);
    void ShowStockItemGained(const CEventPlayer_ShowStockItemGained& event);

    void StartGathering();
    // Defined in the .cpp, so it can only be used there.
    template <class Subject>
    void Gather(Notices<Subject>& notices, Subject subject, int level);
    bool HasNotice() const;
    void ShowScreen();

    // Held by reference: the reward screen has to outlive this one.
    EarlySupportRewardScreen& m_EarlySupportRewardScreen;
    Node* m_ScreenGroup = nullptr;
    GenericObjectDisplayUI* m_UnlockedBuildingDisplayUI = nullptr;
    kit::PopIn* m_Anim = nullptr;

    // False until StartGathering. Level-ups and gains that come in before that are dropped, not
    // kept for later.
    bool m_ClosedOfflineReportScreen = false;
    float m_Timer = 0;
    Notices<EPlacedObjectIndex> m_PlacedObjList;
    Notices<ERestockerType> m_RestockerList;
    // Both are keyed by item type, but the number is a level in the first and an amount in the
    // second.
    Notices<EItemType> m_ItemList, m_GainedItemList;
    ShopHold m_Hold;
};

}  // namespace mg
