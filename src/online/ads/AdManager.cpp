/*
 * Answers reward requests by queueing an event, at a limited rate, and separately loads a rewarded
 * ad some time after the start. The two paths do not meet: granting does not wait for a loaded ad.
 */
#include "online/ads/AdManager.h"

#include "core/content/Settings.h"
#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "engine/device/Device.h"

namespace mg {
namespace {

constexpr float kInitDelay = 0.5f;
constexpr float kLoadDelay = 1;
constexpr float kSecondsBetweenRewards = 1;

}  // namespace

void AdManager::Awake() {
    if (KeepFirstInstance()) m_IsEnabled = Settings::Get<bool>("adsEnabled");
}

void AdManager::Start() {
    if (m_IsEnabled) StartRoutine(DelayInit());
}

// The load is asked for about 1.5 seconds after the start: 0.5 before the ads are initialised and
// 1 more after.
Routine AdManager::DelayInit() {
    co_await Seconds(kInitDelay);
    Device::Get().InitializeAds({});
    co_await Seconds(kLoadDelay);
    m_IsRewardAdLoaded = false;
    CreateAndLoadRewardedAd();
}

void AdManager::CreateAndLoadRewardedAd() {
    // Sets the flag and tests its old value in one step, so a call during a pending load does
    // nothing.
    if (std::exchange(m_IsLoadingAd, true)) return;
    m_RewardedAd.reset();
    const auto onLoaded = [this](const DeviceResult<RewardedAd>& result) {
        if (result.error) return Log::Error("The rewarded ad did not load: {}", *result.error);
        m_RewardedAd = result.value;
        m_IsRewardAdLoaded = true;
        m_IsLoadingAd = false;
        CEventManager::QueueEvent(CEventPlayer_LoadAdComplete(true));
    };
    Device::Get().LoadRewardedAd(Settings::Get<std::string>("rewardedAdUnitId"), {this, onLoaded});
}

void AdManager::ShowAd(int index) {
    m_IsWatchingAd = false;
    AdManager& ads = *Instance();
    // Taking the permission closes the gate until the routine below reopens it. Of requests at 0,
    // 0.4 and 1.2 seconds, the first and third pass.
    if (!std::exchange(ads.m_CanGetAdReward, false)) return;
    ads.m_OstrelAdIndex = index;
    ads.StartRoutine(ads.DelayRefreshCanGetAdReward());
    CEventManager::QueueEvent(CEventPlayer_FinishedOstrelWatchAd(ads.m_OstrelAdIndex));
}

void AdManager::OstrelShowAd(int index) {
    // With ads disabled by the setting the request ends here, and no event follows.
    if (!Instance()->m_IsEnabled) return;
    Instance()->m_OstrelAdIndex = index;
    ShowAd(index);
}

Routine AdManager::DelayRefreshCanGetAdReward() {
    co_await Seconds(kSecondsBetweenRewards);
    m_CanGetAdReward = true;
}

}  // namespace mg
