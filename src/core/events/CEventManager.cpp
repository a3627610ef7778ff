/*
 * Works on a queue of records and, for each record type, a chain of listeners. Queueing drops a
 * record that nobody hears; Update takes the others oldest first and gives them to Deliver, which
 * looks up the chain only then. A listener added after the queueing therefore still hears the
 * record, provided that another live one was there to let it in.
 */
#include "core/events/CEventManager.h"

#include <algorithm>

#include "core/content/Settings.h"
#include "engine/base/Time.h"

namespace mg {

// The bus outlives scene loads, or the kept managers would go deaf.
void CEventManager::Awake() {
    if (!KeepFirstInstance()) return;
    m_limitQueueProcessing = Settings::Get<bool>("m_limitQueueProcessing");
    m_queueProcessTime = Settings::Get<float>("m_queueProcessTime");
}

void CEventManager::Update() {
    float spent = 0;
    while (!m_queueEvent.empty() && (!m_limitQueueProcessing || spent <= m_queueProcessTime)) {
        const QueuedEvent event = std::move(m_queueEvent.front());
        // Taken off before delivery, because a handler may queue further records. These join the
        // back and can still go out in this same call.
        m_queueEvent.pop_front();
        Deliver(event.type, event.record.get());
        spent += Time::Delta();
    }
}

void CEventManager::RemoveListeners(const Component* target) {
    // Instance() gives null while quitting, and the loop would dereference it.
    if (IsQuitting()) return;
    for (auto& [type, chain] : Instance()->m_listeners) {
        std::erase_if(chain, [target](const EventDelegate& listener) { return listener.id.target == target; });
    }
}

bool CEventManager::QueueEventPrivate(std::type_index type, std::shared_ptr<const void> record) {
    auto& chain = m_listeners[type];
    std::erase_if(chain, [](const EventDelegate& listener) { return !listener.target; });
    if (chain.empty()) return false;
    m_queueEvent.push_back({type, std::move(record)});
    return true;
}

void CEventManager::AddListenerPrivate(std::type_index type, EventDelegate listener) {
    if (!Holds(type, listener.id)) m_listeners[type].push_back(std::move(listener));
}

void CEventManager::RemoveListenerPrivate(std::type_index type, const ListenerId& id) {
    std::erase_if(m_listeners[type], [&id](const EventDelegate& listener) { return listener.id == id; });
}

bool CEventManager::Holds(std::type_index type, const ListenerId& id) const {
    const auto chain = m_listeners.find(type);
    // A dead listener does not count, so a new component that happens to reuse its address can
    // still register.
    const auto isIt = [&id](const EventDelegate& listener) { return listener.target && listener.id == id; };
    return chain != m_listeners.end() && std::ranges::any_of(chain->second, isIt);
}

void CEventManager::Deliver(std::type_index type, const void* record) {
    // A copy: what the handlers add or remove takes effect from the next record on.
    const std::vector<EventDelegate> chain = m_listeners[type];
    for (const EventDelegate& listener : chain) {
        // Asked for each listener in turn, since an earlier handler may have destroyed this one's
        // component.
        if (listener.target) listener.call(record);
    }
}

}  // namespace mg
