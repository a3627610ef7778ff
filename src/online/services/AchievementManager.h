#pragma once

// Reports achievements to the platform's game service, and opens its view of them.

#include <vector>

#include "core/content/Achievements.h"
#include "core/events/CSingleton.h"
#include "engine/device/DeviceTypes.h"

namespace mg {

struct CEventPlayer_OnGameServiceLoginSuccess;

class AchievementManager : public CSingleton<AchievementManager> {
public:
    static bool CanUpdateAchievement();
    // Without `instantUnlock`, `currentAmount` is the percentage.
    static void UpdateAchievement(EAchievementID achievementID, int currentAmount, bool instantUnlock);
    // Signs in first, if need be.
    static void ShowAchievementsUI();
    void GetAchievement();
    void GetAchievementDescription();

private:
    void Awake() override { KeepFirstInstance(); }
    void OnEnable() override;
    void OnDisable() override;
    void CPlayer_OnGameServiceLoginSuccess(const CEventPlayer_OnGameServiceLoginSuccess& event);
    bool IsOpen(const std::string& id) const;

    std::vector<Achievement> m_Achievements;
    std::vector<AchievementDescription> m_AchievementDescriptions;
};

}  // namespace mg
