#include "online/backend/CallJournal.h"

#include <nlohmann/json.hpp>

#include <list>
#include <map>

#include "core/events/CEventManager.h"
#include "core/events/CurrencyEvents.h"
#include "core/flow/CGameManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/CSaveLoad.h"
#include "core/player/GameInstance.h"
#include "engine/device/Secret.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "online/backend/BackendLogin.h"
#include "online/client/AnswerText.h"
#include "online/client/Call.h"
#include "wire/Codec.h"

namespace mg {
namespace {

using nlohmann::json;

constexpr float kRetrySeconds = 7;
constexpr std::size_t kNonceLength = 16;
constexpr std::string_view kSetAsideSuffix = ".set-aside";

// A save's place in the order of saves.
using SaveVersion = std::pair<int, int>;

SaveVersion LastCompletedSave() { return CSaveLoad::m_CompletedSave; }

std::filesystem::path JournalFile() { return Paths::Data() / CallJournal::m_FileName; }

// The shop's objects and screens take up player state only as the loading screen goes.
bool IsShopReady() {
    return BackendLogin::m_FinishedAllDataLoading && GameInstance::m_HasFinishHideLoadingScreen &&
           !GameInstance::m_IsGameRestarting;
}

// A lost answer, after which the server may or may not have carried the request out.
bool IsLost(const wire::Error& error) {
    using enum wire::ErrorCode;
    return error.code == NoConnection || error.code == Unavailable || error.code == UnreadableAnswer;
}

// Until the server's balance has been read, once it is wanted.
bool isBalanceReadDue = false;

// After an effect whose gems were not mirrored: whether the balance read at login held them cannot be known, but the
// server's balance now does. A read that fails is made again with the next requests asked again.
void ReadServerBalance() {
    isBalanceReadDue = false;
    Call(
        wire::GetReadOnlyData{BackendLogin::m_PlayerBackendID, {"GemAmount"}},
        [](const wire::PlayerData& held) {
            const auto gems = held.data.find("GemAmount");
            if (gems == held.data.end()) return;
            CPlayerData::m_GemAmount = ReadInt(gems->second);
            CEventManager::QueueEvent(CEventPlayer_SetGem(CPlayerData::m_GemAmount));
            CallJournal::OnServerBalanceRead();
        },
        [](const wire::Error& error) {
            BackendClient::LogError(error);
            isBalanceReadDue = true;
        });
}

}  // namespace

struct CallJournal::Entry {
    std::string id, call, path;
    // The request as sent, with its id.
    std::string request;
    PaidEffect effect;
    // The value of the answer, once there is one.
    std::optional<std::string> value;
    // The last completed save when the effect was applied; a later save holds it.
    std::optional<SaveVersion> appliedAfter;

    // Not written down: a later launch has read the server's balance, holds a state without the effect, and has no
    // asker.
    bool mirrorsGems = true;
    bool isInPlayerState = false;
    bool isAsked = false;
    std::function<void(const std::optional<std::string>&)> onAnswer;

