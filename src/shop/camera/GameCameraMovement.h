#pragma once

// The shop's camera. One finger pans it, two fingers or the wheel zoom it, and a screen can have it look at an object
// and return. Past its widest field of view, zooming out pulls it back instead.
//
// The rig slides in a frame that is turned with the view: x is to the right of the picture and y is up the floor.

#include "core/events/CSingleton.h"
#include "core/ports/CameraZoom.h"
#include "engine/render/Camera.h"

namespace mg {

class GameCameraMovement final : public CSingleton<GameCameraMovement>, public CameraZoom {
public:
    // Looks at the target; none ends that. A `targetFOV` of 40 never narrows the view.
    void SetViewObject(Node* target, float targetFOV, bool backToLastPos, bool backToLastZoom);
    void SetFocusDirectionOffset(Vec3 offset) { m_FocusDirectionOffset = offset; }
    void SetPosX(float x) { m_Pos.x = x; }
    void SetPosY(float y) { m_Pos.y = y; }

    void ForceZoomAmount(float targetFOV, float extraZoomOutAmount);
    // A positive difference widens the view.
    void Zoom(float deltaMagnitudeDiff, float speed);
    void CameraAllowMaxZoomOut(bool isAllowed);
    // 0 to 100.
    float GetExtraZoomAmount() const { return m_ExtraZoomOutAmount; }
    float GetExtraZoomOutAmount() const override { return m_ExtraZoomOutAmount; }

    // Where the camera stands and looks, for many pop-ups placed while it stands still.
    Camera::Sight GetSight() const;
    // For a pop-up over something in the shop, in pixels; it is lifted a little when the view is close.
    Vec3 GetScreenPoint(Vec3 position, Vec3 offset, const Camera::Sight& sight) const;
    // While on, the object in the player's hand is drawn in front of the shop.
    void SetDepthCamEnabled(bool isEnabled);

private:
    static constexpr float kFullExtraZoomOut = 100;

    void Build() override;
    void Update() override;

    void StepDrag();
    void ClampToPanBox();
    void StepZoom();
    void Accelerate();
    void Decelerate();
    void StepFocus();
    void StepPosition(float lerpSpeed);
    void SetFieldOfView(float fieldOfView);
    void ShowDepthCamera(bool showsPreview);

    Node* m_Camera = nullptr;
    Camera* m_CameraComp = nullptr;
    Camera* m_DepthCameraComp = nullptr;
    Camera* m_DepthCameraCompTop = nullptr;

    // From the settings.
    bool m_UseDepthCam = false;
    Vec2 m_MinPos{0}, m_MaxPos{0};
    Vec2 m_ScrollSpeed{1};
    float m_ZoomSpeed = 0;
    float m_WheelScale = 0;
    Vec3 m_ExtraZoomOutPos{0};

    // Where the rig is going, and where it is.
    Vec2 m_Pos{0};
    Vec2 m_LerpPos{0};
    float m_FocusTargetFOV = 0;
    float m_ExtraZoomOutAmount = 0;
    float m_ExtraZoomOutMax = kFullExtraZoomOut;
    float m_ZoomAcceleration = 0;

    Handle<Node> m_FocusTarget;
    Vec3 m_FocusDirectionOffset{0};
    Vec2 m_LastPosBeforeFocus{0};
    float m_LastFOV = 0;
    float m_LastExtraZoomOutAmount = 0;
    bool m_IsLerpinggBackToLastPos = false;
};

}  // namespace mg
