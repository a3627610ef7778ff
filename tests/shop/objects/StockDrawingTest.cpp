/*
 * Draws shelf stock into six pack slots and checks the resulting pattern as a short string. The
 * fixture builds its slots afresh for each test, while the Draw calls within a test work on the
 * same slots without a reset, so their order belongs to the test.
 */
#include <gmock/gmock.h>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "shop/objects/PlacedObjectShelfItemPackDisplayGrp.h"
#include "shop/objects/StockDrawing.h"

namespace mg {
namespace {

using enum EItemType;

// Packs weigh 1, so with six slots and a capacity of 600 a slot's share is 100 packs.
class StockDrawingTest : public testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 6; ++i) m_Slots.GetNode().Spawn<MeshRenderer>("Slot");
        m_Slots.Init();
    }
    void TearDown() override { Scene::Clear(); }

    // A letter for each slot: B(asic), R(are), E(pic) or a dot.
    std::string Draw(const std::vector<ShelfStockItem>& stock, int capacity = 600) {
        DrawStock(m_Slots, stock, capacity);
        std::string picture;
        for (int slot = 0; const EItemType type : m_Slots.GetShelfDisplayedItemType()) {
            // Child i must be the renderer for entry i of the displayed types: a slot has a mesh
            // exactly when its type is not None.
            EXPECT_EQ(m_Slots.GetNode().Child(slot++).Get<MeshRenderer>()->GetMesh() != nullptr, type != None);
            picture += type == None ? '.' : EnumName(type).front();
        }
        return picture;
    }

    PlacedObjectShelfItemPackDisplayGrp& m_Slots = Scene::Root().Spawn<PlacedObjectShelfItemPackDisplayGrp>("PackGrp");
};

TEST_F(StockDrawingTest, GoodsThinOutFromTheBackAndKeepTheirPlaces) {
    // 250 packs fill two shares and begin a third, hence three B; 150 leave two.
    EXPECT_EQ(Draw({{BasicCardPack, 250}, {RareCardPack, 80}}), "BRBB..");
    EXPECT_EQ(Draw({{BasicCardPack, 150}, {RareCardPack, 80}}), "BRB...");
    EXPECT_EQ(Draw({{BasicCardPack, 90}, {RareCardPack, 80}}), "BRB...");
    EXPECT_EQ(Draw({{BasicCardPack, 0}, {RareCardPack, 80}}), ".R....");
    EXPECT_EQ(Draw({}), "......");
}

TEST_F(StockDrawingTest, ATypeWithoutASlotAppearsOnceOneIsFree) {
    EXPECT_EQ(Draw({{BasicCardPack, 590}}), "BBBBBB");
    EXPECT_EQ(Draw({{BasicCardPack, 590}, {EpicCardPack, 5}}), "BBBBBB");
    // Brings Basic to exactly five shares; the next call, one pack lower, is the one checked.
    Draw({{BasicCardPack, 500}, {EpicCardPack, 5}});
    EXPECT_EQ(Draw({{BasicCardPack, 499}, {EpicCardPack, 5}}), "BBBBBE");
}

TEST_F(StockDrawingTest, WithoutCapacityEachTypeGetsOneSlot) { EXPECT_EQ(Draw({{BasicCardPack, 500}}, 0), "B....."); }

}  // namespace
}  // namespace mg