    // Two requests are alike when they differ only in their ids.
    bool IsLike(std::string_view otherCall, const std::string& otherRequest, const PaidEffect& otherEffect) const {
        json mine = json::parse(request);
        mine.erase("requestId");
        return call == otherCall && mine == json::parse(otherRequest) && effect.kind == otherEffect.kind &&
               effect.args == otherEffect.args;
    }
};

namespace {

struct Journal {
    std::string player;
    std::string nonce;
    std::int64_t next = 0;
    // A list, so that an entry stays where it is while its answer is awaited.
    std::list<CallJournal::Entry> entries;
    bool isLoaded = false;
};

Journal& TheJournal() {
    static Journal journal;
    return journal;
}

std::map<std::string, EffectApplier>& Appliers() {
    static std::map<std::string, EffectApplier> appliers;
    return appliers;
}

std::map<std::string, DueCheck>& DueChecks() {
    static std::map<std::string, DueCheck> checks;
    return checks;
}

}  // namespace

void CallJournal::SetEffect(const std::string& kind, EffectApplier applier, DueCheck isDue) {
    Appliers()[kind] = std::move(applier);
    if (isDue) DueChecks()[kind] = std::move(isDue);
}

void CallJournal::OnServerBalanceRead() {
    for (Entry& entry : TheJournal().entries) entry.mirrorsGems = false;
}

std::size_t CallJournal::PendingCount() { return TheJournal().entries.size(); }

void CallJournal::Awake() {
    if (KeepFirstInstance()) Load();
}

void CallJournal::OnEnable() { CEventManager::AddListener(this, &CallJournal::OnFinishBackendDataLoading); }

void CallJournal::OnDisable() { CEventManager::RemoveListener(this, &CallJournal::OnFinishBackendDataLoading); }

void CallJournal::Send(std::string_view call, const std::string& path, const std::string& request, PaidEffect effect,
                       std::function<void(const std::optional<std::string>&)> onAnswer) {
    Journal& journal = TheJournal();
    Load();
    for (Entry& entry : journal.entries) {
        if (entry.value || !entry.IsLike(call, request, effect)) continue;
        entry.onAnswer = std::move(onAnswer);
        if (!entry.isAsked) Ask(entry);
        return;
    }
    if (journal.nonce.empty()) journal.nonce = NewSecret().substr(0, kNonceLength);
    json body = json::parse(request);
    const std::string id = fmt::format("{}-{}", journal.nonce, ++journal.next);
    body["requestId"] = id;
    Entry& entry = journal.entries.emplace_back(
        Entry{.id = id, .call = std::string(call), .path = path, .request = body.dump(), .effect = std::move(effect)});
    entry.onAnswer = std::move(onAnswer);
    journal.player = BackendLogin::m_PlayerBackendID;
    Write();
    Ask(entry);
}

void CallJournal::ApplyNow(const PaidEffect& effect, const PaidOutcome& outcome) {
    const auto applier = Appliers().find(effect.kind);
    if (applier == Appliers().end()) return Log::Error("Nothing applies the effect {}", effect.kind);
    applier->second(outcome, effect.args, true);
}

void CallJournal::Ask(Entry& entry) {
    entry.isAsked = true;
    BackendClient::Post(entry.call, entry.path, entry.request, [id = entry.id](const HttpResponse& response) {
        auto& entries = TheJournal().entries;
        const auto found = std::ranges::find(entries, id, &Entry::id);
        if (found == entries.end()) return;
        Entry& entry = *found;
        entry.isAsked = false;
        // Answered already, by an earlier request with this id.
        if (entry.value) return;
        const auto onAnswer = std::exchange(entry.onAnswer, nullptr);
        const auto answer = wire::DecodeAnswer<wire::FunctionResult>(response.status, response.body);
        if (const auto* error = std::get_if<wire::Error>(&answer)) {
            BackendClient::LogError(*error);
            // Refused, so nothing was done; otherwise it is asked again later.
            if (!IsLost(*error)) {
                entries.erase(found);
                Write();
            }
            if (onAnswer) onAnswer({});
            return;
        }
        const std::optional<std::string> value = std::get<wire::FunctionResult>(answer).Text();
        if (value) {
            entry.value = value;
            // While the scene restarts there is nothing to apply it to: that waits for the new shop.
            IsShopReady() && !Instance()->m_IsReplayDue ? Apply(entry) : Write();
        } else {
            entries.erase(found);
            Write();
        }
        if (onAnswer) onAnswer(value);
    });
}

// Asks again for every request whose answer is missing, but for a finish whose job has ended meanwhile.
void CallJournal::AskAgain() {
    auto& entries = TheJournal().entries;
    bool isAnyDropped = false;
    for (auto entry = entries.begin(); entry != entries.end();) {
        if (entry->value || entry->isAsked) {
            ++entry;
            continue;
        }
        const auto isDue = DueChecks().find(entry->effect.kind);
        const bool knowsJobs = IsShopReady() && !Instance()->m_IsReplayDue && CGameManager::HasHandedOutTimeAway();
        if (isDue == DueChecks().end() || (knowsJobs && isDue->second(entry->effect.args))) {
            Ask(*entry);
        } else if (knowsJobs) {
            // Had it reached the server, the gems went while the job ran; asked now, it would charge for nothing.
            Log::Message("The job that request {} pays for is over, so it is not asked for again", entry->id);
            entry = entries.erase(entry);
            isAnyDropped = true;
            continue;
        }
        ++entry;
    }
    if (!isAnyDropped) return;
    Write();
    // An earlier attempt may have been carried out after all.
    ReadServerBalance();
}

// The journal says the effect was applied before the effect is, so a kill between the two repeats it at the next
// launch rather than lose it.
void CallJournal::Apply(Entry& entry) {
    entry.appliedAfter = LastCompletedSave();
    entry.isInPlayerState = true;
    Write();
    const PaidOutcome outcome = ReadPaidOutcome(entry.call, *entry.value, entry.request);
    if (!outcome.approved) return;
    const auto applier = Appliers().find(entry.effect.kind);
    if (applier == Appliers().end()) return Log::Error("Nothing applies the effect {}", entry.effect.kind);
    Log::Message("Applying {} for request {}", entry.effect.kind, entry.id);
    applier->second(outcome, entry.effect.args, entry.mirrorsGems);
    if (!entry.mirrorsGems && outcome.gems != 0) ReadServerBalance();
}

bool CallJournal::ShouldEnd(const Entry& entry) {
    if (!entry.appliedAfter) return false;
    const PaidOutcome outcome = ReadPaidOutcome(entry.call, *entry.value, entry.request);
    return !outcome.approved || LastCompletedSave() > *entry.appliedAfter;
}

void CallJournal::EndSavedEntries() {
    const std::size_t ended = TheJournal().entries.remove_if([](const Entry& entry) { return ShouldEnd(entry); });
    if (ended > 0) Write();
}

void CallJournal::Update() {
    if (!BackendLogin::m_FinishedAllDataLoading) return;
    if (m_IsReplayDue && IsShopReady()) {
        m_IsReplayDue = false;
        Replay();
    }
    EndSavedEntries();
    m_RetryTimer += Time::Delta();
    if (m_RetryTimer < kRetrySeconds) return;
    m_RetryTimer = 0;
    if (!BackendLogin::PlayerLoginIsValid()) return;
    AskAgain();
    if (isBalanceReadDue) ReadServerBalance();
}

void CallJournal::OnFinishBackendDataLoading(const CBackendEvent_FinishBackendDataLoading&) {
    const Journal& journal = TheJournal();
    if (!journal.player.empty() && journal.player != BackendLogin::m_PlayerBackendID) {
        return SetAside("it belongs to another account");
    }
    m_IsReplayDue = true;
}

// The save in play is now the one that the cloud comparison chose. An effect that an earlier launch applied, and that
// this save lacks, is applied again; a request that was never answered is asked again. Player state outlives a scene
// restart, so what this launch applied stays as it is.
void CallJournal::Replay() {
    Journal& journal = TheJournal();
    EndSavedEntries();
    for (Entry& entry : journal.entries) {
        if (!entry.value || entry.isInPlayerState) continue;
        entry.mirrorsGems = false;
        Apply(entry);
    }
    if (BackendLogin::PlayerLoginIsValid()) AskAgain();
    Instance()->m_RetryTimer = 0;
}

void CallJournal::Load() {
    Journal& journal = TheJournal();
    if (std::exchange(journal.isLoaded, true) || Paths::Data().empty()) return;
    const auto text = Files::Read(JournalFile());
    if (!text) return;
    try {
        const json file = json::parse(*text);
        journal.player = file.at("player").get<std::string>();
        journal.nonce = file.at("nonce").get<std::string>();
        journal.next = file.at("next").get<std::int64_t>();
        for (const json& item : file.at("entries")) {
            Entry& entry = journal.entries.emplace_back(Entry{
                .id = item.at("id").get<std::string>(),
                .call = item.at("call").get<std::string>(),
                .path = item.at("path").get<std::string>(),
                .request = item.at("request").get<std::string>(),
                .effect = {item.at("effect").get<std::string>(), item.at("args").get<std::vector<int>>()},
            });
            if (item.contains("value")) entry.value = item["value"].get<std::string>();
            if (item.contains("appliedAfter")) entry.appliedAfter = item["appliedAfter"].get<SaveVersion>();
            entry.mirrorsGems = false;
            if (json::parse(entry.request).value("requestId", "") != entry.id || !entry.path.ends_with(entry.call)) {
                throw std::runtime_error("an entry does not match its request");
            }
        }
    } catch (const std::exception& error) {
        SetAside(error.what());
    }
}

void CallJournal::Write() {
    const Journal& journal = TheJournal();
    if (Paths::Data().empty()) return;
    if (journal.entries.empty()) {
        Files::Remove(JournalFile());
        return;
    }
    json entries = json::array();
    for (const Entry& entry : journal.entries) {
        json item = {{"id", entry.id},           {"call", entry.call},          {"path", entry.path},
                     {"request", entry.request}, {"effect", entry.effect.kind}, {"args", entry.effect.args}};
        if (entry.value) item["value"] = *entry.value;
        if (entry.appliedAfter) item["appliedAfter"] = *entry.appliedAfter;
        entries.push_back(std::move(item));
    }
    const json file = {
        {"player", journal.player}, {"nonce", journal.nonce}, {"next", journal.next}, {"entries", entries}};
    if (!Files::Replace(JournalFile(), file.dump(1))) Log::Error("The journal of spends could not be written");
}

void CallJournal::SetAside(std::string_view reason) {
    Journal& journal = TheJournal();
    const std::filesystem::path file = JournalFile(), aside = file.string() + std::string(kSetAsideSuffix);
    Log::Warning("The journal of spends was set aside as {}, untrusted, because {}", aside.filename().string(), reason);
    if (!Files::Copy(file, aside)) Log::Warning("The journal of spends could not be kept aside");
    Files::Remove(file);
    journal = Journal{.isLoaded = true};
}

}  // namespace mg
