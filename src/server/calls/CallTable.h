#pragma once

// Every call that the server answers, by path. A handler is a plain function from a request to its result, and its
// signature says the rest: one that takes `Call&` runs in a transaction with the player locked, and one that takes
// `const Call&` only reads.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "server/calls/Call.h"
#include "server/calls/Repeats.h"
#include "server/storage/Players.h"
#include "server/storage/Purchases.h"
#include "wire/Codec.h"

namespace mg::server {

enum class Login { Needed, NotNeeded };
// What a call that writes waits for before it is answered: its commit on the disk, or, for a step that a later call
// makes durable with its own commit, only its commit.
enum class Wait { ForDisk, ForCommit };

template <class Request>
concept Repeatable = std::same_as<decltype(Request::requestId), wire::RequestId>;

class CallTable {
public:
    using Handler = std::function<void(Call&)>;
    // Runs a handler on the database, for the caller.
    using Runner = std::function<void(Access, Login, Wait, const Handler&)>;
    // Carries out a purchase, priced from the content, in one statement for the caller; nothing where the database
    // cannot, and then it has changed nothing.
    using Buyer = std::function<std::optional<std::string>(const std::function<Purchase(const Economy&)>& price)>;
    // Runs work of one statement as a transaction of its own, not sent again after a lost connection; false where
    // the database cannot, and then the work has not run. The work is given the hash of the caller's session token.
    using Statement = std::function<bool(const std::function<void(Sql&, UtcTime now, const std::string& tokenHash)>&)>;
    struct Runners {
        Runner run;
        Buyer buy;
        Statement statement;
    };

    // Holds all the server's calls.
    CallTable();

    // Reads the request, runs its handler and returns the result as JSON. Throws Refusal.
    std::string Answer(const std::string& path, std::string_view body, const Runners& runners) const;

    template <class Result, class Context, class Request>
    void Add(Result (*handler)(Context&, const Request&), Login login = Login::Needed, Wait wait = Wait::ForDisk) {
        m_Entries[wire::PathOf<Request>()] = [=](std::string_view body, const Runners& runners) {
            const auto request = wire::Decode<Request>(body);
            std::string answer;
            runners.run(std::is_const_v<Context> ? Access::Read : Access::Write, login, wait, [&](Call& call) {
                const auto carryOut = [&] {
                    typename Request::Result result;
                    if constexpr (std::is_void_v<Result>) {
                        handler(call, request);
                    } else {
                        // A function's handler returns just the value, which the braces wrap.
                        result = {handler(call, request)};
                    }
                    return wire::Encode(result);
                };
                if constexpr (Repeatable<Request>) {
                    static_assert(!std::is_const_v<Context>, "A request that may be repeated changes something");
                    if (request.requestId) {
                        answer = AnswerOnce(call, Request::kName, *request.requestId, carryOut);
                        return;
                    }
                }
                answer = carryOut();
            });
            return answer;
        };
    }

    // A purchase is a price and its answers, worked out from the request alone, which the database may then carry out
    // without a handler.
    template <class Request>
    void AddPurchase(Purchase (*price)(const Economy&, const Request&)) {
        m_Entries[wire::PathOf<Request>()] = [=](std::string_view body, const Runners& runners) {
            const auto request = wire::Decode<Request>(body);
            wire::RequestId requestId;
            if constexpr (Repeatable<Request>) requestId = request.requestId;
            const auto priced = [&](const Economy& economy) {
                if (requestId) RequireRequestId(*requestId);
                Purchase purchase = price(economy, request);
                purchase.call = Request::kName;
                purchase.requestId = requestId;
                return purchase;
            };
            if (auto answer = runners.buy(priced)) return std::move(*answer);
            std::string answer;
            runners.run(Access::Write, Login::Needed, Wait::ForDisk, [&](Call& call) {
                const Purchase purchase = priced(call.economy);
                const auto carryOut = [&] { return Buy(call.player, purchase); };
                answer = requestId ? AnswerOnce(call, Request::kName, *requestId, carryOut) : carryOut();
            });
            return answer;
        };
    }

    // The same as Add, but tried first as one statement, which gives nothing when the handler must run instead; it
    // must then have changed nothing.
    template <class Result, class Request>
    void Add(Result (*handler)(Call&, const Request&), Login login,
             std::optional<Result> (*statement)(Sql&, UtcTime now, const Request&)) {
        AddWithStatement(handler, login, Wait::ForDisk,
                         [=](Sql& sql, UtcTime now, const std::string&, const Request& request) {
                             return Encoded<Request>(statement(sql, now, request));
                         });
    }

    // The same for a call of a logged-in player, whose statement finds the player by the hash of the session token.
    // It gives nothing, or false, for a caller who is not logged in, and the handler then says so.
    template <class Result, class Request>
    void Add(Result (*handler)(Call&, const Request&),
             std::optional<Result> (*statement)(Sql&, UtcTime now, const std::string& tokenHash, const Request&),
             Wait wait = Wait::ForDisk) {
        AddWithStatement(handler, Login::Needed, wait,
                         [=](Sql& sql, UtcTime now, const std::string& tokenHash, const Request& request) {
                             return Encoded<Request>(statement(sql, now, tokenHash, request));
                         });
    }
    template <class Request>
    void Add(void (*handler)(Call&, const Request&),
             bool (*statement)(Sql&, UtcTime now, const std::string& tokenHash, const Request&)) {
        AddWithStatement(handler, Login::Needed, Wait::ForDisk,
                         [=](Sql& sql, UtcTime now, const std::string& tokenHash, const Request& request) {
                             return statement(sql, now, tokenHash, request)
                                        ? std::optional(wire::Encode(typename Request::Result{}))
                                        : std::nullopt;
                         });
    }

private:
    template <class Request, class Result>
    static std::optional<std::string> Encoded(std::optional<Result> result) {
        if (!result) return std::nullopt;
        return wire::Encode(typename Request::Result{std::move(*result)});
    }

    // `statement` gives the encoded answer, or nothing when the handler must run instead.
    template <class Result, class Request, class Statement>
    void AddWithStatement(Result (*handler)(Call&, const Request&), Login login, Wait wait, Statement statement) {
        Add(handler, login, wait);
        auto withHandler = std::move(m_Entries[wire::PathOf<Request>()]);
        m_Entries[wire::PathOf<Request>()] = [=](std::string_view body, const Runners& runners) {
            const auto request = wire::Decode<Request>(body);
            std::optional<std::string> answer;
            const auto work = [&](Sql& sql, UtcTime now, const std::string& tokenHash) {
                answer = statement(sql, now, tokenHash, request);
            };
            if (runners.statement(work) && answer) return std::move(*answer);
            return withHandler(body, runners);
        };
    }

    std::map<std::string, std::function<std::string(std::string_view body, const Runners&)>> m_Entries;
};

void AddLoginCalls(CallTable& table);
void AddAccountCalls(CallTable& table);
void AddPlayerDataCalls(CallTable& table);
void AddTimeCalls(CallTable& table);
void AddSpendCalls(CallTable& table);
void AddRewardCalls(CallTable& table);
void AddBoostCalls(CallTable& table);
void AddLeaderboardCalls(CallTable& table);
void AddFileCalls(CallTable& table);
void AddFriendCalls(CallTable& table);
void AddSharedGroupCalls(CallTable& table);
void AddEntityGroupCalls(CallTable& table);

}  // namespace mg::server
