#pragma once

// The small movements that every screen shares. Each works on its own node: `panel.GetNode().Add<PopIn>()`.

#include "engine/scene/Component.h"

namespace mg::kit {

// A movement that starts again whenever its node is shown.
class Motion : public Component {
public:
    void Restart();

protected:
    virtual void Apply(float secondsShown) = 0;

private:
    void OnEnable() override { Restart(); }
    void Update() override;
    UpdateOrder Order() const override { return UpdateOrder::Animation; }

    float m_SecondsShown = 0;
};

// Springs to its size.
class PopIn final : public Motion {
public:
    explicit PopIn(float fromScale = 0.8f) : m_FromScale(fromScale) {}

private:
    void Apply(float secondsShown) override;
    float m_FromScale;
};

// Rises into place from this far below.
class SlideIn final : public Motion {
public:
    explicit SlideIn(float distance = 180) : m_Distance(distance) {}

private:
    void Apply(float secondsShown) override;
    float m_Distance;
};

// Breathes, to draw the eye.
class Pulse final : public Motion {
public:
    explicit Pulse(float amount = 0.1f) : m_Amount(amount) {}

private:
    void Apply(float secondsShown) override;
    float m_Amount;
};

// Turns clockwise: rays behind a reward, the busy ring.
class Spin final : public Motion {
public:
    explicit Spin(float degreesPerSecond = 20) : m_DegreesPerSecond(degreesPerSecond) {}

private:
    void Apply(float secondsShown) override;
    float m_DegreesPerSecond;
};

}  // namespace mg::kit
