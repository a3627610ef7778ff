#pragma once

// Time boosts: items that the player owns and, once the backend agrees, spends for an hour in which one kind of clock
// runs faster. Counts and times are player state; this counts them down and answers questions about them.

#include <vector>

#include "core/events/BackendEvents.h"
#include "core/events/CSingleton.h"
#include "core/ports/TimeAwayReceiver.h"
#include "engine/scene/Reply.h"

namespace mg {

class MagicItemManager : public CSingleton<MagicItemManager>, public BoostTimeAway {
public:
    using Activated = Reply<const CBackendEvent_ServerActivateMagicItemCallback&>;

    static int GetCurrentMagicItemCount(EMagicItem kind);
    static int GetTotalMagicItemCount(EMagicItem kind);
    static int GetUsedMagicItemCount(EMagicItem kind);
    static bool IsBoostActive(EMagicItem kind);
    // A speed factor; for MIFoil, points of foil chance.
    static float GetBoostSpeedAmount(EMagicItem kind);
    // This frame's time as the clocks of that kind see it.
    static float GetBoostedDelta(EMagicItem kind);
    static float GetBoostTimeLeft(EMagicItem kind);
    static float GetActivateBoostDuration();
    // The seconds that the boost adds to a time away.
    static int GetExtraOfflineBoostTimePassed(EMagicItem kind, int timePassed);

    static void AddMagicItemCount(EMagicItem kind, int amount);
    // `then` hears the backend's answer after it has been applied. With no item held nothing is sent or heard.
    static void ActivateBoost(EMagicItem kind, Activated then = {});
    static void ReduceMagicItemCount(EMagicItem kind, int amount);

    void Init() { m_FinishLoading = true; }
    void RunTimer(float seconds);
    void EvaluateOfflineTimePassed(int timePassed) override { RunTimer(timePassed); }

private:
    void Build() override;
    void Awake() override { KeepFirstInstance(); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnFinishBackendDataLoading(const CBackendEvent_FinishBackendDataLoading&) { Init(); }
    static void OnAddMagicItemCallback(const CBackendEvent_ServerAddMagicItemCallback& answer);
    static void OnActivateMagicItemCallback(const CBackendEvent_ServerActivateMagicItemCallback& answer);

    bool m_FinishLoading = false;
    float m_SecondTimer = 0;
    std::vector<float> m_BoostSpeedAmountList;
};

}  // namespace mg
