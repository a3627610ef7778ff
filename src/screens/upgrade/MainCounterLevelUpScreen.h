#pragma once

// Celebrates a new level of the main counter with what it unlocks, lets the player choose the room that it earns, and
// pays that room's reward.

#include <vector>

#include "core/ui/ShopHold.h"
#include "engine/scene/Component.h"

namespace mg {

class Animation;
class GenericObjectDisplayUI;
class PlaceObjectUI;
class UIText;
struct CEventPlayer_FinishHideLoadingScreen;
struct CEventPlayer_OnMainCounterLevelUp;
struct CEventPlayer_OnShopRoomUnlocked;

class MainCounterLevelUpScreen : public Component {
public:
    explicit MainCounterLevelUpScreen(PlaceObjectUI& actionBar) : m_WorldMenuUI(actionBar) {}

    static int GetFameRewardAmount();
    void ShowMainCounterLevelUpScreen();
    // Shows the panel of the level after the one shown last.
    void DebugTest();

    // From the level-up panel until the reward is closed.
    bool m_IsScreenOpen = false;

private:
    void Build() override;
    void BuildLevelUpPanel(Node& layer);
    void BuildRewardPanel(Node& layer);
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen&);
    void OnMainCounterLevelUp(const CEventPlayer_OnMainCounterLevelUp&);
    void OnShopRoomUnlocked(const CEventPlayer_OnShopRoomUnlocked&);
    Routine DelayEvaluateShowMainCounterLevelUpScreen();
    static Routine DelayForceSave();

    void ShowUnlocks();
    void OnPressExpandShop();
    void ShowUnlockNewRoomRewardScreen();
    void OnPressCloseRewardScreen();
    void EndFlow();
    // Shows one of the three panels, or none.
    void ShowPanel(const Node* panel);

    PlaceObjectUI& m_WorldMenuUI;
    Node* m_ScreenGroup = nullptr;
    Node* m_SelectNewRoomScreenGroup = nullptr;
    Node* m_UnlockRoomRewardScreenGroup = nullptr;
    UIText* m_LevelText = nullptr;
    std::vector<GenericObjectDisplayUI*> m_UnlockedBuildingDisplayUIList;
    Animation* m_Anim = nullptr;

    bool m_FinishHideLoadingScreen = false;
    bool m_IsQueuedToOpen = false;
    int m_MainCounterLevel = 0;
    float m_Timer = 0;
    ShopHold m_Hold;
};

}  // namespace mg
