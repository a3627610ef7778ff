// What a long session leaves behind.

#include <malloc.h>

#include "core/player/CPlayerData.h"
#include "engine/scene/Scene.h"
#include "harness/PlayTest.h"
#include "harness/PreparedShop.h"
#include "play/Soak.h"

namespace mg {
namespace {

class EnduranceTest : public PlayTest {
protected:
    struct Footprint {
        int nodes;
        double heapKilobytes;
    };

    EnduranceTest() {
        Start(kSkipTutorial);
        PrepareShop(*m_Driver, ShopSize::Middling);
    }

    static int Subtree(const Node* node) {
        if (node == nullptr) return 0;
        int count = 1;
        for (const auto& child : node->Children()) count += Subtree(child.get());
        return count;
    }

    Footprint Measure(std::string_view when) {
        // The drive program keeps the calls until it is asked for them.
        Play("calls");
        const auto heap = mallinfo2();
        // Customers come and go with the trade of the last seconds; the rest must not grow.
        const Footprint footprint{Scene::NodeCount() - Subtree(Scene::Root().FindDescendant("Customers")),
                                  static_cast<double>(heap.uordblks + heap.hblkhd) / 1000};
        fmt::print("{}: {} nodes, {:.0f} KB of heap\n", when, footprint.nodes, footprint.heapKilobytes);
        return footprint;
    }

    void Restart(int times) {
        for (int i = 0; i < times; ++i) {
            Play("wait 5");
            PrepareShop(*m_Driver, ShopSize::Middling);
        }
    }

    // The shelves never run dry, and the attract button keeps the shop crowded.
    void Trade(int minutes) {
        const auto shelves = CPlayerData::m_ShelfInventoryDataList;
        for (int i = 0; i < minutes * 6; ++i) {
            Play("tap AttractButton\nwait 9.8");
            CPlayerData::m_ShelfInventoryDataList = shelves;
        }
    }
};

TEST_F(EnduranceTest, RestartsLeaveNothingBehind) {
    Restart(2);
    const Footprint before = Measure("before");
    Restart(TrialLength(5, 50));
    const Footprint after = Measure("after");
    EXPECT_LE(after.nodes, before.nodes);
    EXPECT_LT(after.heapKilobytes, before.heapKilobytes + 1000);
}

// Pools go on growing a little, until they have met their busiest moment.
TEST_F(EnduranceTest, HoursOfTradeLeaveNothingBehind) {
    Trade(TrialLength(4, 10));
    const Footprint before = Measure("before");
    const int customers = CPlayerData::m_TotalCustomerCount;
    Trade(TrialLength(6, 120));
    const Footprint after = Measure("after");
    EXPECT_GT(CPlayerData::m_TotalCustomerCount, customers + 50);
    EXPECT_LT(after.nodes, before.nodes * 1.02);
    EXPECT_LT(after.heapKilobytes, before.heapKilobytes + 1000);
}

}  // namespace
}  // namespace mg
