#pragma once

// What lies over the game while a tutorial runs: the guide's speech, a hand on the thing to press, and a shade that
// lets only that thing be pressed. Nothing can be dragged under it, so the thing cannot be moved out of reach.

#include <array>

#include "screens/tutorial/TutorialScript.h"
#include "screens/tutorial/TutorialTargets.h"

namespace mg {

class GuideSpeech;
class UIImage;
class UIRaycaster;

class TutorialOverlay final : public Component {
public:
    // The step must outlive its showing.
    void Present(const TutorialStep& step, std::function<void()> onPressNext);
    GuideSpeech& Speech() const { return *m_Speech; }

    // What the hand is on, and whether it asks for a long press.
    const std::optional<TutorialTarget>& PointedTarget() const { return m_Target; }
    bool AsksToHold() const { return m_Step && m_Step->m_AskToHold; }
    const Node& Hand() const { return *m_Hand; }

private:
    // The shade is the border of a shape that reaches this far beyond the opening.
    static constexpr float kShadeReach = 4000;

    void Build() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Before the floor reads the pointer.
    UpdateOrder Order() const override { return UpdateOrder::Touch; }

    void Follow();
    void SeatSpeech();
    std::optional<TutorialTarget> FindTarget() const;
    bool IsCoveredByPopup(const TutorialTarget& target);
    void PlaceOpening(const Rect& opening);
    void PlaceHand(const TutorialTarget& target);
    // How far the finger may reach into the target before it would cover the target's words, in screen pixels.
    float RoomBeforeWords(const TutorialTarget& target, bool isFromAbove) const;
    void GuardFloor();

    UIRaycaster* m_Raycaster = nullptr;
    Node* m_ShadeGrp = nullptr;
    UIImage* m_Shade = nullptr;
    UIImage* m_Ring = nullptr;
    // Left of, right of, below and above the opening.
    std::array<Node*, 4> m_Blockers{};
    GuideSpeech* m_Speech = nullptr;
    Node* m_FollowObjectChild = nullptr;
    Node* m_Hand = nullptr;
    Node* m_HoldTag = nullptr;

    const TutorialStep* m_Step = nullptr;
    std::optional<TutorialTarget> m_Target;
    Handle<Component> m_DragReader;
};

}  // namespace mg
