#include "server/storage/Purchases.h"

#include "server/Refusal.h"
#include "server/storage/Outcomes.h"

namespace mg::server {
namespace {

bool CanPay(const Purchase& purchase, std::int64_t gems, std::int64_t coins) {
    return purchase.offered && purchase.gems <= gems && purchase.coins <= coins;
}

// The usual spend, paid: the charge on the player of a live session who can pay, and the answer kept for the request
// id. The insert takes its row from the charge, so the player is locked before the answer is stored, and the balance
// is checked again on the player as another spend that held it has left it. It changes no row when it charges
// nothing, for a refusal or a lost login, and the database refuses it whole when the id is taken; the statement below
// then tells which. Only a repeat needs that statement's lock before the insert and its check for a taken id, which
// cost every spend a fifth or more of its work in the database.
constexpr std::string_view kChargeAndKeep = R"(
    WITH charged AS (
        UPDATE players SET
            gems = gems - CAST(? AS BIGINT),
            coins = LEAST(coins - CAST(? AS BIGINT) + CAST(? AS BIGINT), CAST(? AS BIGINT)),
            total_coins = LEAST(total_coins + CAST(? AS BIGINT), CAST(? AS BIGINT))
        WHERE id = (SELECT player_id FROM sessions WHERE token_hash = ? AND expires_at > CAST(? AS BIGINT))
            AND gems >= CAST(? AS BIGINT) AND coins >= CAST(? AS BIGINT)
        RETURNING id)
    INSERT INTO call_outcomes (player_id, request_id, call, answer, made_at)
    SELECT id, ?, ?, ?, CAST(? AS BIGINT) FROM charged)";

// A spend that the statement above did not pay: the player of the session, locked, and whether it can pay; the answer
// stored for the request id, unless the id is taken; and the charge, which waits for that answer. When the id is
// taken, by an earlier request or by one with the same id that committed while this waited for the player, the insert
// does nothing and nothing is charged: the answer kept for the id is then read by a statement of its own, which sees
// every commit before it. A repeat is rare, and reading the kept answer in this statement would cost every spend a
// join. No row at all means no live session.
constexpr std::string_view kBuy = R"(
    WITH caller AS (
        SELECT players.id,
            CAST(? AS INTEGER) = 1 AND gems >= CAST(? AS BIGINT) AND coins >= CAST(? AS BIGINT) AS can_pay
        FROM sessions JOIN players ON players.id = sessions.player_id
        WHERE sessions.token_hash = ? AND sessions.expires_at > CAST(? AS BIGINT)
        FOR UPDATE OF players),
    kept AS (
        INSERT INTO call_outcomes (player_id, request_id, call, answer, made_at)
        SELECT id, ?, ?, CASE WHEN can_pay THEN ? ELSE ? END, CAST(? AS BIGINT) FROM caller
        ON CONFLICT (player_id, request_id) DO NOTHING
        RETURNING player_id),
    charged AS (
        UPDATE players SET
            gems = gems - CAST(? AS BIGINT),
            coins = LEAST(coins - CAST(? AS BIGINT) + CAST(? AS BIGINT), CAST(? AS BIGINT)),
            total_coins = LEAST(total_coins + CAST(? AS BIGINT), CAST(? AS BIGINT))
        FROM kept WHERE players.id = kept.player_id AND (SELECT can_pay FROM caller)
        RETURNING players.id)
    SELECT CAST(EXISTS (SELECT FROM kept) AS INTEGER), CAST(EXISTS (SELECT FROM charged) AS INTEGER), id FROM caller)";

// Without a request id there is no answer to keep: the charge alone, on the player of a live session who can pay. It
// changes no row when there is nothing to charge, and then the caller finds out why.
constexpr std::string_view kCharge = R"(
    UPDATE players SET
        gems = gems - CAST(? AS BIGINT),
        coins = LEAST(coins - CAST(? AS BIGINT) + CAST(? AS BIGINT), CAST(? AS BIGINT)),
        total_coins = LEAST(total_coins + CAST(? AS BIGINT), CAST(? AS BIGINT))
    WHERE id = (SELECT player_id FROM sessions WHERE token_hash = ? AND expires_at > CAST(? AS BIGINT))
        AND CAST(? AS INTEGER) = 1 AND gems >= CAST(? AS BIGINT) AND coins >= CAST(? AS BIGINT))";

std::string ChargeWithoutRequestId(Sql& sql, const std::string& tokenHash, UtcTime now, const Purchase& purchase) {
    const bool isCharged = sql.Run(kCharge, {purchase.gems, purchase.coins, purchase.coinsGained, kMaxCount,
                                             purchase.coinsGained, kMaxCount, tokenHash, Stamp(now),
                                             purchase.offered ? 1 : 0, purchase.gems, purchase.coins}) == 1;
    if (isCharged) return purchase.paid;
    const bool isLoggedIn =
        sql.Number("SELECT 1 FROM sessions WHERE token_hash = ? AND expires_at > ?", {tokenHash, Stamp(now)}) == 1;
    Require(isLoggedIn, ErrorCode::NotLoggedIn, "Not logged in");
    return purchase.refused;
}

// True when it has charged the player and kept the answer; false when it has changed nothing.
bool ChargeAndKeepAnswer(Sql& sql, const std::string& tokenHash, UtcTime now, const Purchase& purchase) {
    if (!purchase.offered) return false;
    try {
        return sql.Run(kChargeAndKeep,
                       {purchase.gems, purchase.coins, purchase.coinsGained, kMaxCount, purchase.coinsGained, kMaxCount,
                        tokenHash, Stamp(now), purchase.gems, purchase.coins, *purchase.requestId, purchase.call,
                        purchase.paid, Stamp(now)}) == 1;
    } catch (const DuplicateKey&) {
        return false;
    }
}

}  // namespace

std::string Buy(Player& player, const Purchase& purchase) {
    if (!CanPay(purchase, player.gems, player.coins)) return purchase.refused;
    player.gems -= purchase.gems;
    player.coins = std::min(player.coins - purchase.coins + purchase.coinsGained, kMaxCount);
    player.totalCoins = std::min(player.totalCoins + purchase.coinsGained, kMaxCount);
    return purchase.paid;
}

std::optional<std::string> BuyInOneStatement(Sql& sql, const std::string& tokenHash, UtcTime now,
                                             const Purchase& purchase) {
    if (!purchase.requestId) return ChargeWithoutRequestId(sql, tokenHash, now, purchase);
    if (ChargeAndKeepAnswer(sql, tokenHash, now, purchase)) return purchase.paid;
    const std::string& requestId = *purchase.requestId;
    const auto rows = sql.Rows(3, kBuy,
                               {purchase.offered ? 1 : 0, purchase.gems, purchase.coins, tokenHash, Stamp(now),
                                requestId, purchase.call, purchase.paid, purchase.refused, Stamp(now), purchase.gems,
                                purchase.coins, purchase.coinsGained, kMaxCount, purchase.coinsGained, kMaxCount});
    Require(!rows.empty(), ErrorCode::NotLoggedIn, "Not logged in");
    const Row& row = rows.front();
    if (row[0].Number() == 1) return row[1].Number() == 1 ? purchase.paid : purchase.refused;
    const auto earlier = LoadOutcome(sql, row[2].Text(), requestId);
    if (!earlier) return std::nullopt;
    Require(earlier->call == purchase.call, ErrorCode::InvalidRequest, "That request id belongs to another call");
    return earlier->answer;
}

}  // namespace mg::server
