/*
 * Tracks the enabled cameras and converts between world, screen and clip space. Both directions of
 * the screen conversion and the projection rest on the same half extent, so a change to one must
 * be matched in the others.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace mg {
namespace {

std::vector<Handle<Camera>> liveCameras;

}  // namespace

void Camera::OnEnable() { liveCameras.emplace_back(this); }

void Camera::OnDisable() {
    std::erase_if(liveCameras, [this](const Camera* camera) { return !camera || camera == this; });
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras;
    for (Camera* camera : liveCameras) {
        if (camera) cameras.push_back(camera);
    }
    // Stable, so cameras of equal depth keep the order in which they were enabled. Main agrees, as
    // its strict comparison keeps the first.
    std::ranges::stable_sort(cameras, {}, &Camera::m_Depth);
    return cameras;
}

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : liveCameras) {
        if (camera && (!main || camera->m_Depth < main->m_Depth)) main = camera;
    }
    return main;
}

Vec2 Camera::HalfExtent() const {
    // At 1920 by 1080 and 35 degrees this is about (0.56, 0.32).
    return Screen::Size() / Screen::Size().y * std::tan(glm::radians(m_FieldOfView) / 2);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    WorldToScreenPoints(std::span(&world, 1));
    return world;
}

Camera::Sight Camera::Look() const { return {GetNode().Rotation(), GetNode().Position(), HalfExtent()}; }

void Camera::WorldToScreenPoints(std::span<Vec3> points) const { Look().WorldToScreenPoints(points); }

void Camera::Sight::WorldToScreenPoints(std::span<Vec3> points) const {
    const Quat turn = glm::conjugate(rotation);
    for (Vec3& point : points) {
        const Vec3 view = turn * (point - position);
        // A point level with the camera has no place on the screen and would divide by zero, so it
        // becomes all zeros.
        point =
            view.z == 0 ? Vec3(0) : Vec3((Vec2(view) / (halfExtent * view.z) + 1.f) * 0.5f * Screen::Size(), view.z);
    }
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 offset = (Vec2(screen) / Screen::Size() * 2.f - 1.f) * HalfExtent();
    // The depth is measured along the view axis, so towards the corners the point is farther from
    // the camera than screen.z.
    return GetNode().Position() + GetNode().Rotation() * (Vec3(offset, 1) * screen.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = GetNode().Position();
    return {origin, glm::normalize(ScreenToWorldPoint({screen, m_FarClip}) - origin)};
}

Mat4 Camera::ViewMatrix() const {
    // The inverse of the node's turn and place; its scale is left out.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetNode().Rotation())), -GetNode().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfExtent() * m_NearClip;
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, m_NearClip, m_FarClip);
}

}  // namespace mg
