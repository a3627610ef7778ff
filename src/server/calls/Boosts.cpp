// The mega blast and the time-boost items.

#include "server/calls/CallTable.h"
#include "server/storage/MagicItems.h"

namespace mg::server {
namespace {

constexpr int kMaxItemsPerCall = 1000;
// Tells "none held" apart from a number of seconds left.
constexpr std::int64_t kNoItem = -1;

MagicItem LoadItem(const Call& call, int kind) {
    // Checked before the load, because the kind is then used as an index: with 5 kinds, 0 to 4
    // pass.
    RequireInRange("magicItemInt", kind, 0, call.economy.magicItemKinds - 1);
    return LoadMagicItems(call.sql, call.player.id, call.economy.magicItemKinds)[kind];
}

std::int64_t AddMegablastCount(Call& call, const wire::AddMegablastCount&) {
    call.player.megaBlasts.Add(call.now);
    return call.player.megaBlasts.count;
}

std::int64_t AddMagicItemCount(Call& call, const wire::AddMagicItemCount& request) {
    Require(call.player.isTester, ErrorCode::NotAllowed, "Only testers may add items");
    RequireInRange("magicItemAmount", request.magicItemAmount, 1, kMaxItemsPerCall);
    MagicItem item = LoadItem(call, request.magicItemInt);
    // Both counts stop at kMaxCount. Activating an item lowers held but leaves gained alone.
    item.held = std::min(item.held + request.magicItemAmount, kMaxCount);
    item.gained = std::min(item.gained + request.magicItemAmount, kMaxCount);
    StoreMagicItem(call.sql, call.player.id, item);
    return item.held;
}

std::int64_t ActivateMagicItem(Call& call, const wire::ActivateMagicItem& request) {
    MagicItem item = LoadItem(call, request.magicItemInt);
    if (item.held == 0) return kNoItem;
    --item.held;
    // Time left over is kept: with 100 seconds left and a boost of 600, the new end is 700 seconds
    // from now. The item has to be stored afterwards, since it is a copy of the loaded one.
    item.boostUntil = Stamp(call.now) + item.SecondsLeft(call.now) + call.economy.boostSeconds;
    StoreMagicItem(call.sql, call.player.id, item);
    return item.SecondsLeft(call.now);
}

}  // namespace

void AddBoostCalls(CallTable& table) {
    table.Add(AddMegablastCount);
    table.Add(AddMagicItemCount);
    table.Add(ActivateMagicItem);
}

}  // namespace mg::server
