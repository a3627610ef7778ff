#pragma once

// The points at which the game would report to an analytics service. None is connected: nothing leaves the device.

#include <string_view>

#include "core/events/CSingleton.h"
#include "core/money/BigNumberValue.h"

namespace mg {

struct CBackendEvent_FinishBackendDataLoading;

class OstrelAnalytic : public CSingleton<OstrelAnalytic> {
public:
    // The one hook with an effect: it keeps the segment as a preference.
    static void SetUserSegmentIndex(int index);

    static void StartFirebaseAnalytic() {}
    static void StartTutorial(int /*managerIndex*/, int /*subgroupIndex*/) {}
    static void EndTutorial(int /*managerIndex*/, int /*subgroupIndex*/) {}
    static void AddGold(BigNumberValue /*amount*/) {}
    static void AddGem(int /*amount*/) {}
    static void AddFame(int /*amount*/) {}
    static void RateGame(bool /*isRate*/) {}
    static void StartBoostCustomerCount() {}
    static void FinishWatchAdReduceRestockTime() {}
    static void FinishWatchAdGoldBoost() {}
    static void FinishWatchAdGemBoost() {}
    static void FinishWatchAdDoubleEarning() {}
    static void FinishWatchAdDoubleFame() {}
    static void FinishWatchAdOpenTenPacks() {}
    static void FinishWatchAppOpenAd() {}
    static void LogLoadingWaitTime(float /*waitTime*/) {}
    static void LoadingFailed(int /*percentage*/) {}
    static void NoInternetScreenShown() {}
    static void NoInternetScreenReconnectSuccess() {}
    static void FirstSessionPlaytimeTillQuit() {}
    static void FirstSessionPlaytimeTillPaused() {}
    static void ClaimDailyReward() {}
    static void DebugPrint(std::string_view /*log*/) {}
    static void DebugLog(std::string_view /*log*/) {}
    static void AddCustomEvent(std::string_view /*eventName*/) {}
};

class FirebaseAnalytic : public CSingleton<FirebaseAnalytic> {
public:
    static void StartFirebaseAnalytic() {}
    static void SetUserSegmentIndex(int /*index*/) {}
    static void LogAppOpen() {}
    static void LogOfflineReport() {}
    static void LogSpendGem(int /*gemAmount*/, std::string_view /*itemName*/) {}
    static void LogStartTutorial() {}
    static void LogEndTutorial() {}
    static void LogRateGame() {}
    static void OpenPremiumPack(int /*index*/) {}
    static void LogWatchAd() {}

    static inline bool m_CanUseAnalytic = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFinishBackendDataLoading(const CBackendEvent_FinishBackendDataLoading&);
};

}  // namespace mg
