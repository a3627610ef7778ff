#include "core/util/AppBehaviours.h"

#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"

namespace mg {

void CloseApp::Update() {
    if (Input::KeyWentDown(Key::Escape)) CEventManager::QueueEvent(CEventPlayer_PlayerQuiting());
}

void GoToWebsite::GoToLink() { Device::Get().OpenUrl(m_WebLink); }

}  // namespace mg
