// Logging in, and linking further ways in to an account.

#include "server/Secrets.h"
#include "server/calls/CallTable.h"
#include "server/calls/Identity.h"

namespace mg::server {
namespace {

// The game holds its login for as long as it runs, however long it lies in the background.
constexpr std::chrono::days kSessionLife{365};
// Logins take the slots in turn: with 16 slots, a player with 17 earlier logins gets slot 1,
// replacing the session opened 16 logins before.
constexpr int kSessionsPerPlayer = 16;
constexpr int kDevicesPerPlayer = 50;

// False when a simultaneous login with the same identity was quicker.
bool CreateAccount(Call& call, const Identity& identity) {
    // Starting with the current season settled means that ValidateMonthlyReward pays a new player
    // nothing for the seasons before they joined.
    const Player player{.id = NewId(), .firstLogin = Stamp(call.now), .settledSeason = SeasonOf(call.now)};
    InsertPlayer(call.sql, player);
    if (identity.Claim(call.sql, player.id)) return true;
    // The player row was inserted before the claim, so a lost claim must remove it, or an account
    // that no identity leads to would remain.
    call.sql.Run("DELETE FROM players WHERE id = ?", {player.id});
    return false;
}

// The new session takes the place of the player's oldest.
std::string OpenSession(Call& call, const LoginCount& login) {
    std::string token = NewToken();
    // Only the token's hash is stored, so the result is the one place from which the caller can
    // learn the token itself.
    call.sql.Run(
        "INSERT INTO sessions VALUES (?, ?, ?, ?) ON CONFLICT (player_id, slot) "
        "DO UPDATE SET token_hash = excluded.token_hash, expires_at = excluded.expires_at",
        {login.playerId, login.earlierLogins % kSessionsPerPlayer, Hash(token), Stamp(call.now + kSessionLife)});
    return token;
}

wire::LoginResult Result(std::string playerId, std::string token, bool isNew) {
    // The id is copied here before the return below moves it away.
    wire::EntityKey entity{playerId, std::string(wire::kPlayerEntityType)};
    return {.playerId = std::move(playerId),
            .entity = std::move(entity),
            .sessionToken = std::move(token),
            .newlyCreated = isNew};
}

wire::LoginResult LogIn(Call& call, const Identity& identity, bool createAccount) {
    bool isNew = false;
    auto login = CountLogin(call.sql, identity.SecretHash(), call.now);
    if (!login && createAccount) {
        isNew = CreateAccount(call, identity);
        // Counting again serves both outcomes of CreateAccount. When another login claimed the
        // identity first, this finds that login's account, and isNew stays false.
        login = CountLogin(call.sql, identity.SecretHash(), call.now);
    }
    Require(login.has_value(), ErrorCode::AccountNotFound, "No account has that login");
    return Result(login->playerId, OpenSession(call, *login), isNew);
}

// The login of an account that exists, as one statement; nothing, and nothing changed, when there is none.
std::optional<wire::LoginResult> LogInAtOnce(Sql& sql, UtcTime now, const Identity& identity) {
    std::string token = NewToken();
    // Takes the same slot count and session life as the handler's path, so that both ways of
    // logging in share one rotation of sessions.
    auto playerId =
        CountLoginAndOpenSession(sql, identity.SecretHash(), now, kSessionsPerPlayer, Hash(token), now + kSessionLife);
    if (!playerId) return std::nullopt;
    return Result(*std::move(playerId), std::move(token), false);
}

wire::LoginResult LoginWithCustomId(Call& call, const wire::LoginWithCustomId& request) {
    return LogIn(call, Identity::OfCustomId(request.customId), request.createAccount);
}

wire::LoginResult LoginWithDevice(Call& call, const wire::LoginWithDevice& request) {
    return LogIn(call, Identity::Of(request.device), request.createAccount);
}

wire::LoginResult LoginWithGameService(Call& call, const wire::LoginWithGameService& request) {
    return LogIn(call, Identity::Of(request.account), request.createAccount);
}

std::optional<wire::LoginResult> LoginWithCustomIdAtOnce(Sql& sql, UtcTime now,
                                                         const wire::LoginWithCustomId& request) {
    // createAccount plays no part here: an unknown identity gives nothing, which leaves creating
    // or refusing to LogIn.
    return LogInAtOnce(sql, now, Identity::OfCustomId(request.customId));
}

std::optional<wire::LoginResult> LoginWithDeviceAtOnce(Sql& sql, UtcTime now, const wire::LoginWithDevice& request) {
    return LogInAtOnce(sql, now, Identity::Of(request.device));
}

std::optional<wire::LoginResult> LoginWithGameServiceAtOnce(Sql& sql, UtcTime now,
                                                            const wire::LoginWithGameService& request) {
    return LogInAtOnce(sql, now, Identity::Of(request.account));
}

void LinkDevice(Call& call, const wire::LinkDevice& request) {
    const Identity device = Identity::Of(request.device);
    // With force the device leaves whichever account holds it, the caller's included, so the
    // ownership check below then passes even for a device of the caller's own.
    if (request.force) device.Release(call.sql);
    // A device without an owner gives an empty optional, which differs from every id and so
    // passes.
    Require(device.Owner(call.sql) != call.player.id, ErrorCode::AlreadyLinked, "The device is linked already");
    // Counted before the claim, hence the strict comparison: 49 devices allow one more, 50 do not.
    Require(device.CountAlike(call.sql, call.player.id) < kDevicesPerPlayer, ErrorCode::LimitReached,
            "The account has too many devices");
    Require(device.Claim(call.sql, call.player.id), ErrorCode::LinkedToAnotherAccount,
            "The device is linked to another account");
}

void LinkGameService(Call& call, const wire::LinkGameService& request) {
    const Identity account = Identity::Of(request.account);
    // Linking the same account again succeeds and changes nothing, unlike LinkDevice, which
    // refuses a repeat without force.
    if (account.Owner(call.sql) == call.player.id) return;
    Require(account.Claim(call.sql, call.player.id), ErrorCode::LinkedAccountAlreadyClaimed,
            "The game-service account belongs to another player");
    // Counted after the claim, so the 1 is the row just added. The kind includes the platform, so
    // a player can link one game-service account for each platform. A refusal here relies on the
    // transaction's rollback to undo the claim.
    Require(account.CountAlike(call.sql, call.player.id) == 1, ErrorCode::AlreadyLinked,
            "Another game-service account is linked already");
}

}  // namespace

void AddLoginCalls(CallTable& table) {
    // These three cannot ask for a session, as they are what opens one. The link calls below act
    // on call.player and so keep the default.
    table.Add(LoginWithCustomId, Login::NotNeeded, LoginWithCustomIdAtOnce);
    table.Add(LoginWithDevice, Login::NotNeeded, LoginWithDeviceAtOnce);
    table.Add(LoginWithGameService, Login::NotNeeded, LoginWithGameServiceAtOnce);
    table.Add(LinkDevice);
    table.Add(LinkGameService);
}

}  // namespace mg::server
