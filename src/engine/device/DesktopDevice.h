#pragma once

// The device on a desktop: a game service, achievements and notifications of its own, kept in the data folder.
//
//     Device::Install(MakeDesktopDevice({.platform = PlatformKind::Android, .hasWindow = true}));

#include <memory>

#include "engine/device/Device.h"

namespace mg {

struct DesktopOptions {
    PlatformKind platform = PlatformKind::Other;
    // Without a window, links and notifications are only logged.
    bool hasWindow = false;
    // What a phone's owner could switch off or refuse.
    bool hasGameService = true;
    bool givesCredentials = true;
    bool allowsNotifications = true;
};

// Keeps its state in the data folder that is open now, or in memory if none is.
std::unique_ptr<Device> MakeDesktopDevice(DesktopOptions options = {});

}  // namespace mg
