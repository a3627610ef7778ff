/*
 * Moves the shop camera by drag, pinch and wheel, or holds it on a focus target. Input and focus
 * only set goals: m_Pos for the place, m_FocusTargetFOV and m_ExtraZoomOutAmount for the zoom.
 * StepPosition then eases the cameras towards them, so it must run last in the frame. The node
 * stays where Build puts it; its child rig pans across a level plane, and the lens under the rig
 * carries three cameras that share one field of view.
 */
#include "shop/camera/GameCameraMovement.h"

#include "core/content/Settings.h"
#include "core/flow/CGameManager.h"
#include "core/input/TouchManager.h"
#include "core/player/GameInstance.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "shop/ShopLayers.h"

namespace mg {
namespace {

// From what is looked at to the camera.
const Vec3 kManualFocusDirection{0.568f, 0.65f, -0.5f};
constexpr float kManualFocusDistance = 35;

constexpr float kMinFOV = 8;
constexpr float kMaxFOV = 35;
constexpr float kWideFOV = 40;
constexpr float kFOVLerpSpeed = 8;
constexpr float kExtraZoomOutPerDegree = 5;
constexpr float kWheelZoomSpeed = 15;
constexpr float kTopZoomAcceleration = 2;
constexpr float kZoomDecay = 1.5f;

constexpr float kTouchPanBoost = 1.5f;
// How far a finger may pull the view out of its box.
constexpr float kHardLimit = 0.1f;
constexpr float kPosYLimit = 15.7f;
constexpr float kArrivalDistance = 0.01f;

constexpr float kPopupLift = 0.075f;
constexpr float kFullLiftFOV = 10;
constexpr float kNoLiftFOV = 25;

// Expects a list of at least two numbers; a shorter one throws.
Vec2 ReadPair(std::string_view name) {
    const auto values = Settings::Get<std::vector<float>>(name);
    return {values.at(0), values.at(1)};
}

// Plane positions are kept as Vec2, whose y is the z of the 3D point. FromAbove is the way back
// and drops the height.
Vec3 OnGround(Vec2 point) { return {point.x, 0, point.y}; }
Vec2 FromAbove(Vec3 point) { return {point.x, point.z}; }

Camera& AddCamera(Node& node, LayerMask layers, int depth) {
    Camera& camera = node.Add<Camera>();
    camera.m_CullingMask = layers;
    camera.m_Depth = depth;
    return camera;
}

// While the override is on, its own flag decides alone and the main menu slider's flag is ignored.
bool CanDrag() {
    return GameInstance::m_EnableOverrideCameraCanDrag ? GameInstance::m_OverrideCameraCanDrag
                                                       : GameInstance::m_CanDragMainMenuSlider;
}

// How many pixels two fingers have closed in this frame.
float PinchDistance() {
    // Needs two touches, which StepZoom checks first. Fingers 100 pixels apart that are now 80
    // apart give 20, and a positive value zooms out.
    const Touch &first = Input::Touches()[0], &second = Input::Touches()[1];
    return glm::distance(first.position - first.delta, second.position - second.delta) -
           glm::distance(first.position, second.position);
}

}  // namespace

void GameCameraMovement::Build() {
    m_UseDepthCam = Settings::Get<bool>("m_UseDepthCam");
    m_MinPos = ReadPair("m_CameraMinPos");
    m_MaxPos = ReadPair("m_CameraMaxPos");
    m_ScrollSpeed = ReadPair("m_CameraScrollSpeed");
    m_ZoomSpeed = Settings::Get<float>("m_CameraZoomSpeed");
    m_WheelScale = Settings::Get<float>("m_CameraWheelScale");
    m_ExtraZoomOutPos = {0, 0, -Settings::Get<float>("m_CameraExtraZoomOutDistance")};

    // With the rig at this node's origin, the camera looks at the middle of the pan box.
    const Vec3 back = glm::normalize(kManualFocusDirection);
    const Vec3 panCenter = OnGround(ReadPair("m_CameraPanCenter"));
    GetNode().SetPosition(panCenter + back * kManualFocusDistance);
    // Turned about the vertical axis only, so the plane in which the rig pans stays level. The
    // downward tilt is on the rig instead.
    GetNode().SetRotation(LookRotation({-back.x, 0, -back.z}));
    m_Camera = &GetNode().AddChild("Rig");
    m_Camera->SetRotation(LookRotation(-back));

    Node& lens = m_Camera->AddChild("Lens");
    const LayerMask overlay = LayerBit(ShopLayer::kOverlay);
    // The main camera leaves out the overlay, which one of the two cameras of depth 1 draws
    // instead. The first of these draws the object in hand as well.
    m_CameraComp = &AddCamera(lens, kAllLayers & ~overlay, 0);
    m_DepthCameraComp = &AddCamera(lens, overlay | LayerBit(ShopLayer::kPreview), 1);
    m_DepthCameraCompTop = &AddCamera(lens, overlay, 1);
    ShowDepthCamera(m_UseDepthCam);

    const Vec3 firstLook = OnGround(ReadPair("m_CameraInitLookAt"));
    // The point to look at is turned into a rig position in this node's space. Goal, present place
    // and saved place start out equal, so the view doesn't glide when the scene opens.
    m_Pos = m_LerpPos = m_LastPosBeforeFocus =
        FromAbove(GetNode().InverseTransformPoint(firstLook + back * kManualFocusDistance));
    m_Camera->SetLocalPosition(OnGround(m_LerpPos));
    m_FocusTargetFOV = m_LastFOV = Settings::Get<float>("m_CameraInitFOV");
    SetFieldOfView(m_FocusTargetFOV);
}

void GameCameraMovement::Update() {
    if (!GameInstance::m_AllowMoveCamera || !GameInstance::m_HasFinishHideLoadingScreen) return;
    const TouchManager& touch = *TouchManager::Instance();
    // A focus target takes the view away from the player: no drag or zoom until it is released.
    const bool isFree = CanDrag() && !m_FocusTarget;
    if (isFree) {
        StepDrag();
        StepZoom();
    }
    // Set anew each frame, so the view follows a target that moves.
    if (m_FocusTarget) StepFocus();
    StepPosition(isFree ? touch.m_LerpSpeed : touch.m_DefaultLerpSpeed);
}

void GameCameraMovement::StepDrag() {
    // Drags are ignored while the view glides back to where it was before the focus.
    if (m_IsLerpinggBackToLastPos) {
        m_IsLerpinggBackToLastPos = std::abs(m_Pos.x - m_LerpPos.x) >= kArrivalDistance;
        return;
    }
    // Two fingers are a pinch, which StepZoom handles.
    if (Input::TouchCount() == 2) return;
    const TouchManager& touch = *TouchManager::Instance();
    const Vec2 dragged(touch.m_FreeDragRatioX, touch.m_FreeDragRatioY);
    // Moves against the drag, so that the shop follows the finger.
    m_Pos -= dragged * m_ScrollSpeed * (CGameManager::m_IsMobile ? kTouchPanBoost : 1);
    ClampToPanBox();
    if (TouchManager::IsSnappingToFinger()) m_Pos = m_LerpPos;
}

// Each side of the box shifts with the other axis, which lines it up with the shop's walls.
void GameCameraMovement::ClampToPanBox() {
    // At (2, 3) the shift is (-3, 2), so the limits of x move down by 3 and those of y up by 2.
    // The slack applies only while pressed, so on release the goal is pulled back into the box.
    const Vec2 shift(-m_Pos.y, m_Pos.x);
    const float slack = TouchManager::Instance()->m_IsPressed ? kHardLimit : 0;
    m_Pos = glm::clamp(m_Pos, m_MinPos + shift - slack, m_MaxPos + shift + slack);
    m_Pos = {Clamp(m_Pos.x, m_MinPos.x, m_MaxPos.x), Clamp(m_Pos.y, -kPosYLimit, kPosYLimit)};
}

void GameCameraMovement::StepZoom() {
    if (Input::TouchCount() == 2) {
        const float closed = PinchDistance();
        if (closed != 0) Accelerate();
        Zoom(closed, m_ScrollSpeed.x * m_ZoomSpeed * m_ZoomAcceleration);
        Decelerate();
    } else {
        const float wheel = Input::Wheel() * m_WheelScale;
        if (wheel != 0) Accelerate();
        Zoom(wheel, m_ScrollSpeed.x * kWheelZoomSpeed * m_ZoomAcceleration);
    }
    Decelerate();
    // A focus may have left the field of view outside the player's range; this brings it back at
    // once.
    SetFieldOfView(Clamp(m_CameraComp->m_FieldOfView, kMinFOV, kMaxFOV));
}

// The speed factor nears its top value while the zoom input lasts and sinks towards 0 otherwise,
// so zooming gains speed gradually.
void GameCameraMovement::Accelerate() {
    m_ZoomAcceleration = Lerp(m_ZoomAcceleration, kTopZoomAcceleration, Time::Delta());
}

void GameCameraMovement::Decelerate() {
    m_ZoomAcceleration = Lerp(m_ZoomAcceleration, 0.f, Time::Delta() * kZoomDecay);
}

// Zooming out has two stages: the field of view widens to its limit, then the lens is pulled back.
// Zooming in undoes them in reverse. From 34 degrees, +3 stops at 35; another +3 adds 15 to the
// extra amount, if the maximum allows it; then -4 takes off up to 20, which empties the extra
// amount and narrows the view to 31.
void GameCameraMovement::Zoom(float deltaMagnitudeDiff, float speed) {
    const float degrees = deltaMagnitudeDiff * speed;
    if (m_FocusTargetFOV >= kMaxFOV) {
        m_FocusTargetFOV = kMaxFOV;
        m_ExtraZoomOutAmount = Clamp(m_ExtraZoomOutAmount + degrees * kExtraZoomOutPerDegree, 0.f, m_ExtraZoomOutMax);
    }
    if (m_ExtraZoomOutAmount <= 0) {
        m_ExtraZoomOutAmount = 0;
        m_FocusTargetFOV = Clamp(m_FocusTargetFOV + degrees, kMinFOV, kMaxFOV);
    }
}

void GameCameraMovement::ForceZoomAmount(float targetFOV, float extraZoomOutAmount) {
    m_FocusTargetFOV = targetFOV;
    m_ExtraZoomOutAmount = extraZoomOutAmount;
    // A zoom of nothing still applies the limits: a forced 40 with no extra amount becomes 35.
    Zoom(0, 0);
}

void GameCameraMovement::CameraAllowMaxZoomOut(bool isAllowed) {
    m_ExtraZoomOutMax = isAllowed ? kFullExtraZoomOut : kFullExtraZoomOut - 1;
    // Lowering the limit also pulls in an amount that is already beyond it.
    m_ExtraZoomOutAmount = std::min(m_ExtraZoomOutAmount, m_ExtraZoomOutMax);
}

void GameCameraMovement::SetViewObject(Node* target, float targetFOV, bool backToLastPos, bool backToLastZoom) {
    if (!target) {
        m_FocusTarget = nullptr;
        m_IsLerpinggBackToLastPos = backToLastPos;
        // Without a return, the goal becomes the place the rig has reached, so the view stops
        // there.
        m_Pos = backToLastPos ? m_LastPosBeforeFocus : m_LerpPos;
        if (backToLastZoom) {
            m_FocusTargetFOV = m_LastFOV;
            m_ExtraZoomOutAmount = m_LastExtraZoomOutAmount;
        }
        return;
    }
    // Saved only when the focus begins. Going straight from one target to another keeps the
    // player's own view as the one to return to.
    if (!m_FocusTarget) {
        m_LastPosBeforeFocus = m_LerpPos;
        m_LastFOV = m_FocusTargetFOV;
        m_LastExtraZoomOutAmount = m_ExtraZoomOutAmount;
    }
    m_FocusTarget = target;
    m_ExtraZoomOutAmount = 0;
    // A request for the wide view changes the goal only if the camera is narrower than that now.
    if (targetFOV != kWideFOV || m_CameraComp->m_FieldOfView < kWideFOV) m_FocusTargetFOV = targetFOV;
}

void GameCameraMovement::StepFocus() {
    constexpr float kNoLength = 1e-5f;
    const Vec3 aim = kManualFocusDirection + m_FocusDirectionOffset;
    // An offset that cancels the direction would leave nothing to normalize, and dividing by zero
    // length would spoil the position. A zero direction puts the goal right above or below the
    // target instead.
    const Vec3 direction = glm::length(aim) > kNoLength ? glm::normalize(aim) : Vec3(0);
    m_Pos = FromAbove(GetNode().InverseTransformPoint(m_FocusTarget->Position() + direction * kManualFocusDistance));
}

void GameCameraMovement::StepPosition(float lerpSpeed) {
    const float step = Time::Delta() * lerpSpeed;
    // Covers a share of the remaining gap each frame, so the view slows down as it arrives.
    m_LerpPos = Lerp(m_LerpPos, m_Pos, step);
    m_Camera->SetLocalPosition(OnGround(m_LerpPos));

    Node& lens = m_CameraComp->GetNode();
    // Half of the full extra amount pulls the lens back half of the distance. Only the lens moves,
    // so the pan position and its limits are unaffected.
    const Vec3 pulledBack = m_ExtraZoomOutPos * Clamp01(m_ExtraZoomOutAmount / kFullExtraZoomOut);
    lens.SetLocalPosition(Lerp(lens.LocalPosition(), pulledBack, step));
    SetFieldOfView(Lerp(m_CameraComp->m_FieldOfView, m_FocusTargetFOV, Time::Delta() * kFOVLerpSpeed));
}

void GameCameraMovement::SetFieldOfView(float fieldOfView) {
    // All three must agree, or the overlay and the held object would not line up with the shop
    // behind them.
    for (Camera* camera : {m_CameraComp, m_DepthCameraComp, m_DepthCameraCompTop}) camera->m_FieldOfView = fieldOfView;
}

Camera::Sight GameCameraMovement::GetSight() const { return m_CameraComp->Look(); }

Vec3 GameCameraMovement::GetScreenPoint(Vec3 position, Vec3 offset, const Camera::Sight& sight) const {
    // The lift is full at 10 degrees or less and gone at 25 or more. At 17.5 the ratio is 0.5,
    // which lifts the point by 0.0375.
    const float distance = Clamp01((m_CameraComp->m_FieldOfView - kFullLiftFOV) / (kNoLiftFOV - kFullLiftFOV));
    Vec3 point = position + offset + Vec3(0, kPopupLift * (1 - distance), 0);
    // Converts the point in place, from world to screen.
    sight.WorldToScreenPoints(std::span(&point, 1));
    return point;
}

void GameCameraMovement::SetDepthCamEnabled(bool isEnabled) {
    // When the setting keeps the preview camera on for good, requests to switch it are ignored.
    if (!m_UseDepthCam) ShowDepthCamera(isEnabled);
}

// Exactly one of the two is on at a time. Both draw the overlay, so the marks stay visible either
// way and are not drawn twice.
void GameCameraMovement::ShowDepthCamera(bool showsPreview) {
    m_DepthCameraComp->SetEnabled(showsPreview);
    m_DepthCameraCompTop->SetEnabled(!showsPreview);
}

}  // namespace mg
