// The way back to the shop floor.

#include "drive/player/Errands.h"

#include "core/player/GameInstance.h"
#include "drive/player/FloorPlan.h"
#include "engine/input/Input.h"
#include "screens/menu/MainMenuSlider.h"
#include "shop/customers/CustomerManager.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/restock/RestockerObjectManager.h"
#include "shop/rooms/UnlockableRoom.h"

namespace mg::drive {
namespace {

constexpr int kMostSteps = 80;
// Notices that wait for an idle shop have shown by then.
constexpr float kQuietSeconds = 0.35f;

// Those that give something come before those that only close. "No" turns down the question about rating the game.
constexpr std::array kWaysOut{
    "ClaimButton",      "ClaimDaily",    "OK",        "ExpandShop",  "CloseReward",     "SkipAllButton",
    "DoubleFameButton", "Collect",       "Cancel",    "No",          "PlacementCancel", "Close",
    "DoneEditButton",   "TapToContinue", "CloseCard", "CancelPrice", "Later",           "Back"};

bool HasSelection() {
    return PlaceObjectManager::IsInEditMode() || RestockerObjectManager::GetCurrentSelectedRestockerObject();
}

bool IsOnShopPage() { return MainMenuSlider::Instance()->FocusedPage() == MenuPage::Shop; }

void StepTowardsFloor(Hands& hands) {
    const std::vector<ButtonInfo> buttons = PressableButtons();
    const auto wayOut = std::ranges::find_first_of(kWaysOut, buttons, {}, {}, &ButtonInfo::node);
    if (wayOut != kWaysOut.end()) {
        hands.Press(*wayOut);
    } else if (const UnlockableRoom* room = GameInstance::m_UnlockShopRoomMode ? ChooseRoom() : nullptr) {
        hands.TapOn(room->m_CenterPivot->Position());
    } else if (!IsOnShopPage()) {
        hands.Press("ShopTab");
    } else if (HasSelection()) {
        // If this selects something else, the next tap there lets go of it.
        hands.TapAt(Screen::Size() * Vec2(0.5f, 0.35f));
    }
}

}  // namespace

bool IsOnFloor() {
    return GameInstance::m_CanDragMainMenuSlider && !GameInstance::m_UnlockShopRoomMode && !HasSelection() &&
           !GameInstance::m_IsGameRestarting && !CustomerManager::IsEditModePause() && IsOnShopPage() &&
           FindPressable("ResearchButton");
}

void ReturnToFloor(Hands& hands) {
    for (int step = 0; step < kMostSteps; ++step) {
        hands.Wait(kQuietSeconds);
        if (IsOnFloor()) return;
        try {
            StepTowardsFloor(hands);
        } catch (const Setback&) {
            // Something else has come in front, and the next step deals with that.
        }
    }
    throw DriveError("there is no way back to the shop floor; " + DescribeButtons());
}

}  // namespace mg::drive
