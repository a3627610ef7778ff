/*
 * Plays a walk or a browse clip on a model and turns the node towards a target yaw a little each
 * frame. TurnTo only sets the target, Update closes the gap, and FinishTurn jumps to the end of
 * it. The animator's speed scales the turn as well as the clips.
 */
#include "shop/customers/CustomerFigure.h"

#include "core/content/GameContent.h"
#include "engine/anim/Animator.h"
#include "engine/base/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"

namespace mg {
namespace {

constexpr float kShadowSize = 0.42f;
// The share of a turn that would be made in a second, were it linear.
constexpr float kTurnRate = 11;
constexpr float kSettledDegrees = 0.5f;
constexpr float kStrideSeconds = 0.56f;

// Ends on the key it began with, so a looped swing has no jump.
AnimationClip::Keys Swing(Vec3 from, Vec3 to) { return {{0, from}, {kStrideSeconds / 2, to}, {kStrideSeconds, from}}; }

const AnimationClip& WalkClip() {
    // A stride is two steps, so the body rises twice in each 0.56 s loop, at 0.14 s and 0.42 s,
    // while a limb swings there and back once.
    constexpr float kStep = kStrideSeconds / 2;
    const Vec3 up{0, 0.035f, 0};
    static const auto clip =
        AnimationClip("Walk")
            .Rotation("Model/LegL", Swing({38, 0, 0}, {-38, 0, 0}))
            .Rotation("Model/LegR", Swing({-38, 0, 0}, {38, 0, 0}))
            .Rotation("Model/ArmL", Swing({-45, 0, -8}, {45, 0, -8}))
            .Rotation("Model/ArmR", Swing({45, 0, 8}, {-45, 0, 8}))
            .Rotation("Model", Swing({4, 5, 2}, {4, -5, -2}))
            .Position("Model", {{0, 0}, {kStep / 2, up}, {kStep, 0}, {kStep * 1.5f, up}, {kStep * 2, 0}})
            .Loop();
    return clip;
}

// Looks along the shelf, leans in and reaches for something.
const AnimationClip& BrowseClip() {
    static const auto clip =
        AnimationClip("Browse")
            .Rotation("Model",
                      {{0, 0}, {0.5f, {2, -14, -2}}, {1, {2, 12, 2}}, {1.5f, {11, 0, 0}}, {2, {9, 0, 0}}, {2.6f, 0}})
            .Rotation("Model/ArmR", {{0, 0}, {1, 0}, {1.4f, {-100, 0, 0}, Ease::OutBack}, {2, {-85, 0, 0}}, {2.5f, 0}})
            .Rotation("Model/ArmL", {{0, 0}, {1.3f, {14, 0, -10}}, {2.6f, 0}})
            .Loop();
    return clip;
}

}  // namespace

void CustomerFigure::Build() {
    GetNode().Add<BlobShadow>(Vec2(kShadowSize));
    // Every look has the same limbs on the same pivots, so a change of look only swaps meshes.
    Node& model = GameContent::Get().customerModels.GetMesh(0)->Instantiate(GetNode());
    m_Mesh = model.Get<MeshRenderer>();
    // Kept in child order, because SetLook pairs limbs with the parts of a look by index.
    for (const auto& limb : model.Children()) m_Limbs.push_back(limb->Get<MeshRenderer>());
    m_Anim = &GetNode().Add<Animator>().State(WalkClip(), "IsWalking", true).State(BrowseClip());
}

void CustomerFigure::SetLook(const Model& look) {
    m_Mesh->SetMesh(look.mesh);
    // A look with fewer parts than there are limbs makes at() throw.
    for (std::size_t i = 0; i < m_Limbs.size(); ++i) m_Limbs[i]->SetMesh(look.parts.at(i).mesh);
}

void CustomerFigure::SetWalking(bool isWalking) {
    if (std::exchange(m_IsWalking, isWalking) != isWalking) m_Anim->SetBool("IsWalking", isWalking);
}

void CustomerFigure::SetSpeed(float speed) { m_Anim->SetSpeed(speed); }

// Rewrites the current yaw as the equal angle nearest to the target. At 350 with a target of 10,
// remainder(340, 360) is -20, so the yaw becomes -10 and the figure turns by 20 degrees, not 340.
void CustomerFigure::TurnTo(Vec3 direction, float yawOffset) {
    // A zero vector has no angle: atan2 would give 0 and swing the figure round to face along Z.
    if (glm::dot(direction, direction) < 1e-10f) return;
    m_TargetYaw = glm::degrees(std::atan2(direction.x, direction.z)) + yawOffset;
    // Goes the short way round.
    m_Yaw = m_TargetYaw + std::remainder(m_Yaw - m_TargetYaw, 360.f);
}

void CustomerFigure::Update() {
    if (std::abs(m_TargetYaw - m_Yaw) < kSettledDegrees) return;
    // Takes a share of the gap that is left, so the turn slows as it nears the target.
    SetYaw(Lerp(m_Yaw, m_TargetYaw, kTurnRate * m_Anim->Speed() * Time::Delta()));
}

void CustomerFigure::SetYaw(float yaw) {
    m_Yaw = yaw;
    GetNode().SetLocalRotation(glm::angleAxis(glm::radians(yaw), Vec3(0, 1, 0)));
}

}  // namespace mg
