/*
 * Passes achievement progress to the device's game service and opens its achievements view. A
 * successful sign-in loads the player's achievements into a list held here. Ordinary progress is
 * checked against that list, so none is sent until a load has brought at least one entry; an
 * instant unlock needs only the sign-in.
 */
#include "online/services/AchievementManager.h"

#include <algorithm>

#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "engine/device/Device.h"
#include "online/services/GameServiceManager.h"

namespace mg {
namespace {

// Keeps the service's list, and logs it.
template <class Entry>
Device::OnResult<std::vector<Entry>> KeepIn(const Component* owner, std::vector<Entry>& kept, const char* what) {
    // `kept` is captured by reference and filled when the answer arrives, so it has to live as
    // long as `owner`; the callers pass their own members.
    return {owner, [&kept, what](const DeviceResult<std::vector<Entry>>& result) {
                // A failed load leaves the earlier list in place, while a successful one replaces
                // it whole.
                if (result.error)
                    return Log::Message("Request to load {} failed with error. Error: {}", what, *result.error);
                kept = result.value;
                Log::Message("Request to load {} finished successfully.", what);
                Log::Message("Total {} fetched: {}", what, kept.size());
                Log::Message("Below are the available {}:", what);
                for (std::size_t i = 0; i < kept.size(); ++i) Log::Message("[{0}]: {1}", i, kept[i].id);
            }};
}

}  // namespace

void AchievementManager::OnEnable() {
    CEventManager::AddListener(this, &AchievementManager::CPlayer_OnGameServiceLoginSuccess);
}

void AchievementManager::OnDisable() { CEventManager::RemoveListeners(this); }

void AchievementManager::CPlayer_OnGameServiceLoginSuccess(const CEventPlayer_OnGameServiceLoginSuccess& event) {
    if (event.m_LoginSuccess) GetAchievement();
}

bool AchievementManager::CanUpdateAchievement() { return Device::Get().IsSignedIn(); }

bool AchievementManager::IsOpen(const std::string& id) const {
    const auto isDone = [&id](const Achievement& achievement) {
        return achievement.id == id && achievement.IsCompleted();
    };
    // An empty list counts as not loaded, so nothing is open yet. In a loaded list, an id that
    // does not appear counts as open.
    return !m_Achievements.empty() && std::ranges::none_of(m_Achievements, isDone);
}

void AchievementManager::UpdateAchievement(EAchievementID achievementID, int currentAmount, bool instantUnlock) {
    // The enum member's name is the id the service knows, so renaming a member changes what is
    // reported.
    const std::string id = EnumName(achievementID);
    // An instant unlock skips the list and is sent as 100 percent, even for an achievement already
    // completed.
    if (!CanUpdateAchievement() || (!instantUnlock && !Instance()->IsOpen(id))) return;
    Device::Get().ReportAchievement(id, instantUnlock ? 100 : currentAmount, [achievementID](const DeviceError& error) {
        if (!error) CPlayerData::m_AchievementFinishedList.at(Ordinal(achievementID)) = true;
    });
}

void AchievementManager::ShowAchievementsUI() {
    if (CanUpdateAchievement()) return Device::Get().ShowAchievements({});
    // Without a sign-in the view does not open here: the press is noted in a flag, and then the
    // connection is started.
    GameInstance::m_IsPressedShowAchievementButton = true;
    GameServiceManager::ConnectGameService();
}

void AchievementManager::GetAchievement() {
    // Asks again whether the player is signed in, because this method is public and can be called
    // without the login event.
    if (CanUpdateAchievement()) Device::Get().LoadAchievements(KeepIn(this, m_Achievements, "achievements"));
}

void AchievementManager::GetAchievementDescription() {
    if (!CanUpdateAchievement()) return;
    Device::Get().LoadAchievementDescriptions(KeepIn(this, m_AchievementDescriptions, "achievement descriptions"));
}

}  // namespace mg
