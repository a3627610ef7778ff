#pragma once

// The tutorials as content/tutorial.json tells them. Whatever is in the scene is given by its node's name;
// "Popup/Close" is a Close somewhere below a Popup.

#include <string>
#include <vector>

#include "core/events/TutorialEvents.h"
#include "engine/text/Localization.h"

namespace mg {

MG_ENUM(EGuideMood, Happy, Cheer, Think, Wink);
// Upper leaves room for a screen's heading above it.
MG_ENUM(ESpeechPlace, Bottom, Middle, Upper, Top);
// What the overlay does to everything but the pointed thing. Off leaves the whole screen, and the pointing, to a
// screen that explains itself.
MG_ENUM(ETutorialShade, Dim, Clear, Off);

struct TutorialStep {
    static constexpr float kNoTimer = -1;

    // A step that waits for nothing else has a button.
    bool HasButton() const {
        return m_GoNextCondition == ETutorialGoNextCondition::None && m_GoNextAfterTime == kNoTimer;
    }

    // Without a text the guide stays away.
    Term m_Text;
    EGuideMood m_Mood = EGuideMood::Happy;
    ESpeechPlace m_SpeechPlace = ESpeechPlace::Bottom;
    // While it shows, the panel sits right above this instead, leaving the view above to what the words are about.
    std::string m_SpeechAbove;
    ETutorialShade m_Shade = ETutorialShade::Dim;
    bool m_ShowChannelName = false;

    // The pointer takes the first of these that shows, so the later ones are the way to the earlier.
    std::vector<std::string> m_PointAt;
    // Takes its place for as long as the shop has no name of its own.
    std::vector<std::string> m_PointAtWhileUnnamed;
    bool m_AskToHold = false;

    ETutorialGoNextCondition m_GoNextCondition = ETutorialGoNextCondition::None;
    float m_GoNextAfterTime = kNoTimer;
    bool m_GoNextWhenShelvesFull = false;
    int m_TargetBasicPackCount = 1000;

    bool m_AllowMovePlacedObject = false;
    bool m_DisableChangePlacedObject = false;
    bool m_AllowMoveCamera = false;

    // Looked at as the name board if the step says so, else from the middle of the screen.
    std::string m_CameraFocusObject;
    bool m_CameraMoveToBike = false;
    bool m_CameraStopMoveToBike = false;
    bool m_CameraMoveToShopNameBoard = false;
    bool m_CameraStopMoveToShopNameBoard = false;

    bool m_BulkSpawnCustomer = false;
    // Nobody comes in and nobody buys while it shows, so the shelves keep what they hold however long it takes.
    bool m_HoldCustomers = false;
    bool m_CallPlayerRenameScreenOnStart = false;
    bool m_TurnToShopPage = false;
    std::string m_OpenScreen;
    std::string m_ShowObjectWhenStart;
    std::string m_HideObjectWhenEnd;
    // Positions in the tutorial's hidden objects, revealed when the step is left.
    std::vector<int> m_UnhideObjectIndex;
};

struct TutorialScript {
    // In the order in which they are played.
    static std::vector<TutorialScript> LoadAll();

    std::vector<std::string> m_HiddenObjects;
    bool m_DisableCustomerSpawn = false;
    bool m_EnableCustomerSpawn = false;
    std::vector<TutorialStep> m_Steps;
};

}  // namespace mg
