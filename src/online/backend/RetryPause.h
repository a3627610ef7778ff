#pragma once

// A read that has failed is sent again on its own, after a pause that doubles with each failure in a row, so that an
// outage of any length ends in an answer without flooding a backend that is only slow.

#include <algorithm>

namespace mg {

class RetryPause {
public:
    static constexpr float kFirstPause = 2;
    static constexpr float kLongestPause = 60;

    // The pause after `failures` failures in a row.
    static float PauseAfter(int failures) {
        float pause = kFirstPause;
        for (int i = 1; i < failures && pause < kLongestPause; ++i) pause *= 2;
        return std::min(pause, kLongestPause);
    }

    void Sent() { m_UnderWay = true; }
    void Succeeded() { *this = {}; }
    void Failed() {
        m_UnderWay = false;
        m_Wait = PauseAfter(++m_Failures);
    }
    // Counts the pause down; true once, when the read is to be sent again.
    bool IsDue(float delta) {
        if (m_UnderWay || m_Failures == 0) return false;
        m_Wait -= delta;
        if (m_Wait > 0) return false;
        m_UnderWay = true;
        return true;
    }

private:
    int m_Failures = 0;
    float m_Wait = 0;
    bool m_UnderWay = false;
};

}  // namespace mg
