#pragma once

// The base of tests about customers and their purchases, live or during time away.

#include <numeric>

#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "harness/PlayTest.h"
#include "harness/PreparedShop.h"
#include "shop/customers/CustomerManager.h"

namespace mg {

class TradingTest : public PlayTest {
protected:
    void Open(
        ShopSize size, const std::function<void()>& adjust = [] {}) {
        Start(kSkipTutorial);
        FillPlayerState(size);
        adjust();
        RebuildShop(*m_Driver);
        // The restart counts as a short absence, which has already brought customers and sales.
        const bool canSpawn = std::exchange(GameInstance::m_CanSpawnCustomer, false);
        Customers().OnEditModeEnter();
        Customers().OnEditModeExit();
        GameInstance::m_CanSpawnCustomer = canSpawn;
        CPlayerData::m_TotalCustomerCount = 0;
        std::ranges::fill(CPlayerData::m_CumulativeStockSoldList, 0);
    }

    static CustomerManager& Customers() { return *CustomerManager::Instance(); }
    static double Plain(BigNumberValue amount) { return amount.value * std::pow(1000.0, Ordinal(amount.notation)); }
    static double Coins() { return Plain(CPlayerData::m_CoinValue); }
    static std::int64_t Sum(const auto& counts) {
        return std::accumulate(counts.begin(), counts.end(), std::int64_t{0});
    }
    static std::int64_t UnitsSold() { return Sum(CPlayerData::m_CumulativeStockSoldList); }

    // On the shelves and in storage.
    static std::int64_t UnitsHeld() {
        std::int64_t units = Sum(CPlayerData::m_StockCountList);
        for (const ShelfInventoryData& shelf : CPlayerData::m_ShelfInventoryDataList) {
            for (const ShelfStockItem& line : shelf.itemList) units += line.count;
        }
        return units;
    }
};

}  // namespace mg
