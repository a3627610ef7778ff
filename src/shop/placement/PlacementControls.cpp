/*
 * Floats a cancel and a confirm button over an object in create mode and passes their presses to
 * PlaceObjectManager. The row is built once and hidden; after that each frame reads the manager
 * and its preview to decide whether it shows, how it looks and where it sits.
 */
#include "shop/placement/PlacementControls.h"

#include "core/player/GameInstance.h"
#include "core/ui/kit/Kit.h"
#include "engine/render/Camera.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/placement/PlacementPreview.h"

namespace mg {
namespace {

// Clears the model's far corner and the arrows behind it.
const Vec3 kAboveModel{0, 0.9f, 0};

}  // namespace

void PlacementControls::Build() {
    using namespace kit;
    auto row = Row(Layer(GetNode(), UILayer::OverShop, 1), {.gap = 24}).At(Anchor::Center).Pivot(0.5f, 0).Hidden();
    m_Buttons = row;
    m_Buttons->Add<PopIn>();
    m_CancelButton = IconButton(row, "icons/close", ButtonStyle::Danger, [] {
                         PlaceObjectManager::Instance()->OnPressCancelCreateBuilding();
                     }).Named("PlacementCancel");
    m_ConfirmButton = IconButton(row, "icons/check", ButtonStyle::Confirm, [] {
                          PlaceObjectManager::Instance()->OnPressConfirmCreateBuilding();
                      }).Named("PlacementConfirm");
}

void PlacementControls::Update() {
    const bool isShown = PlaceObjectManager::IsInCreateMode() && GameInstance::m_CanDragMainMenuSlider;
    m_Buttons->SetActive(isShown);
    if (!isShown) return;
    const PlaceObjectManager& manager = *PlaceObjectManager::Instance();
    const PlacementPreview& preview = manager.GetPreview();
    // The cross is missing during the tutorial and for the main counter, which cannot be given up.
    m_CancelButton->SetActive(manager.CanCancelCreate());
    m_ConfirmButton->SetStyle(preview.IsBlocked() ? kit::ButtonStyle::Disabled : kit::ButtonStyle::Confirm);
    // Projected anew each frame, because both the camera and the preview can move under the
    // buttons.
    const Vec2 point = Camera::Main()->WorldToScreenPoint(preview.GetTop() + kAboveModel);
    m_Buttons->SetPosition(Vec3(point, 0));
}

}  // namespace mg
