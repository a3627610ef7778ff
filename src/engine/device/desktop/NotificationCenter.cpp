/*
 * Keeps two lists of notifications, the scheduled and the delivered, and writes both with the
 * permission to one file after a change. Schedule turns a wait in seconds into a point in time,
 * which is what lets a notification outlast the run. DeliverDue compares those times with the
 * clock and has to be called regularly, since nothing here runs by itself.
 */
#include "engine/device/desktop/NotificationCenter.h"

#include <nlohmann/json.hpp>

#include "engine/storage/Json.h"

namespace mg {

namespace {

// 1,576,800,000 seconds, which still fits a 32-bit int.
constexpr std::int64_t kLongestWaitSeconds = std::int64_t{50} * 365 * 86'400;

bool Remove(std::vector<Notification>& list, const std::string& id) {
    return std::erase_if(list, [&](const Notification& listed) { return listed.id == id; }) > 0;
}

nlohmann::json ToJson(const std::vector<Notification>& list) {
    auto json = nlohmann::json::array();
    for (const Notification& notification : list) {
        json.push_back({{"id", notification.id},
                        {"title", notification.title},
                        {"body", notification.body},
                        {"afterSeconds", notification.afterSeconds},
                        {"repeats", notification.repeats},
                        {"due", FormatIsoTime(notification.due)}});
    }
    return json;
}

std::vector<Notification> FromJson(const Json& json) {
    std::vector<Notification> list;
    for (const Json& item : json.Items()) {
        const auto due = ParseIsoTime(item["due"].As<std::string>());
        // The dereference of due below relies on Fail not returning.
        if (!due) item["due"].Fail("expected a time");
        list.push_back({item["id"].As<std::string>(), item["title"].As<std::string>(), item["body"].As<std::string>(),
                        item["afterSeconds"].As<int>(), item["repeats"].As<bool>(), *due});
    }
    return list;
}

}  // namespace

NotificationCenter::NotificationCenter() {
    m_File.Load([this](const Json& json) {
        m_Permission = json["permission"].As<NotificationPermission>();
        m_Scheduled = FromJson(json["scheduled"]);
        m_Delivered = FromJson(json["delivered"]);
    });
    DeliverDue();
}

bool NotificationCenter::Save() const {
    return m_File.Save({{"permission", EnumName(m_Permission)},
                        {"scheduled", ToJson(m_Scheduled)},
                        {"delivered", ToJson(m_Delivered)}});
}

void NotificationCenter::SetPermission(NotificationPermission permission) {
    // Setting the permission it already has writes nothing.
    if (std::exchange(m_Permission, permission) != permission) Save();
}

DeviceError NotificationCenter::Schedule(Notification notification) {
    // Only an outright refusal stops this: a notification may be scheduled while the player has
    // not been asked.
    if (m_Permission == NotificationPermission::Denied) return "Notifications are not allowed.";
    if (notification.afterSeconds <= 0 || notification.afterSeconds > kLongestWaitSeconds) {
        return "The notification's time is out of range.";
    }
    notification.due = Time::UtcNow() + std::chrono::seconds(notification.afterSeconds);
    // Kept for the case that the save fails: the list then goes back to what it was, including a
    // notification of the same id that this one replaced.
    const auto before = m_Scheduled;
    Remove(m_Scheduled, notification.id);
    m_Scheduled.push_back(std::move(notification));
    if (Save()) return {};
    m_Scheduled = before;
    return "The notification cannot be stored.";
}

void NotificationCenter::Cancel(const std::string& id) {
    if (Remove(m_Scheduled, id)) Save();
}

void NotificationCenter::CancelAll() {
    if (!std::exchange(m_Scheduled, {}).empty()) Save();
}

void NotificationCenter::ClearDelivered() {
    if (!std::exchange(m_Delivered, {}).empty()) Save();
}

std::vector<Notification> NotificationCenter::DeliverDue() {
    if (m_Scheduled.empty()) return {};
    const DateTime now = Time::UtcNow();
    std::vector<Notification> due;
    // A repeating notification counts on from now, not from when it was due. With a wait of 60
    // seconds, due at 12:00:00 and seen at 12:05:30, it is delivered once and comes next at
    // 12:06:30; the missed rounds are not made up for.
    for (Notification& notification : m_Scheduled) {
        if (notification.due > now) continue;
        // Copied before the next line moves the time on, so the tray shows when it was really due.
        due.push_back(notification);
        if (notification.repeats) notification.due = now + std::chrono::seconds(notification.afterSeconds);
    }
    if (due.empty()) return {};

    // Repeating ones have just been moved past now, so this takes out those that fire once. It
    // must use the same now as the loop: a later reading could drop a notification that was never
    // collected.
    std::erase_if(m_Scheduled, [now](const Notification& notification) { return notification.due <= now; });
    for (const Notification& notification : due) {
        // The tray holds one notification for each id, the latest at the end.
        Remove(m_Delivered, notification.id);
        m_Delivered.push_back(notification);
    }
    Save();
    return due;
}

}  // namespace mg
