#include "drive/Recovery.h"

#include "drive/TutorialPlayer.h"
#include "drive/player/Errands.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg::drive {
namespace {

constexpr int kTries = 4;

// A notice may come up at any moment and take a gesture, so one miss proves nothing.
void Check(Hands& hands, const std::function<void()>& gesture) {
    for (int tries = 1;; ++tries) {
        ReturnToFloor(hands);
        try {
            return gesture();
        } catch (const Setback&) {
            if (tries == kTries) throw;
        }
    }
}

}  // namespace

void RecoverShopFloor(Driver& driver) {
    PlayTutorial(driver);
    Hands hands(driver);
    Check(hands, [&] {
        hands.TapOn(PlaceObjectManager::GetPlacedObject(0)->m_CenterPivot->Position());
        hands.Expect("a tap selects an object", PlaceObjectManager::IsInEditMode);
    });
    Check(hands, [&, side = 1.f]() mutable {
        const Node& camera = Camera::Main()->GetNode();
        const Vec3 before = camera.Position();
        // The view may be at the edge of the world.
        side = -side;
        driver.Drag(Screen::Size() * 0.5f, Screen::Size() * (0.5f + 0.2f * side), 0.3f);
        hands.Expect("a drag moves the view", [&] { return glm::distance(before, camera.Position()) > 0.1f; });
    });
    Check(hands, [&] {
        hands.Press("BuildButton");
        hands.Press("BuildObjectSliderScreen/Close");
    });
    ReturnToFloor(hands);
}

}  // namespace mg::drive
