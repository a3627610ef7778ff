/*
 * Holds the one installed device. Get creates a desktop device if there is none, whereas
 * PollInstalled then does nothing.
 */
#include "engine/device/Device.h"

#include "engine/device/DesktopDevice.h"

namespace mg {

namespace {

std::unique_ptr<Device> g_Installed;

}  // namespace

Device& Device::Get() {
    if (!g_Installed) Install(MakeDesktopDevice());
    return *g_Installed;
}

void Device::Install(std::unique_ptr<Device> device) { g_Installed = std::move(device); }

void Device::PollInstalled() {
    if (g_Installed) g_Installed->Poll();
}

}  // namespace mg
