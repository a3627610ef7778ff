#pragma once

// One tutorial: a list of steps, of which one is shown for as long as the player's saved position lies in it.
// TutorialManagerStart.cpp decides where a start of the game takes it up.

#include <vector>

#include "engine/scene/Component.h"
#include "screens/tutorial/TutorialScript.h"

namespace mg {

class PlaceObjectUI;
class StartPlayerNameScreen;
class TutorialOverlay;
class TutorialSubGroup;
struct CBackendEvent_FinishBackendDataLoading;
struct CEventPlayer_FinishHideLoadingScreen;

class TutorialManager final : public Component {
public:
    // The position of a player who has finished them all.
    static constexpr int kFinishedIndex = 2;

    TutorialManager(int tutorialIndex, TutorialScript script, TutorialOverlay& overlay, PlaceObjectUI& actionBar)
        : m_TutorialIndex(tutorialIndex), m_Script(std::move(script)), m_ScreenGroup(overlay), m_ActionBar(actionBar) {}

    // Shows this tutorial if it is the player's current one.
    void Init();
    void ShowTutorial();
    void UnHideObject(int index);
    void UnHideAllObject();
    void GoNextGroup(int currentSubgroupIndex, const std::vector<int>& unhideObjectIndex);
    void TutorialFinish();
    Routine StartFirstTutorialLevel();

    TutorialOverlay& Overlay() const { return m_ScreenGroup; }

    const int m_TutorialIndex;
    // Unless both allow it, finishing leaves the player's position alone.
    bool m_IsMainMenuTutorial = true;
    bool m_SkipUpdateIndex = false;
    // Started, and finished, when this one finishes.
    TutorialManager* m_LinkToNextTutorialAfterFinish = nullptr;
    TutorialManager* m_LinkToNextTutorialAfterFinish2 = nullptr;
    TutorialManager* m_HideTutorialAfterFinish = nullptr;
    StartPlayerNameScreen* m_StartPlayerNameScreen = nullptr;

private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnFinishBackendDataLoading(const CBackendEvent_FinishBackendDataLoading&);
    void OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen&);
    Routine DelayStart();
    void SettlePosition();
    void SelectBike();

    int NearestStep(int index) const;
    void HideTutorial();
    void AdvancePlayer();
    void GrantReward();
    void SaveOnceRewarded(const CEventPlayer_TutorialFinished&);
    static void LiftRestrictions();

    const TutorialScript m_Script;
    // Shared by all the tutorials.
    TutorialOverlay& m_ScreenGroup;
    PlaceObjectUI& m_ActionBar;
    std::vector<TutorialSubGroup*> m_SubGroupList;
    std::vector<Node*> m_HiddenObjectList;
    int m_CurrentSubGroupIndex = 0;
    bool m_HasInit = false;
    bool m_IsShown = false;
    bool m_HasFinishedTutorial = false;
};

}  // namespace mg
