#pragma once

// The one way to ask for a reward that is tied to an advertisement. It is granted at once, as
// CEventPlayer_FinishedOstrelWatchAd with the same index; a request within a second of the last is dropped.

#include <optional>

#include "core/events/CSingleton.h"
#include "engine/device/DeviceTypes.h"

namespace mg {

namespace AdIndex {
inline constexpr int kCustomerRush = 0, kRestockTime = 1, kCoinGift = 2, kGemGift = 3;
inline constexpr int kDoubleFame = 5, kDailyBonus = 6, kMultiPack = 7, kStockGift = 8;
}  // namespace AdIndex

class AdManager : public CSingleton<AdManager> {
public:
    static void ShowAd(int index);
    static void OstrelShowAd(int index);
    static bool IsRewardAdLoaded() { return m_IsRewardAdLoaded; }
    static bool IsWatchingAd() { return m_IsWatchingAd; }

    static inline bool m_IsWatchingAd = false;

private:
    void Awake() override;
    void Start() override;

    Routine DelayInit();
    Routine DelayRefreshCanGetAdReward();
    void CreateAndLoadRewardedAd();

    static inline bool m_IsRewardAdLoaded = false;

    bool m_IsEnabled = true;
    int m_OstrelAdIndex = 0;
    bool m_CanGetAdReward = true;
    bool m_IsLoadingAd = false;
    std::optional<RewardedAd> m_RewardedAd;
};

}  // namespace mg
