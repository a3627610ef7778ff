// Purchases. Too few gems is an answer, not an error.

#include <fmt/format.h>

#include "server/calls/CallTable.h"

namespace mg::server {
namespace {

// The offer, if there is one of that number and the player has paid for it.
const Offer* Buy(Player& player, const std::vector<Offer>& offers, const std::string& shopItem) {
    const auto offer = std::ranges::find(offers, shopItem, [](const Offer& o) { return std::to_string(o.shopItem); });
    return offer != offers.end() && player.SpendGems(offer->gemCost) ? &*offer : nullptr;
}

bool ValidateGemPurchase(Call& call, const wire::ValidateGemPurchase& request) {
    RequireInRange("cost", request.cost, 0, kMaxCount);
    return call.player.SpendGems(request.cost);
}

std::string ValidateShopGoldPurchase(Call& call, const wire::ValidateShopGoldPurchase& request) {
    Player& player = call.player;
    const Offer* offer = Buy(player, call.economy.coinOffers, request.IAPIndex);
    if (!offer) return "0_0";
    player.coins = std::min(player.coins + offer->goods, kMaxCount);
    player.totalCoins = std::min(player.totalCoins + offer->goods, kMaxCount);
    return fmt::format("{}_{}", offer->gemCost, offer->goods);
}

std::string ValidateShopPackPurchase(Call& call, const wire::ValidateShopPackPurchase& request) {
    const Offer* offer = Buy(call.player, call.economy.packOffers, request.IAPIndex);
    return offer ? fmt::format("{}_{}", offer->gemCost, offer->goods) : "0_-1";
}

bool ValidateGoldPurchase(Call& call, const wire::ValidateGoldPurchase& request) {
    RequireInRange("cost", request.cost, 0, kMaxCount);
    if (request.cost > call.player.coins) return false;
    call.player.coins -= request.cost;
    return true;
}

}  // namespace

void AddSpendCalls(CallTable& table) {
    table.Add(ValidateGemPurchase);
    table.Add(ValidateShopGoldPurchase);
    table.Add(ValidateShopPackPurchase);
    table.Add(ValidateGoldPurchase);
}

}  // namespace mg::server
