#pragma once

// Counts an opening's fame up, and beside it the doubled fame that the player will get.

#include <functional>

#include "engine/scene/Component.h"

namespace mg {

class Animation;
class UIText;

class FameTally final : public Component {
public:
    // Stops, and shows zeros.
    void Reset();
    void CountUp(int fame, std::function<void()> onDone);
    // The count ends with its next frame, also when it has yet to start.
    void JumpToEnd() { m_Seconds = kDoubleSeconds; }

private:
    static constexpr float kPlainSeconds = 0.5f, kDoubleSeconds = 1;

    void Build() override;
    void Update() override;
    void OnDisable() override { Stop(); }
    void Stop();
    void ShowValues();

    UIText* m_FameTotalText = nullptr;
    UIText* m_FameTotalDoubleText = nullptr;
    Animation* m_FinishAnim = nullptr;

    int m_Fame = 0;
    float m_Seconds = 0;
    bool m_StartLerpFameTotal = false;
    std::function<void()> m_OnDone;
};

}  // namespace mg
