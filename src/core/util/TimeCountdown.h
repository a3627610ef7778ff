#pragma once

// A label with a prefix and the time left, which ticks once a second.

#include <string>

#include "engine/scene/Component.h"
#include "engine/text/Localization.h"

namespace mg {

struct CEventPlayer_OnLanguageChanged;
class UIText;

class TimeCountdown : public Component {
public:
    // Ignored for 0 or less.
    void StartCountdown(double startTimeInSeconds);
    void StopCountdown() { m_IsCountingDown = false; }
    void ResetCountdown() { m_InternalTimer = m_StartTimeSeconds; }
    // One call gives at most one tick.
    void RunTimer(float deltaTime);
    void OnCounterEnded();

    UIText* m_TimerText = nullptr;
    Term m_Prefix;
    std::string m_Midfix;
    // While set, only RunTimer advances the countdown.
    bool m_ManualTick = true;
    bool m_CallShopSpecialEventOfferWhenCounterEnd = false;
    double m_OffsetTimeInSeconds = 0;
    // Taken off at every tick, besides the second.
    double m_DebugAddTime = 0;
    bool m_ShowDay = false;
    bool m_ShowMinutes = true;
    // Comes on for good once no whole hour is left to show.
    bool m_ShowSeconds = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnLanguageChanged(const CEventPlayer_OnLanguageChanged&) { ShowLabel(kRestingMidfix); }
    std::string ComposeTime(int secondsLeft);
    void ShowLabel(std::string_view midfix);

    static constexpr std::string_view kRestingMidfix = " : ";

    std::string m_TimeString;
    double m_StartTimeSeconds = 0;
    double m_InternalTimer = 0;
    double m_UpdateTimer = 0;
    bool m_IsCountingDown = false;
};

}  // namespace mg
