/*
 * Two small event records carry the tutorial's progress to whoever listens: one names the
 * condition that has just been met, the other tells whether the tutorial counts as finished. Each
 * holds a single value that is set when the record is built.
 */
#pragma once

// What a tutorial step can wait for. Screens and managers announce each of these whether or not a tutorial runs.

#include "core/events/CEvent.h"
#include "engine/base/Enum.h"

namespace mg {

MG_ENUM(ETutorialGoNextCondition, None, OpenItemUnlockSliderScreen, CloseItemUnlockSliderScreen, OpenItemUpgradeScreen,
        StartUnlockBasicCardPack, FinishUnlockBasicCardPack, OpenBuildObjectScreen, StartPlacingBuilder,
        StartCreateBuilder, OnBuilderCreated, StartPlacingShelf, StartCreateShelf, OnShelfCreated, SelectMainCounter,
        OpenShelfScreen, RefillShelfUntilMax, RefillScreenGoNext, CloseShelfScreen, SelectVehicleBike,
        OpenVehicleUnlockScreen, StartUnlockVehicle, OnVehicleUnlocked, OpenVehicleRestockScreen, RefillVehicleUntilMax,
        StartRestocking, CloseRestockScreen, WaitUntil1000PackSold, OpenOpenPackScreen, CloseOpenPackScreen,
        DonePlayerName, OnStartOpenCardPack, OnEndOpenCardPack);

struct CEventPlayer_TutorialGoNextCondition : CEvent {
    // Being explicit, it keeps a bare condition from turning into an event unnoticed where an
    // event is expected.
    explicit CEventPlayer_TutorialGoNextCondition(ETutorialGoNextCondition tutorialGoNextCondition)
        : m_TutorialGoNextCondition(tutorialGoNextCondition) {}
    ETutorialGoNextCondition m_TutorialGoNextCondition;
};

struct CEventPlayer_TutorialFinished : CEvent {
    explicit CEventPlayer_TutorialFinished(bool isFinished) : m_IsFinished(isFinished) {}
    // The event can carry false, so a listener has to read this field and not take the event's
    // arrival as the finish.
    bool m_IsFinished;
};

}  // namespace mg
