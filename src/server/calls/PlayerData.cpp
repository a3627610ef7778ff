// The data that the server holds for a player, the data that the game writes, and the two support channels.

#include <fmt/format.h>

#include <algorithm>

#include "server/calls/CallTable.h"
#include "server/calls/ReadOnlyData.h"
#include "wire/Accounts.h"

namespace mg::server {
namespace {

// Notes what the game has been shown of the support channels, which is what clearing them drops.
wire::PlayerData GetReadOnlyData(Call& call, const wire::GetReadOnlyData& request) {
    // Another player's id is refused before anything is gathered.
    call.RequireOwnId(request.playerId);
    auto all = ReadOnlyData(call);
    wire::PlayerData asked;
    // `extract` moves an entry out of `all`. A key that the server doesn't know yields an empty
    // node, whose insertion does nothing, so it is simply absent from the answer.
    for (const std::string& key : request.keys) asked.data.insert(all.extract(key));
    // Remembers the amount that was shown, not merely that one was, so that gems promised after
    // this read stay pending.
    if (asked.data.contains("CustomGemAdd")) call.player.pendingGemsRead = call.player.pendingGems;
    // Only a request that names the key touches the mark. Asking while no command is waiting turns
    // it off, so a command that comes later isn't cleared unseen.
    if (request.keys.end() != std::ranges::find(request.keys, "CustomCall")) {
        call.player.supportCommandRead = asked.data.contains("CustomCall");
    }
    return asked;
}

void SetUserData(Call& call, const wire::SetUserData& request) {
    RequireStorable(request.data);
    for (const auto& [key, value] : request.data) {
        call.sql.Run(
            "INSERT INTO user_data VALUES (?, ?, ?) ON CONFLICT (player_id, name) DO UPDATE SET value = excluded.value",
            {call.player.id, key, value});
    }
    // Counted after the writes, because only then is it known which keys were new: overwriting a
    // key at the limit passes.
    call.RequireAtMost(kMaxDataEntries, "keys", "SELECT COUNT(*) FROM user_data WHERE player_id = ?", call.player.id);
}

void RemoveUserData(Call& call, const wire::RemoveUserData& request) {
    RequireInRange("The number of keys", std::ssize(request.keys), 0, kMaxDataEntries);
    for (const std::string& key : request.keys) {
        call.sql.Run("DELETE FROM user_data WHERE player_id = ? AND name = ?", {call.player.id, key});
    }
}

bool SetCustomCall(Call& call, const wire::SetCustomCall&) {
    // Without a read beforehand nothing is cleared, though the answer is still true.
    if (call.player.supportCommandRead) call.player.supportCommand.clear();
    call.player.supportCommandRead = false;
    return true;
}

wire::FunctionResult SetCustomGemAdd(Call& call, const wire::SetCustomGemAdd& request) {
    call.RequireOwnId(request.playerID);
    Require(request.customGemAdd == "0", ErrorCode::InvalidRequest, "customGemAdd must be \"0\"");
    // With 50 gems shown and 30 more promised since, `pendingGems` is 80 and `read` is 50, so 30
    // stay pending. The smaller of the two keeps `pendingGems` from going below zero if it has
    // shrunk since the read.
    const std::int64_t read = std::min(call.player.pendingGemsRead, call.player.pendingGems);
    const std::int64_t granted = call.player.GrantGems(read);
    call.player.pendingGems -= read;
    // A repeat of this call moves nothing until the game has read the amount again.
    call.player.pendingGemsRead = 0;
    return {granted, {fmt::format("Moved {} support gems into the balance", granted)}};
}

}  // namespace

void AddPlayerDataCalls(CallTable& table) {
    table.Add(GetReadOnlyData);
    table.Add(SetUserData);
    table.Add(RemoveUserData);
    table.Add(SetCustomCall);
    table.Add(SetCustomGemAdd);
}

}  // namespace mg::server
