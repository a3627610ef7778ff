#pragma once

// What a phone gives the game: its identity, the game service, notifications, ads and links.
// Every reply comes from a later Poll, on the main thread, never from inside the call.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/DeviceTypes.h"
#include "engine/scene/Reply.h"

namespace mg {

class Device {
public:
    template <class T>
    using OnResult = Reply<const DeviceResult<T>&>;
    using OnDone = Reply<const DeviceError&>;
    using AuthListener = Reply<AuthStatus, const DeviceError&>;
    using AchievementsView = Reply<const std::vector<AchievementRow>&>;

    static constexpr const char* kApplicationVersion = "1.0";
    static constexpr int kNeverSleep = -1;

    // The installed device; until there is one, a desktop without a window.
    static Device& Get();
    static void Install(std::unique_ptr<Device> device);
    static void PollInstalled();

    virtual ~Device() = default;
    virtual void Poll() = 0;

    virtual PlatformKind Platform() const = 0;
    // Stays the same from run to run. It logs the player in, so never log it.
    virtual std::string UniqueIdentifier() = 0;
    // Only web and mail addresses are opened.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void SetSleepTimeout(int seconds) = 0;

    // The game service. Every run starts signed out. The listener hears the outcome of each SignIn, and nothing of a
    // SignOut that the game asked for.
    virtual bool IsGameServiceAvailable() const = 0;
    virtual void SetAuthListener(AuthListener listener) = 0;
    virtual void SignIn() = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;
    // Empty while signed out.
    virtual std::string LocalPlayerId() const = 0;
    virtual void LoadServerCredentials(OnResult<ServerCredentials> reply) = 0;

    // Achievements. The game supplies their descriptions and draws the view; the rest needs a signed-in player.
    virtual void DefineAchievements(std::vector<AchievementDescription> descriptions) = 0;
    virtual void SetAchievementsView(AchievementsView view) = 0;
    // Progress never falls.
    virtual void ReportAchievement(const std::string& id, double percentage, OnDone reply) = 0;
    virtual void LoadAchievements(OnResult<std::vector<Achievement>> reply) = 0;
    virtual void LoadAchievementDescriptions(OnResult<std::vector<AchievementDescription>> reply) = 0;
    virtual void ShowAchievements(OnDone reply) = 0;

    // Notifications outlast the run. Scheduling an id again replaces the pending one.
    virtual void RequestNotificationPermission(NotificationOptions options, Reply<NotificationPermission> reply) = 0;
    virtual void GetNotificationSettings(Reply<NotificationPermission> reply) = 0;
    virtual void ScheduleNotification(Notification notification, OnDone reply) = 0;
    virtual void CancelNotification(const std::string& id) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void GetScheduledNotifications(OnResult<std::vector<Notification>> reply) = 0;
    virtual void GetDeliveredNotifications(OnResult<std::vector<Notification>> reply) = 0;
    virtual void RemoveAllDeliveredNotifications() = 0;

    // Ads. Dropping a loaded ad destroys it.
    virtual void InitializeAds(OnDone reply) = 0;
    virtual void LoadRewardedAd(const std::string& unitId, OnResult<RewardedAd> reply) = 0;
};

}  // namespace mg
