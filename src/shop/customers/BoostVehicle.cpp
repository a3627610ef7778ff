/*
 * Places the bus's stop from the settings and builds the three clips that the public methods
 * replay. The component's own node holds the stop and the direction of the road, while the clips
 * move and scale only the child "Bus", whose name they rely on.
 */
#include "shop/customers/BoostVehicle.h"

#include "core/content/Settings.h"
#include "engine/anim/Animation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"

namespace mg {
namespace {

constexpr Vec2 kShadowSize{1.4f, 3.4f};
constexpr float kShadowRoundness = 0.3f;

// The bus drives along its node's +z; the stop is at 0.
AnimationClip Drive(std::string name, float from, float to, float seconds, Ease ease) {
    // The wheels' angle follows from the position, so it cannot drift, and both drives meet at
    // angle 0 at the stop.
    const auto roll = [](Node& bus, float distance) {
        bus.SetLocalPosition({0, 0, distance});
        for (const auto& wheel : bus.Find("Model")->Children()) {
            // A wheel's height above the road serves as its radius: 2 units at a height of 0.5
            // make 4 radians, about 229 degrees. Each child of "Model" is turned, so none may lie
            // at height 0.
            wheel->SetLocalRotation(Euler(glm::degrees(distance / wheel->LocalPosition().y), 0, 0));
        }
    };
    return AnimationClip(std::move(name)).Value("Bus", roll, {{0, from}, {seconds, to, ease}});
}

}  // namespace

void BoostVehicle::Build() {
    const Json route = Settings::Field("m_BoostVehicle");
    const auto stop = route["stop"].As<Vec2>();
    const auto distance = route["distance"].As<float>();
    GetNode().SetLocalPosition({stop.x, 0, stop.y});
    GetNode().SetLocalRotation(Euler(0, route["yaw"].As<float>(), 0));

    Node& bus = GetNode().AddChild("Bus");
    bus.Add<BlobShadow>(kShadowSize, kShadowRoundness);
    Models::Get("vehicles/Bus")->Instantiate(bus);

    m_BoostVehicleAnim = &GetNode().Add<Animation>(
        Drive("BoostVehicleEnter", -distance, 0, kEnterSeconds, Ease::OutCubic),
        Drive("BoostVehicleExit", 0, distance, kExitSeconds, Ease::InQuad),
        AnimationClip("Bounce").Scale("Bus", {{0, 1}, {0.1f, {1.04f, 0.93f, 1}}, {0.4f, 1, Ease::OutBack}}));
}

void BoostVehicle::Enter() { m_BoostVehicleAnim->Replay("BoostVehicleEnter"); }
void BoostVehicle::Exit() { m_BoostVehicleAnim->Replay("BoostVehicleExit"); }
void BoostVehicle::Bounce() { m_BoostVehicleAnim->Replay("Bounce"); }

}  // namespace mg
