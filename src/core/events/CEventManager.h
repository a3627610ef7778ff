#pragma once

// The event bus. Records are queued, and delivered once a frame to the listeners of their exact type:
//
//     void Wallet::CPlayer_OnAddCoin(const CEventPlayer_AddCoin& event);
//     CEventManager::AddListener(this, &Wallet::CPlayer_OnAddCoin);
//     CEventManager::QueueEvent(CEventPlayer_AddCoin(value, false));
//
// A listener is a component together with one of its methods. One whose component is destroyed hears nothing more.

#include <array>
#include <cstring>
#include <deque>
#include <functional>
#include <typeindex>
#include <unordered_map>

#include "core/events/CEvent.h"
#include "core/events/CSingleton.h"

namespace mg {

class CEventManager : public CSingleton<CEventManager> {
public:
    // Discards the record when its type has no listener at this moment.
    template <class Record>
    static void QueueEvent(Record record) {
        if (!IsQuitting()) Instance()->QueueEventPrivate(typeid(Record), std::make_shared<Record>(std::move(record)));
    }

    template <class Target, class Owner, class Record>
    static void AddListener(Target* target, void (Owner::*handler)(const Record&)) {
        if (IsQuitting()) return;
        Instance()->AddListenerPrivate(typeid(Record), {Identify(target, handler), target, [=](const void* record) {
                                                            (target->*handler)(*static_cast<const Record*>(record));
                                                        }});
    }

    template <class Target, class Owner, class Record>
    static void RemoveListener(Target* target, void (Owner::*handler)(const Record&)) {
        if (!IsQuitting()) Instance()->RemoveListenerPrivate(typeid(Record), Identify(target, handler));
    }

    // Removes every listener of one component: the usual deactivation step.
    static void RemoveListeners(const Component* target);

    template <class Target, class Owner, class Record>
    bool HasListener(Target* target, void (Owner::*handler)(const Record&)) const {
        return Holds(typeid(Record), Identify(target, handler));
    }

    // Delivers one record at once.
    template <class Record>
    void OnNotify(const Record& record) {
        Deliver(typeid(Record), &record);
    }

    // Forgets every listener; the queue stays.
    void RemoveAll() { m_listeners.clear(); }

    bool m_limitQueueProcessing = false;
    float m_queueProcessTime = 0;

private:
    struct ListenerId {
        const Component* target;
        std::array<char, 16> handler;
        bool operator==(const ListenerId&) const = default;
    };
    struct EventDelegate {
        ListenerId id;
        Handle<Component> target;
        std::function<void(const void*)> call;
    };
    struct QueuedEvent {
        std::type_index type;
        std::shared_ptr<const void> record;
    };

    template <class Method>
    static ListenerId Identify(const Component* target, Method handler) {
        ListenerId id{target, {}};
        static_assert(sizeof handler <= sizeof id.handler);
        std::memcpy(id.handler.data(), &handler, sizeof handler);
        return id;
    }

    void Awake() override;
    void Update() override;
    UpdateOrder Order() const override { return UpdateOrder::Events; }

    bool QueueEventPrivate(std::type_index type, std::shared_ptr<const void> record);
    void AddListenerPrivate(std::type_index type, EventDelegate listener);
    void RemoveListenerPrivate(std::type_index type, const ListenerId& id);
    bool Holds(std::type_index type, const ListenerId& id) const;
    void Deliver(std::type_index type, const void* record);

    std::deque<QueuedEvent> m_queueEvent;
    std::unordered_map<std::type_index, std::vector<EventDelegate>> m_listeners;
};

}  // namespace mg
