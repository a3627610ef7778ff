#pragma once

// One step of a tutorial. While it is shown its node is active: it sets what the player may do, and waits for its
// button, its timer, its condition or enough sales.

#include "engine/scene/Component.h"
#include "screens/tutorial/TutorialScript.h"

namespace mg {

class TutorialManager;
struct CEventPlayer_AddCoin;

class TutorialSubGroup final : public Component {
public:
    explicit TutorialSubGroup(TutorialStep step) : m_Step(std::move(step)) {}

    void Init(TutorialManager& tutorialManager, int index);
    void ShowGroup();
    void HideGroup();
    void OnPressGoNextButton(bool playSound);

    const TutorialStep m_Step;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void MoveCamera() const;
    void SetTheStage() const;
    void Speak();
    bool IsSalesStep() const { return m_Step.m_GoNextCondition == ETutorialGoNextCondition::WaitUntil1000PackSold; }
    bool IsAlreadyDone() const;

    void TutorialGoNextCondition(const CEventPlayer_TutorialGoNextCondition& event);
    void OnSoldBasicPack(const CEventPlayer_AddCoin&);
    void UpdateFillBarCardSold();

    TutorialManager* m_TutorialManager = nullptr;
    int m_SubGroupIndex = 0;
    int m_FillAmount = 0;
    float m_Timer = 0;
};

}  // namespace mg
