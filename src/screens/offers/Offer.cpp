/*
 * Reads the offers table into a flat list, on every call, with no cache.
 */
#include "screens/offers/Offer.h"

#include "engine/storage/Json.h"
#include "engine/storage/Paths.h"

namespace mg {

std::vector<Offer> LoadOffers() {
    const Json table = Json::Load(Paths::Content() / "offers.json");
    std::vector<Offer> offers;
    // Coin offers come before pack offers. A row without "packType" gets None and so counts as
    // coins; one without "coins" gets zero.
    for (const char* list : {"coinOffers", "packOffers"}) {
        for (const Json& offer : table[list].Items()) {
            offers.push_back({
                .shopItem = static_cast<EShopItem>(offer["shopItem"].As<int>()),
                .gemCost = offer["gemCost"].As<int>(),
                .coins = BigNumberValue::FromFloat(offer.Get("coins", 0.f)),
                .packType = static_cast<ECollectionPackType>(offer.Get("packType", Ordinal(ECollectionPackType::None))),
            });
        }
    }
    return offers;
}

}  // namespace mg
