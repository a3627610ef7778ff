/*
 * Turns frame time into eased values on a node. The factory functions wrap a setter in a function
 * of t and add a Tween that holds it. From then on Update adds to a count of loops done, and Apply
 * works out the value from that count alone, so rewinding is just setting it to zero.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Time.h"
#include "engine/scene/Node.h"

namespace mg {

Tween& Tween::Move(Node& node, Vec3 from, Vec3 to, TweenOptions options) {
    return node.Add<Tween>([&node, from, to](float t) { node.SetLocalPosition(glm::mix(from, to, t)); },
                           std::move(options));
}

Tween& Tween::MoveY(Node& node, float from, float to, TweenOptions options) {
    // Reads x and z afresh at each step, so something else may move the node along those axes
    // meanwhile.
    const auto setY = [&node](float y) { node.SetLocalPosition({node.LocalPosition().x, y, node.LocalPosition().z}); };
    return Value(node, from, to, setY, std::move(options));
}

Tween& Tween::Scale(Node& node, float from, float to, TweenOptions options) {
    const auto setScale = [&node](float scale) { node.SetLocalScale(scale); };
    return Value(node, from, to, setScale, std::move(options));
}

Tween& Tween::Value(Node& node, float from, float to, std::function<void(float)> set, TweenOptions options) {
    return node.Add<Tween>([from, to, set = std::move(set)](float t) { set(glm::mix(from, to, t)); },
                           std::move(options));
}

Tween::Tween(std::function<void(float)> apply, TweenOptions options)
    : m_Apply(std::move(apply)), m_Options(std::move(options)) {
    // Zero would count as endless, since IsComplete takes just positive counts as finite.
    if (m_Options.loops == 0) m_Options.loops = 1;
}

Tween& Tween::Play() {
    if (IsComplete()) Rewind();
    m_IsPlaying = true;
    return *this;
}

void Tween::Rewind() {
    m_IsPlaying = false;
    m_LoopsDone = 0;
    Apply();
}

void Tween::Restart() {
    Rewind();
    Play();
}

bool Tween::IsComplete() const { return m_Options.loops > 0 && m_LoopsDone >= m_Options.loops; }

void Tween::Apply() {
    // At the end the last loop is kept, or t would fall back to 0. With two Yoyo loops done, loop
    // is 1 and t is 1, which the way back turns into 0.
    const double loop = IsComplete() ? m_Options.loops - 1 : std::floor(m_LoopsDone);
    const float t = Clamp01(static_cast<float>(m_LoopsDone - loop));
    const bool goesBack = m_Options.loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1;
    m_Apply(Eased(m_Options.ease, goesBack ? 1 - t : t));
}

void Tween::Update() {
    if (!m_IsPlaying) return;
    // Without a duration all loops pass in one frame; an endless tween then does one loop per
    // frame.
    m_LoopsDone += m_Options.seconds > 0 ? Time::Delta() / m_Options.seconds : std::max(m_Options.loops, 1);
    // Settled before the callbacks run, so that onComplete can call Restart without its playing
    // flag being overwritten.
    m_IsPlaying = !IsComplete();
    Apply();
    if (IsComplete() && m_Options.onComplete) m_Options.onComplete();
}

}  // namespace mg
