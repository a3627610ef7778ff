/*
 * Queues records, runs a frame and compares the letters that the listeners have appended to the
 * shared string. Deliver hands that string out and empties it, so a later check doesn't see
 * earlier letters.
 */
#include <gtest/gtest.h>

#include "core/events/CEventManager.h"
#include "engine/Engine.h"

namespace mg {
namespace {

struct Ping : CEvent {
    char letter;
};
struct Pong : CEvent {};

std::string heard;

struct Listener : Component {
    void OnPing(const Ping& ping) {
        heard += ping.letter;
        // Queued in the middle of a delivery, Pong lands behind the 'b' already waiting, yet
        // within the same frame: "ab!".
        if (ping.letter == 'a') CEventManager::QueueEvent(Pong{});
        if (other) CEventManager::RemoveListeners(other);
    }
    void OnPong(const Pong&) { heard += '!'; }
    Listener* other = nullptr;
};

Listener& NewListener() {
    auto& listener = Scene::Root().Spawn<Listener>("Listener");
    CEventManager::AddListener(&listener, &Listener::OnPing);
    return listener;
}

std::string Deliver(std::string_view letters) {
    for (const char letter : letters) CEventManager::QueueEvent(Ping{{}, letter});
    Engine::Step(0.02f);
    return std::exchange(heard, "");
}

TEST(CEventManagerTest, DeliversInOrderWithCascadesAndDiscardsWhatNobodyAwaited) {
    CEventManager::QueueEvent(Ping{{}, 'x'});
    Listener& listener = NewListener();
    // NewListener has registered this method already. The repeat must not double the letters.
    CEventManager::AddListener(&listener, &Listener::OnPing);
    CEventManager::AddListener(&listener, &Listener::OnPong);
    EXPECT_EQ(Deliver("ab"), "ab!");
    CEventManager::RemoveListener(&listener, &Listener::OnPing);
    EXPECT_EQ(Deliver("c"), "");
}

TEST(CEventManagerTest, AListenerRemovedDuringADeliveryStillGetsThatRecord) {
    Listener& first = NewListener();
    // Both hear 'b', although the first removes the second while it is being delivered. Only the
    // first hears 'c', hence "bbc".
    first.other = &NewListener();
    EXPECT_EQ(Deliver("bc"), "bbc");
}

TEST(CEventManagerTest, OutlivesAReloadAndForgetsDestroyedListeners) {
    Scene::Define("Test", [](Node& root) { root.Spawn<CEventManager>("Bus"); });
    Scene::LoadNow("Test");
    NewListener().GetNode().KeepAcrossScenes();
    NewListener();
    Scene::LoadNow("Test");
    EXPECT_EQ(Scene::FindAll<CEventManager>().size(), 1u);
    EXPECT_EQ(Deliver("b"), "b");
}

TEST(CEventManagerTest, ABudgetOfNothingDeliversOneRecordAFrame) {
    NewListener();
    CEventManager::Instance()->m_limitQueueProcessing = true;
    EXPECT_EQ(Deliver("bc"), "b");
    // Nothing new is queued here; 'c' was left over from the frame before.
    EXPECT_EQ(Deliver(""), "c");
}

}  // namespace
}  // namespace mg
