/*
 * Plays the tutorial by pressing whatever its overlay points at, until the step changes. Each
 * round first waits briefly for progress and then makes a gesture, so a press gets time to act
 * before the next one. Progress is read from the static fields of CPlayerData.
 */
#include "drive/TutorialPlayer.h"

#include <fmt/format.h>

#include "core/player/CPlayerData.h"
#include "engine/scene/Scene.h"
#include "screens/tutorial/TutorialOverlay.h"

namespace mg::drive {
namespace {

constexpr double kStepPatience = 300;
// Long enough for a screen to spring in and for the camera to come near.
constexpr float kLookSeconds = 0.4f;
constexpr float kHoldSeconds = 4;
constexpr const char* kShopName = "Lucky Cards";

std::pair<int, int> Position() { return {CPlayerData::m_TutorialIndex, CPlayerData::m_TutorialSubgroupIndex}; }

void FollowHand(Driver& driver) {
    const TutorialOverlay& overlay = *Scene::FindFirst<TutorialOverlay>();
    const std::optional<TutorialTarget> pointed = overlay.PointedTarget();
    if (!pointed) return;
    // Read before the gesture, as the press may change what the overlay points at.
    const bool asksForName = pointed->node->Name() == "EditName";
    const Target target = Target::At(Flipped(pointed->area.Center()));
    overlay.AsksToHold() ? driver.Hold(target, kHoldSeconds) : driver.Tap(target);
    if (asksForName) driver.Type(fmt::format("{}\n", kShopName));
}

}  // namespace

void PlayTutorialStep(Driver& driver) {
    driver.Ready();
    const auto step = Position();
    // The finished flag counts too, since the last step need not change either index.
    const auto hasMovedOn = [&] { return Position() != step || CPlayerData::m_HasFinishedTutorial; };
    const DateTime start = Time::UtcNow();
    while (!driver.RunUntil(hasMovedOn, kLookSeconds)) {
        // A round in which the hand points at nothing just waits again, and this limit ends such
        // waiting.
        if (driver.HasQuit() || SecondsBetween(start, Time::UtcNow()) > kStepPatience) {
            throw DriveError(fmt::format("tutorial {} is stuck at step {}", step.first, step.second));
        }
        FollowHand(driver);
    }
}

void PlayTutorial(Driver& driver) {
    driver.Ready();
    while (!CPlayerData::m_HasFinishedTutorial) PlayTutorialStep(driver);
}

}  // namespace mg::drive
