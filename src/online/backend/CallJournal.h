#pragma once

// The spends and rewards that were asked of the server and whose effect is not yet in a completed save. Each is written
// to the data folder before it is sent, with a request id that the server remembers. When its answer is lost, it is
// asked again with the same id: every few seconds while the server can be reached, and at the next launch once the
// loading gate has opened, after the cloud comparison. Its effect is applied here, exactly once, whether or not the
// screen that asked is still there; the screen then only shows it. The entry ends once a save holds the effect.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/BackendEvents.h"
#include "core/events/CSingleton.h"

namespace mg {

// What the server's answer to a spend or a reward comes to.
struct PaidOutcome {
    bool approved = false;
    // Moved by the server: negative for a spend.
    int gems = 0;
    // Coins or the pack type, for a shop tile.
    int goods = 0;
};

// What a spend or a reward brings to the shop, told in numbers so that it can be applied after a relaunch. `kind` names
// one of the appliers that the shop's layers register.
struct PaidEffect {
    std::string kind;
    std::vector<int> args;
};

// Applies an approved effect. Gems are mirrored in player state only when `mirrorsGems` is set. It is not once the
// server's balance has been read since the request was made; the journal then reads the balance again instead.
using EffectApplier = std::function<void(const PaidOutcome&, const std::vector<int>& args, bool mirrorsGems)>;

// Whether a finish that was paid for is still worth its price: its job has not ended by itself in the meantime. Known
// only once the shop stands.
using DueCheck = std::function<bool(const std::vector<int>& args)>;

// Reads an answer's value for a call, given the request it answers. Defined with the calls themselves.
PaidOutcome ReadPaidOutcome(std::string_view call, const std::string& value, const std::string& request);

class CallJournal : public CSingleton<CallJournal> {
public:
    static constexpr std::string_view m_FileName = "pending-spends.json";

    // `isDue`, for a finish, is asked before a request whose answer is missing is asked for again.
    static void SetEffect(const std::string& kind, EffectApplier applier, DueCheck isDue = {});
    // The held data has just replaced the local gem balance with the server's.
    static void OnServerBalanceRead();
    // Writes the request down and sends it with a request id. `onAnswer` follows the effect, and gets the value's text,
    // or nothing when the call failed or was refused. A request like one whose answer is still missing is not made
    // again: that one is asked again instead, so a second press cannot pay twice.
    static void Send(std::string_view call, const std::string& path, const std::string& request, PaidEffect effect,
                     std::function<void(const std::optional<std::string>&)> onAnswer);
    // For a spend that needs no server: the effect, at once.
    static void ApplyNow(const PaidEffect& effect, const PaidOutcome& outcome);
    static std::size_t PendingCount();

    // One request, as the journal keeps it.
    struct Entry;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnFinishBackendDataLoading(const CBackendEvent_FinishBackendDataLoading&);

    static void Load();
    static void Write();
    static void SetAside(std::string_view reason);
    static void Ask(Entry& entry);
    static void AskAgain();
    static void Apply(Entry& entry);
    static void EndSavedEntries();
    static void Replay();
    static bool ShouldEnd(const Entry& entry);

    float m_RetryTimer = 0;
    bool m_IsReplayDue = false;
};

}  // namespace mg
