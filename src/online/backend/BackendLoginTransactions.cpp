// The spends and rewards that the server validates.

#include "core/events/CEventManager.h"
#include "core/player/CPlayerData.h"
#include "online/backend/BackendLogin.h"
#include "online/backend/CallJournal.h"
#include "online/backend/UpdatingServerScreen.h"
#include "online/client/AnswerText.h"
#include "online/client/Call.h"
#include "wire/Functions.h"

namespace mg {
namespace {

using GemPurchase = CBackendEvent_ValidateGemPurchaseCallback;

// During the tutorial, a spend below this is on the house.
constexpr int kCheapestTutorialSpend = 5;
// The wait lets Server_ValidateGemPurchase return before its caller is answered, as with an answer
// from the server.
constexpr float kTutorialConfirmDelay = 0.01f;

// `probes` tests the connection before the session is checked; `showsOverlay` keeps the updating
// screen open from the send until the answer.
struct Manner {
    bool probes = false;
    bool showsOverlay = false;
};
constexpr Manner kProbeAndOverlay{true, true}, kOverlay{false, true}, kProbe{true, false}, kQuiet{};

// Sends a function and gives its caller one answer: what `read` makes of the value, or else `failure`. A call with an
// effect goes through the journal, which applies the effect before the caller hears of it.
template <class Request, class Record, class Read>
void Transact(const Request& request, Manner manner, Answer<Record> answer, Record failure, Read read,
              std::optional<PaidEffect> effect = {}) {
    // Comes before the session check, so the connection is tested even when the call then fails
    // for want of a session.
    if (manner.probes) BackendLogin::TestConnectionValid();
    if (!BackendLogin::PlayerLoginIsValid()) {
        // The failure is delivered through After, not from inside this call, so the caller has
        // returned before its answer runs. The effect is neither journaled nor applied on this
        // path.
        BackendLogin::Instance()->After(0, [answer, failure] { answer(failure); });
        return;
    }
    // Opened only once the session is known to be valid, because `finish` is what closes it and
    // the early return above does not go through `finish`.
    if (manner.showsOverlay) UpdatingServerScreen::OpenScreen();
    // Everything is captured by copy, since the answer comes after this function's arguments are
    // gone. An empty `text` stands for both an error and an answer without a value, and gives the
    // caller `failure`.
    const auto finish = [=](const std::optional<std::string>& text) {
        if (manner.showsOverlay) UpdatingServerScreen::CloseScreen();
        answer(text ? read(*text) : failure);
    };
    if (effect) {
        // The name and the encoded request go along because ReadPaidOutcome judges an answer by
        // the call's name and, for a gem purchase, decodes the cost from the request.
        return CallJournal::Send(Request::kName, wire::PathOf<Request>(), wire::Encode(request), std::move(*effect),
                                 finish);
    }
    Call(
        request, [finish](const wire::FunctionResult& result) { finish(result.Text()); },
        [finish](const wire::Error& error) {
            BackendClient::LogError(error);
            finish({});
        });
}

// For the records that say whether the server answered, and how many gems it granted.
template <class Request, class Record>
void ClaimGems(const Request& request, Manner manner, PaidEffect effect, Answer<Record> answer) {
    // The first field tells whether the server answered, not whether it gave anything: a grant of
    // nothing is (true, 0), a failed call (false, 0).
    Transact(
        request, manner, answer, Record(false, 0), [](const std::string& text) { return Record(true, ReadInt(text)); },
        std::move(effect));
}

template <class Request>
void ClaimGift(PaidEffect effect, Answer<GemPurchase> answer) {
    // Any answer with a value counts as approved. The third field of the record here holds the
    // gems granted, whereas in Server_ValidateGemPurchase it holds the gems spent.
    Transact(
        Request{}, kProbeAndOverlay, answer, GemPurchase(false, false, 0),
        [](const std::string& text) { return GemPurchase(true, true, ReadInt(text)); }, std::move(effect));
}

// "cost_goods"; none when the second part is missing or no number.
std::optional<std::pair<int, int>> ReadPurchase(const std::string& text) {
    const auto parts = Split(text, '_');
    // Writing the number back and comparing shows whether the text was a plain number: "30_5"
    // gives 30 and 5, while "30_", "30_x" and "30_05" give none. Without this, unreadable goods
    // could pass for 0, which is a valid pack.
    if (parts.size() < 2 || std::to_string(ReadInt(parts[1])) != parts[1]) return {};
    return std::pair(ReadInt(parts[0]), ReadInt(parts[1]));
}

// A spend refused for want of gems means that the server holds fewer than the game shows, so the game asks.
void ShowServerBalance() {
    // Asks for the one value and leaves CPlayerData to the handlers of the event. The journal is
    // told as well, just as after the full read in ApplyReadOnlyData.
    Call(wire::GetReadOnlyData{BackendLogin::m_PlayerBackendID, {"GemAmount"}}, [](const wire::PlayerData& held) {
        const auto found = held.data.find("GemAmount");
        if (found == held.data.end()) return;
        CEventManager::QueueEvent(CEventPlayer_SetGem(Clamp(ReadInt(found->second), 0, CPlayerData::kMaxGems)));
        CallJournal::OnServerBalanceRead();
    });
}

// The effect and the answer are taken by value, because the routine resumes after its caller's
// arguments have gone.
Routine DelayConfirmTutorialGemPurchase(PaidEffect effect, Answer<GemPurchase> answer) {
    co_await Seconds(kTutorialConfirmDelay);
    // The effect comes before the answer, in the same order as for calls that go through the
    // journal. The record then reports a cost of 0.
    CallJournal::ApplyNow(effect, {.approved = true});
    answer(GemPurchase(true, true, 0));
}

// The gems that a shop tile's answer says were taken, and its goods; none when it was refused.
std::optional<PaidOutcome> ReadTile(const std::string& text, int leastGoods) {
    const auto purchase = ReadPurchase(text);
    // `leastGoods` separates a refusal from a valid purchase: 1 for gold, where 0 means nothing
    // was bought, and 0 for packs. An answer of "100_2" becomes -100 gems and 2 goods.
    if (!purchase || purchase->second < leastGoods) return {};
    return PaidOutcome{.approved = true, .gems = -purchase->first, .goods = purchase->second};
}

}  // namespace

// Gems in the outcome are signed: negative for a spend, positive for a grant. A call that has no
// branch here is read as a reward, so a new kind of spend sent with an effect needs its own
// branch, or its answer would be taken for gems granted.
PaidOutcome ReadPaidOutcome(std::string_view call, const std::string& value, const std::string& request) {
    if (call == wire::ValidateGemPurchase::kName) {
        // The answer says no more than yes or no, so the amount comes from the request: a cost of
        // 30 gives -30.
        return {.approved = value == "True", .gems = -wire::Decode<wire::ValidateGemPurchase>(request).cost};
    }
    // The two tiles differ in the least goods they accept: "50_0" is a refusal for gold but buys
    // pack 0 for 50 gems in the line below.
    if (call == wire::ValidateShopGoldPurchase::kName) return ReadTile(value, 1).value_or(PaidOutcome{});
    if (call == wire::ValidateShopPackPurchase::kName) return ReadTile(value, 0).value_or(PaidOutcome{});
    // A reward is whatever the server granted, even nothing.
    return {.approved = true, .gems = ReadInt(value)};
}

void BackendLogin::Server_ValidateGemPurchase(int gemCost, PaidEffect effect, Answer<GemPurchase> answer) {
    // Spends of up to 4 gems during the tutorial are settled locally and not sent for validation.
    // Without a session this branch is skipped, and Transact answers with the failure.
    if (PlayerLoginIsValid() && !CPlayerData::m_HasFinishedTutorial && gemCost < kCheapestTutorialSpend) {
        TestConnectionValid();
        Instance()->StartRoutine(DelayConfirmTutorialGemPurchase(std::move(effect), answer));
        return;
    }
    Transact(
        wire::ValidateGemPurchase{gemCost}, kProbeAndOverlay, answer, GemPurchase(false, false, 0),
        [gemCost](const std::string& text) {
            const bool approved = text == "True";
            // Asked for only when the server has answered and refused. A call that failed says
            // nothing about the balance and leaves the shown gems alone.
            if (!approved) ShowServerBalance();
            return GemPurchase(true, approved, gemCost);
        },
        std::move(effect));
}

void BackendLogin::Server_ValidateShopGoldPurchase(int IAPIndex, PaidEffect effect,
                                                   Answer<CBackendEvent_ValidateShopGoldPurchaseCallback> answer) {
    using Record = CBackendEvent_ValidateShopGoldPurchaseCallback;
    Transact(
        wire::ValidateShopGoldPurchase{std::to_string(IAPIndex)}, kProbeAndOverlay, answer, Record(false, false, 0, 0),
        [](const std::string& text) {
            // A refusal and an unreadable answer both become goods of 0. This limit has to match
            // the 1 that ReadPaidOutcome passes to ReadTile, or the caller would be told something
            // other than what the journal applied.
            const auto [gemCost, goldGet] = ReadPurchase(text).value_or(std::pair(0, 0));
            if (goldGet <= 0) ShowServerBalance();
            return goldGet > 0 ? Record(true, true, gemCost, goldGet) : Record(true, false, 0, 0);
        },
        std::move(effect));
}

void BackendLogin::Server_ValidateShopPackPurchase(int IAPIndex, PaidEffect effect,
                                                   Answer<CBackendEvent_ValidateShopPackPurchaseCallback> answer) {
    using Record = CBackendEvent_ValidateShopPackPurchaseCallback;
    Transact(
        wire::ValidateShopPackPurchase{std::to_string(IAPIndex)}, kProbeAndOverlay, answer, Record(false, false, 0, -1),
        [](const std::string& text) {
            // The fallback is -1 because 0 is a valid pack: "50_0" reports pack 0 for 50 gems,
            // while "50_x" reports a refusal with pack -1.
            const auto [gemCost, packGet] = ReadPurchase(text).value_or(std::pair(0, -1));
            if (packGet < 0) ShowServerBalance();
            return packGet >= 0 ? Record(true, true, gemCost, packGet) : Record(true, false, 0, -1);
        },
        std::move(effect));
}

void BackendLogin::Server_ValidateGoldPurchase(int goldCost,
                                               Answer<CBackendEvent_ValidateGoldPurchaseCallback> answer) {
    using Record = CBackendEvent_ValidateGoldPurchaseCallback;
    // Sent without an effect, so it bypasses the journal and the caller has to act on the record.
    // An answered call carries the cost even when it was refused.
    Transact(wire::ValidateGoldPurchase{goldCost}, kProbe, answer, Record(false, false, 0),
             [goldCost](const std::string& text) { return Record(true, text == "True", goldCost); });
}

void BackendLogin::Server_ClaimEarlySupporterReward(PaidEffect effect, Answer<GemPurchase> answer) {
    ClaimGift<wire::ClaimEarlySupporterReward>(std::move(effect), answer);
}

void BackendLogin::Server_FinishWatchGemAd(PaidEffect effect, Answer<GemPurchase> answer) {
    ClaimGift<wire::FinishWatchGemAd>(std::move(effect), answer);
}

void BackendLogin::Server_RateGame(bool isRateGame, PaidEffect effect,
                                   Answer<CBackendEvent_ServerRateGameCallback> answer) {
    ClaimGems(wire::RateGame{isRateGame}, kOverlay, std::move(effect), answer);
}

void BackendLogin::Server_ClaimDailyReward(bool isWatchAd, PaidEffect effect,
                                           Answer<CBackendEvent_ServerClaimDailyRewardCallback> answer) {
    ClaimGems(wire::ClaimDailyReward{isWatchAd}, kOverlay, std::move(effect), answer);
}

void BackendLogin::Server_ValidateQuestCompleted(int gemRewardCount, PaidEffect effect,
                                                 Answer<CBackendEvent_ServerQuestCompleteCallback> answer) {
    ClaimGems(wire::ValidateQuestCompleted2{gemRewardCount}, kOverlay, std::move(effect), answer);
}

void BackendLogin::Server_ValidateMonthlyReward(int ranking, int version, PaidEffect effect,
                                                Answer<CBackendEvent_ValidateMonthlyRewardCallback> answer) {
    // Unlike the other gem claims, this one tests the connection first and runs without the
    // updating screen.
    ClaimGems(wire::ValidateMonthlyReward{ranking, 0, version}, kProbe, std::move(effect), answer);
}

void BackendLogin::Server_AddMagicItemCount(EMagicItem magicItem, int amount,
                                            Answer<CBackendEvent_ServerAddMagicItemCallback> answer) {
    using Record = CBackendEvent_ServerAddMagicItemCallback;
    // The item and the amount asked for are in the failure record too, so the caller can tell
    // which request it belongs to. No effect is passed, so the journal takes no part.
    Transact(wire::AddMagicItemCount{Ordinal(magicItem), amount}, kOverlay, answer, Record(false, 0, amount, magicItem),
             [=](const std::string& text) { return Record(true, ReadInt(text), amount, magicItem); });
}

void BackendLogin::Server_ActivateMagicItem(EMagicItem magicItem,
                                            Answer<CBackendEvent_ServerActivateMagicItemCallback> answer) {
    using Record = CBackendEvent_ServerActivateMagicItemCallback;
    // The value is read as a float, unlike the counts elsewhere, and a failure reports 0 along
    // with the item.
    Transact(wire::ActivateMagicItem{Ordinal(magicItem)}, kOverlay, answer, Record(false, 0, magicItem),
             [magicItem](const std::string& text) { return Record(true, ReadFloat(text), magicItem); });
}

void BackendLogin::Server_DiscordJoin(Answer<CBackendEvent_Server_DiscordJoinCallback> answer) {
    using Record = CBackendEvent_Server_DiscordJoinCallback;
    // The record has a single flag, so the caller cannot tell a failed call from an answer other
    // than 1: both arrive as false.
    Transact(wire::DiscordJoin{}, kQuiet, answer, Record(false),
             [](const std::string& text) { return Record(ReadInt(text) == 1); });
}

void BackendLogin::Server_AddMegablastCount() {
    // No handlers are given, so the caller learns nothing of the result, and without a session the
    // count is not sent at all.
    if (PlayerLoginIsValid()) Call(wire::AddMegablastCount{});
}

// True withdraws a deletion and false requests one. ApplyReadOnlyData passes true when a login
// finds a deletion pending.
void BackendLogin::Server_MarkDeletion(bool bCancelDelete) {
    if (!PlayerLoginIsValid()) return;
    UpdatingServerScreen::OpenScreen();
    Call(
        wire::MarkDeletion{bCancelDelete},
        [bCancelDelete](const wire::FunctionResult&) {
            UpdatingServerScreen::CloseScreen();
            CEventManager::QueueEvent(CBackendEvent_Server_DeleteAccountCallback(bCancelDelete));
            // Changed only after the server has answered. On an error the flag keeps its old value
            // and no event is queued, though the updating screen is closed either way.
            CPlayerData::m_IsDeletingAccount = !bCancelDelete;
        },
        [](const wire::Error& error) {
            UpdatingServerScreen::CloseScreen();
            BackendClient::LogError(error);
        });
}

}  // namespace mg
