#include "core/util/TimeCountdown.h"

#include "core/events/BackendEvents.h"
#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "engine/base/Time.h"
#include "engine/ui/UIText.h"

namespace mg {
namespace {

constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

}  // namespace

void TimeCountdown::OnEnable() {
    CEventManager::AddListener(this, &TimeCountdown::OnLanguageChanged);
    ShowLabel(kRestingMidfix);
}

void TimeCountdown::OnDisable() { CEventManager::RemoveListeners(this); }

void TimeCountdown::Update() {
    if (!m_ManualTick) RunTimer(Time::Delta());
}

void TimeCountdown::StartCountdown(double startTimeInSeconds) {
    if (startTimeInSeconds <= 0) return;
    m_IsCountingDown = true;
    m_StartTimeSeconds = m_InternalTimer = m_OffsetTimeInSeconds + startTimeInSeconds;
    m_UpdateTimer = 0;
    ShowLabel(kRestingMidfix);
}

void TimeCountdown::RunTimer(float deltaTime) {
    if (!m_IsCountingDown) return;
    m_UpdateTimer += deltaTime;
    if (m_UpdateTimer < 1) return;

    m_UpdateTimer = 0;
    m_InternalTimer -= 1 + m_DebugAddTime;
    m_TimeString = ComposeTime(std::max(ToInt(m_InternalTimer), 0));
    ShowLabel(m_Midfix);
    if (m_InternalTimer <= 0) OnCounterEnded();
}

void TimeCountdown::OnCounterEnded() {
    Log::Message("OnCounterEnded");
    m_IsCountingDown = false;
    if (m_CallShopSpecialEventOfferWhenCounterEnd)
        CEventManager::QueueEvent(CBackendEvent_ShopSpecialEventOfferEnded());
}

std::string TimeCountdown::ComposeTime(int secondsLeft) {
    const int days = m_ShowDay ? secondsLeft / kDay : 0;
    const int hours = secondsLeft % kDay / kHour;
    const bool showHours = days > 0 || hours > 0;
    if (!showHours) m_ShowSeconds = true;

    std::string text;
    if (days > 0) text += fmt::format("{}{} ", days, Translate("d"_t));
    if (showHours) text += fmt::format("{}{} ", hours, Translate("h"_t));
    if (m_ShowMinutes || !showHours) text += fmt::format("{}{} ", secondsLeft % kHour / kMinute, Translate("min"_t));
    if (m_ShowSeconds) text += fmt::format("{}{}", secondsLeft % kMinute, Translate("s"_t));
    return text;
}

void TimeCountdown::ShowLabel(std::string_view midfix) {
    m_TimerText->SetText(fmt::format("{}{}{}", Translate(m_Prefix), midfix, m_TimeString));
}

}  // namespace mg
