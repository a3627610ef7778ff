#pragma once

// The desktop's notifications: the pending ones and the tray, kept from run to run.

#include <string>
#include <vector>

#include "engine/device/DeviceTypes.h"
#include "engine/device/desktop/StateFile.h"

namespace mg {

class NotificationCenter {
public:
    // What fell due while the game was closed goes to the tray unshown: the player is back already.
    NotificationCenter();

    NotificationPermission Permission() const { return m_Permission; }
    void SetPermission(NotificationPermission permission);

    DeviceError Schedule(Notification notification);
    void Cancel(const std::string& id);
    void CancelAll();
    void ClearDelivered();
    const std::vector<Notification>& Scheduled() const { return m_Scheduled; }
    const std::vector<Notification>& Delivered() const { return m_Delivered; }

    // Moves what has fallen due to the tray, and returns it for showing.
    std::vector<Notification> DeliverDue();

private:
    bool Save() const;

    NotificationPermission m_Permission = NotificationPermission::NotDetermined;
    std::vector<Notification> m_Scheduled;
    std::vector<Notification> m_Delivered;
    StateFile m_File{"notifications.json"};
};

}  // namespace mg
