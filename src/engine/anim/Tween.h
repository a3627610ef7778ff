#pragma once

// One value that travels between two ends. A tween is a component: make it once and play it as often as needed.
//
//     m_Pulse = &Tween::Scale(icon, 1, 1.2f, {.seconds = 0.1f, .loops = 2, .loopType = LoopType::Yoyo});
//     m_Pulse->Restart();
//
// It takes its first value as it is made, then waits for Play. It stands still while its node is hidden.

#include <functional>

#include "engine/anim/Ease.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace mg {

// Yoyo goes back and forth, and each way counts as a loop.
MG_ENUM(LoopType, Restart, Yoyo);

struct TweenOptions {
    static constexpr int kEndless = -1;

    float seconds = 0.3f;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::function<void()> onComplete;
};

class Tween : public Component {
public:
    static Tween& Move(Node& node, Vec3 from, Vec3 to, TweenOptions options = {});
    static Tween& MoveY(Node& node, float from, float to, TweenOptions options = {});
    static Tween& Scale(Node& node, float from, float to, TweenOptions options = {});
    static Tween& Value(Node& node, float from, float to, std::function<void(float)> set, TweenOptions options = {});

    // `apply` is given the eased part of the way, from 0 to 1.
    Tween(std::function<void(float)> apply, TweenOptions options);

    // Goes on after a pause; starts again after the end.
    Tween& Play();
    void Pause() { m_IsPlaying = false; }
    // Back to the first value, paused.
    void Rewind();
    void Restart();
    bool IsPlaying() const { return m_IsPlaying; }

private:
    void Build() override { Rewind(); }
    void Update() override;
    UpdateOrder Order() const override { return UpdateOrder::Animation; }

    bool IsComplete() const;
    void Apply();

    std::function<void(float)> m_Apply;
    TweenOptions m_Options;
    double m_LoopsDone = 0;
    bool m_IsPlaying = false;
};

}  // namespace mg
