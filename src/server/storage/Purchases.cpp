#include "server/storage/Purchases.h"

#include "server/Refusal.h"

namespace mg::server {
namespace {

bool CanPay(const Purchase& purchase, std::int64_t gems, std::int64_t coins) {
    return purchase.offered && purchase.gems <= gems && purchase.coins <= coins;
}

// The player, locked; the earlier answer to the request id, if one was committed before the statement began; the
// answer stored for the id, unless the id is taken; and the charge, which waits for that answer.
// A request with the same id that commits while this waits for the player makes the insert do nothing, and is not
// seen by the rest of the statement: then nothing is charged and the caller asks again.
constexpr std::string_view kBuy = R"(
    WITH caller AS (
        SELECT id, gems, coins FROM players
        WHERE id = (SELECT player_id FROM sessions WHERE token_hash = ? AND expires_at > CAST(? AS BIGINT))
        FOR UPDATE),
    payable AS (
        SELECT id FROM caller
        WHERE CAST(? AS INTEGER) = 1 AND gems >= CAST(? AS BIGINT) AND coins >= CAST(? AS BIGINT)),
    earlier AS (
        SELECT call, answer FROM call_outcomes
        WHERE player_id = (SELECT id FROM caller) AND request_id = ?),
    kept AS (
        INSERT INTO call_outcomes (player_id, request_id, call, answer, made_at)
        SELECT id, ?, ?, CASE WHEN EXISTS (SELECT 1 FROM payable) THEN ? ELSE ? END, CAST(? AS BIGINT) FROM caller
        ON CONFLICT (player_id, request_id) DO NOTHING
        RETURNING player_id),
    charged AS (
        UPDATE players SET
            gems = gems - CAST(? AS BIGINT),
            coins = LEAST(coins - CAST(? AS BIGINT) + CAST(? AS BIGINT), CAST(? AS BIGINT)),
            total_coins = LEAST(total_coins + CAST(? AS BIGINT), CAST(? AS BIGINT))
        WHERE id = (SELECT id FROM payable) AND EXISTS (SELECT 1 FROM kept)
        RETURNING id)
    SELECT (SELECT count(*) FROM caller), (SELECT count(*) FROM kept), (SELECT count(*) FROM charged),
        COALESCE((SELECT call FROM earlier), ''), COALESCE((SELECT answer FROM earlier), ''))";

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
    const std::string& requestId = *purchase.requestId;
    const auto rows =
        sql.Rows(5, kBuy,
                 {tokenHash, Stamp(now), purchase.offered ? 1 : 0, purchase.gems, purchase.coins, requestId, requestId,
                  purchase.call, purchase.paid, purchase.refused, Stamp(now), purchase.gems, purchase.coins,
                  purchase.coinsGained, kMaxCount, purchase.coinsGained, kMaxCount});
    const Row& row = rows.at(0);
    Require(row[0].Number() == 1, ErrorCode::NotLoggedIn, "Not logged in");
    if (row[1].Number() == 0) {
        if (row[3].Text().empty()) return std::nullopt;
        Require(row[3].Text() == purchase.call, ErrorCode::InvalidRequest, "That request id belongs to another call");
        return row[4].Text();
    }
    return row[2].Number() == 1 ? purchase.paid : purchase.refused;
}

}  // namespace mg::server
