// Encoding and decoding a large shop's save. The target is 0.5 ms for each.

#include <benchmark/benchmark.h>

#include "core/player/SaveFormat.h"
#include "runner/Instructions.h"

namespace mg {
namespace {

// Every list at its full length, and 200 placed objects with two stock lines each.
CGameData LargeSave() {
    CGameData save{.m_CoinValue = BigNumberValue::FromFloat(1e9f)};
    for (int i = 0; i < 200; ++i) {
        // The last two numbers walk a grid of 40 by 5, so no two objects get the same pair: object
        // 85 gets 5 and 2, and object 199 gets 39 and 4.
        save.m_PlacedObjectDataList.push_back({1, i % 4, i % 40, i / 40});
        save.m_ShelfInventoryDataList.push_back({i, 5, {{EItemType::BasicCardPack, 90}, {EItemType::RareCardBox, 4}}});
        save.m_ShelfLevelDataList.push_back({true, 1, 5});
    }
    save.m_SaleCardDataList.assign(30, {.cardData = CardData{}});
    save.m_RestockQueueList.assign(30, {.itemList = {{EItemType::BasicCardPack, 500}}});
    save.m_RestockerList.resize(30);
    // The resized lists hold default values; only their length matters here.
    save.m_AchievementFinishedList.resize(500);
    save.m_UpgradeItemLevelList.resize(500);
    save.m_IsRoomUnlocked.resize(101);
    save.m_StockCountList = save.m_StockSoldList = save.m_CumulativeStockSoldList = save.m_CollectionCardPackCountList =
        save.m_QuestLevelList = std::vector(100, 1);
    // Seven lists of 2100 numbers, 14,700 in all, far more than the other lists of plain numbers
    // hold together. They are filled with ones, so that every card counts as collected.
    save.m_CardCollectedList = save.m_CardCollectedListDestiny = save.m_CardCollectedListGhost =
        save.m_CardCollectedListGhostBlack = save.m_CardCollectedListKorvane = save.m_CardCollectedListFantasyRPG =
            save.m_CardCollectedListCatJob = std::vector(2100, 1);
    return save;
}

void SaveEncode200Objects(benchmark::State& state) {
    // Built once, outside the loop, so that filling the lists is not part of the figure.
    const CGameData save = LargeSave();
    for (auto _ : bench::Counted(state)) benchmark::DoNotOptimize(EncodeSave(save));
}
BENCHMARK(SaveEncode200Objects)->Unit(benchmark::kMillisecond);

void SaveDecode200Objects(benchmark::State& state) {
    // Encoded from the same save as in the benchmark above, so the two figures are for the same
    // content and can be compared.
    const std::string bytes = EncodeSave(LargeSave());
    for (auto _ : bench::Counted(state)) benchmark::DoNotOptimize(DecodeSave(bytes).value());
}
BENCHMARK(SaveDecode200Objects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mg
