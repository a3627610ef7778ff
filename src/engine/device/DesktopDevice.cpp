/*
 * Implements the device on a desktop by passing calls to a game service, a notification center and
 * a launcher for outside programs. Most requests do their work at once and queue only the reply,
 * while SignIn queues the work too. Poll is what moves everything on: it runs the queued replies,
 * then shows the notifications that have come due, then lets the launcher reap. Without regular
 * polls no caller hears back.
 */
#include "engine/device/DesktopDevice.h"

#include <SDL.h>

#include <exception>
#include <utility>

#include "engine/base/Log.h"
#include "engine/device/Secret.h"
#include "engine/device/desktop/GameService.h"
#include "engine/device/desktop/Launcher.h"
#include "engine/device/desktop/NotificationCenter.h"

namespace mg {

namespace {

bool IsWebOrMail(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
}

class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(DesktopOptions options) : m_Options(options), m_Identifier(InstallSecret("device-id")) {}

    void Poll() override {
        // The queue is emptied before the first answer runs. An answer may therefore make new
        // requests without disturbing this loop, and their replies wait for the next Poll.
        for (const auto& answer : std::exchange(m_Answers, {})) {
            // Caught for each answer, so that one failing handler doesn't cost the others their
            // replies.
            try {
                answer();
            } catch (const std::exception& error) {
                Log::Error("Handling the device's answer failed: {}", error.what());
            }
        }
        for (const Notification& notification : m_Notifications.DeliverDue()) Show(notification);
        m_Launcher.Reap();
    }

    PlatformKind Platform() const override { return m_Options.platform; }
    std::string UniqueIdentifier() override { return m_Identifier; }

    void OpenUrl(const std::string& url) override {
        if (!IsWebOrMail(url)) return Log::Warning("Not opening \"{}\": it is no web or mail address", url);
        Log::Message("Opening {}", url);
        if (m_Options.hasWindow) m_Launcher.Launch({"xdg-open", url});
    }

    // The desktop has a time-out of its own; a program can only let it run or hold it off.
    void SetSleepTimeout(int seconds) override {
        // Any value but kNeverSleep hands control back to the desktop, so the number of seconds
        // has no effect.
        if (m_Options.hasWindow) seconds == kNeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }

    bool IsGameServiceAvailable() const override { return m_Options.hasGameService; }
    void SetAuthListener(AuthListener listener) override { m_AuthListener = std::move(listener); }

    void SignIn() override {
        // The sign-in itself happens inside the queued answer, so SignIn returns with the
        // service's state unchanged. The answer holds a bare pointer to this device, which is
        // sound because the device owns the queue.
        m_Answers.push_back([this] {
            const DeviceError error = IsGameServiceAvailable() ? m_Service.SignIn() : "There is no game service.";
            // A copy, because the listener may replace itself.
            const AuthListener listener = m_AuthListener;
            listener(error ? AuthStatus::NotAvailable : AuthStatus::SignedIn, error);
        });
    }

    void SignOut() override { m_Service.SignOut(); }
    bool IsSignedIn() const override { return m_Service.IsSignedIn(); }
    std::string LocalPlayerId() const override { return m_Service.PlayerId(); }

    void LoadServerCredentials(OnResult<ServerCredentials> reply) override {
        const DeviceResult<ServerCredentials> refusal{.error = "The game service gives no credentials."};
        // Only the chosen branch is evaluated, so the service isn't asked for credentials when the
        // options withhold them.
        Answer(reply, m_Options.givesCredentials ? m_Service.Credentials() : refusal);
    }

