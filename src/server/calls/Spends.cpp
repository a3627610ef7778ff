// Purchases. Too few gems is an answer, not an error.

#include <fmt/format.h>

#include "server/calls/CallTable.h"

namespace mg::server {
namespace {

template <class Request, class Value>
Purchase Priced(Purchase purchase, Value paid, Value refused) {
    purchase.paid = wire::Encode(typename Request::Result{paid});
    purchase.refused = wire::Encode(typename Request::Result{refused});
    return purchase;
}

// A purchase that answers true or false has only these two answers, encoded once rather than twice a call.
template <class Request>
Purchase Priced(Purchase purchase, bool paid, bool refused) {
    static const std::string answers[] = {wire::Encode(typename Request::Result{false}),
                                          wire::Encode(typename Request::Result{true})};
    purchase.paid = answers[paid];
    purchase.refused = answers[refused];
    return purchase;
}

// The offer of that number, for its gems, which answers "gemCost_goods"; refused when there is none.
template <class Request>
Purchase OfferFor(const std::vector<Offer>& offers, const Request& request, bool givesCoins, std::string refused) {
    const auto offer =
        std::ranges::find(offers, request.IAPIndex, [](const Offer& o) { return std::to_string(o.shopItem); });
    if (offer == offers.end()) return Priced<Request>({.offered = false}, refused, refused);
    return Priced<Request>({.gems = offer->gemCost, .coinsGained = givesCoins ? offer->goods : 0},
                           fmt::format("{}_{}", offer->gemCost, offer->goods), refused);
}

Purchase ValidateGemPurchase(const Economy&, const wire::ValidateGemPurchase& request) {
    RequireInRange("cost", request.cost, 0, kMaxCount);
    return Priced<wire::ValidateGemPurchase>({.gems = request.cost}, true, false);
}

Purchase ValidateShopGoldPurchase(const Economy& economy, const wire::ValidateShopGoldPurchase& request) {
    return OfferFor(economy.coinOffers, request, true, "0_0");
}

Purchase ValidateShopPackPurchase(const Economy& economy, const wire::ValidateShopPackPurchase& request) {
    return OfferFor(economy.packOffers, request, false, "0_-1");
}

Purchase ValidateGoldPurchase(const Economy&, const wire::ValidateGoldPurchase& request) {
    RequireInRange("cost", request.cost, 0, kMaxCount);
    return Priced<wire::ValidateGoldPurchase>({.coins = request.cost}, true, false);
}

}  // namespace

void AddSpendCalls(CallTable& table) {
    table.AddPurchase(ValidateGemPurchase);
    table.AddPurchase(ValidateShopGoldPurchase);
    table.AddPurchase(ValidateShopPackPurchase);
    table.AddPurchase(ValidateGoldPurchase);
}

}  // namespace mg::server