    void DefineAchievements(std::vector<AchievementDescription> descriptions) override {
        m_Service.Define(std::move(descriptions));
    }
    void SetAchievementsView(AchievementsView view) override { m_AchievementsView = std::move(view); }
    void ReportAchievement(const std::string& id, double percentage, OnDone reply) override {
        Answer(reply, m_Service.Report(id, percentage));
    }
    void LoadAchievements(OnResult<std::vector<Achievement>> reply) override {
        Answer(reply, m_Service.Achievements());
    }
    void LoadAchievementDescriptions(OnResult<std::vector<AchievementDescription>> reply) override {
        Answer(reply, m_Service.Descriptions());
    }
    void ShowAchievements(OnDone reply) override {
        // The view is queued ahead of the reply, so it receives its rows before the caller hears
        // the outcome. While signed out only the reply is queued.
        if (IsSignedIn()) Answer(m_AchievementsView, m_Service.Rows());
        Answer(reply, m_Service.SignInError());
    }

    // A desktop asks nobody, so there is no dialog for the options to shape.
    void RequestNotificationPermission(NotificationOptions, Reply<NotificationPermission> reply) override {
        using enum NotificationPermission;
        // Set before the settings are read back, so the reply carries the new permission.
        m_Notifications.SetPermission(m_Options.allowsNotifications ? Authorized : Denied);
        GetNotificationSettings(reply);
    }
    void GetNotificationSettings(Reply<NotificationPermission> reply) override {
        Answer(reply, m_Notifications.Permission());
    }
    void ScheduleNotification(Notification notification, OnDone reply) override {
        Answer(reply, m_Notifications.Schedule(std::move(notification)));
    }
    void CancelNotification(const std::string& id) override { m_Notifications.Cancel(id); }
    void CancelAllNotifications() override { m_Notifications.CancelAll(); }
    void GetScheduledNotifications(OnResult<std::vector<Notification>> reply) override {
        Answer(reply, DeviceResult<std::vector<Notification>>{m_Notifications.Scheduled()});
    }
    void GetDeliveredNotifications(OnResult<std::vector<Notification>> reply) override {
        Answer(reply, DeviceResult<std::vector<Notification>>{m_Notifications.Delivered()});
    }
    void RemoveAllDeliveredNotifications() override { m_Notifications.ClearDelivered(); }

    void InitializeAds(OnDone reply) override {
        m_AdsAreInitialized = true;
        Answer(reply, DeviceError());
    }

    void LoadRewardedAd(const std::string& unitId, OnResult<RewardedAd> reply) override {
        // The checks run from weakest to strongest, each overwriting the last: an empty id before
        // initialisation reports the missing initialisation, not the id.
        DeviceResult<RewardedAd> result{{unitId}};
        if (unitId.empty()) result = {.error = "The ad unit has no id."};
        if (!m_AdsAreInitialized) result = {.error = "The ads are not initialised."};
        Answer(reply, result);
    }

private:
    // The value is worked out by the caller and stored with the reply. The reply therefore
    // describes the moment of the request: a list of notifications leaves out one scheduled later
    // but before the Poll.
    template <class Function, class Value>
    void Answer(Function reply, Value value) {
        m_Answers.push_back([reply = std::move(reply), value = std::move(value)] { reply(value); });
    }

    void Show(const Notification& notification) {
        Log::Message("Notification: {} {}", notification.title, notification.body);
        // The log line above is written in any case; the desktop's own pop-up needs both a window
        // and permission.
        if (!m_Options.hasWindow || m_Notifications.Permission() != NotificationPermission::Authorized) return;
        // The bare "--" ends the options, so a title that begins with a dash is still taken as
        // text.
        m_Launcher.Launch({"notify-send", "--app-name=Marrowgate", "--", notification.title, notification.body});
    }

    DesktopOptions m_Options;
    // Read once at construction, so it can't change while this device lives.
    std::string m_Identifier;
    GameService m_Service;
    NotificationCenter m_Notifications;
    Launcher m_Launcher;
    AuthListener m_AuthListener;
    AchievementsView m_AchievementsView;
    // Run in the order in which they were queued.
    std::vector<std::function<void()>> m_Answers;
    bool m_AdsAreInitialized = false;
};

}  // namespace

std::unique_ptr<Device> MakeDesktopDevice(DesktopOptions options) { return std::make_unique<DesktopDevice>(options); }

}  // namespace mg
