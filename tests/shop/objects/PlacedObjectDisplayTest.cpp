#include <map>
#include <optional>

#include "../placement/FloorTest.h"
#include "core/ui/GivesWayToInterface.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIText.h"
#include "shop/ShopGameMode.h"
#include "shop/objects/PlacedObjectWorldUI.h"
#include "shop/objects/PlacedObjectWorldUIManager.h"

namespace mg {
namespace {

using enum EPlacedObjectIndex;
using testing::UnorderedElementsAreArray;

class PlacedObjectDisplayTest : public FloorTest {
protected:
    // The second level brings the first statue and a rack.
    static void ReachSecondLevel() {
        CPlayerData::m_ShelfLevelDataList[kCounter].level = CPlayerData::m_ShelfInventoryDataList[kCounter].level = 2;
        CPlayerData::m_IsRoomUnlocked[1] = true;
    }

    // An object that the manager knows nothing of.
    static PlacedObjectDisplay& Loose(EPlacedObjectIndex kind, int orientation, Cell cell) {
        auto& object = Scene::Root().Spawn<PlacedObjectDisplay>("Loose");
        object.UpdateObjectData({Ordinal(kind), orientation, cell.x, cell.y});
        object.CalculateCoveredCoordinateList();
        return object;
    }

    // The shop after a second, and the labels then fully shown.
    std::vector<PlacedObjectWorldUI*> OpenWithLabelsShown() {
        Open();
        Play("wait 1");
        std::vector<PlacedObjectWorldUI*> shown;
        for (PlacedObjectWorldUI* label : Scene::FindAll<PlacedObjectWorldUI>()) {
            if (label->GetNode().IsActiveInHierarchy() && Opacity(label->ShownGroup()) == 1) shown.push_back(label);
        }
        return shown;
    }
};

// Two small shelves one behind the other: from the camera their labels would lie on top of each other.
TEST_F(PlacedObjectDisplayTest, OfTwoLabelsThatWouldOverlapOnlyTheNearerShows) {
    Open([] {
        auto& objects = CPlayerData::m_PlacedObjectDataList;
        objects[4] = objects[3];
        objects[4].m_CurrentCoordinateY += 1;
    });
    Play("wait 1");
    std::vector<std::pair<Rect, float>> labels;
    for (const PlacedObjectWorldUI* label : Scene::FindAll<PlacedObjectWorldUI>()) {
        if (!label->GetNode().IsActiveInHierarchy()) continue;
        const Node& group = label->ShownGroup();
        labels.emplace_back(ScreenRectOf(group), Opacity(group));
    }
    int overlapping = 0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            if (labels[i].first.Intersection(labels[j].first).IsEmpty()) continue;
            ++overlapping;
            EXPECT_EQ(std::min(labels[i].second, labels[j].second), 0);
            EXPECT_EQ(std::max(labels[i].second, labels[j].second), 1);
        }
    }
    EXPECT_GE(overlapping, 1);
}

// Which labels give way is kept from frame to frame while they stand where they did. One brought over another, or
// under a cover, gives way all the same, and both show again once it is clear.
TEST_F(PlacedObjectDisplayTest, ALabelGivesWayOnceItComesOverAnotherOrUnderACover) {
    const std::vector<PlacedObjectWorldUI*> shown = OpenWithLabelsShown();
    ASSERT_GE(shown.size(), 2);
    PlacedObjectWorldUI& still = *shown[0];
    PlacedObjectWorldUI& moved = *shown[1];
    const auto opacities = [&] { return std::minmax({Opacity(still.ShownGroup()), Opacity(moved.ShownGroup())}); };
    Node& lifted = *moved.GetNode().Find("Pivot/Label");
    const Vec3 pivotWas = moved.m_PivotGrp->Position();
    const Vec3 liftWas = lifted.LocalPosition();

    moved.m_PivotGrp->SetPosition(still.m_PivotGrp->Position() + Vec3(0.1f, 0, 0));
    lifted.SetLocalPosition(still.GetNode().Find("Pivot/Label")->LocalPosition());
    Play("wait 1");
    EXPECT_EQ(opacities(), std::pair(0.f, 1.f)) << "one over the other";
    moved.m_PivotGrp->SetPosition(pivotWas);
    lifted.SetLocalPosition(liftWas);
    Play("wait 1");
    EXPECT_EQ(opacities(), std::pair(1.f, 1.f)) << "apart again";

    const int owner = 0;
    PlacedObjectWorldUIManager::SetCovers(&owner, {PlacedObjectWorldUIManager::LastOnScreen(still)});
    Play("wait 1");
    EXPECT_EQ(Opacity(still.ShownGroup()), 0) << "under a cover";
    EXPECT_EQ(Opacity(moved.ShownGroup()), 1) << "beside it";
    PlacedObjectWorldUIManager::SetCovers(&owner, {});
    Play("wait 1");
    EXPECT_EQ(opacities(), std::pair(1.f, 1.f)) << "the cover gone";
}

// Covers come from several owners, each with several rectangles. A label gives way under any one of them, and under
// one that only comes within its reach, but not while they all lie elsewhere on the screen.
TEST_F(PlacedObjectDisplayTest, ALabelGivesWayUnderAnyCoverOfAnyOwner) {
    const std::vector<PlacedObjectWorldUI*> shown = OpenWithLabelsShown();
    ASSERT_GE(shown.size(), 2);
    const PlacedObjectWorldUI& under = *shown[0];
    const PlacedObjectWorldUI& beside = *shown[1];
    const Rect target = PlacedObjectWorldUIManager::LastOnScreen(under);
    const Rect other = PlacedObjectWorldUIManager::LastOnScreen(beside);
    const auto grown = [](const Rect& rect, float by) { return Rect{rect.min - by, rect.max + by}; };
    const auto clearOf = [&](const Rect& rect, float by) {
        return rect.Intersection(grown(target, by)).IsEmpty() && rect.Intersection(grown(other, by)).IsEmpty();
    };
    // A small box far from both labels, and a thin one that does not touch the label but lies within its reach.
    std::optional<Rect> far;
    for (const Vec2 at :
         {Vec2(8), Screen::Size() - 16.f, Vec2(8, Screen::Size().y - 16), Vec2(Screen::Size().x - 16, 8)}) {
        if (const Rect box{at, at + 8.f}; !far && clearOf(box, 40)) far = box;
    }
    ASSERT_TRUE(far);
    std::optional<Rect> near;
    const Vec2 size = target.Size();
    for (const Rect box : {Rect{{target.max.x + 5, target.min.y}, {target.max.x + 8, target.max.y}},
                           Rect{{target.min.x - 8, target.min.y}, {target.min.x - 5, target.max.y}},
                           Rect{{target.min.x, target.max.y + 5}, {target.max.x, target.max.y + 8}},
                           Rect{{target.min.x, target.min.y - 8}, {target.max.x, target.min.y - 5}}}) {
        if (!near && box.Intersection(target).IsEmpty() && box.Intersection(grown(other, 24)).IsEmpty()) near = box;
    }
    ASSERT_TRUE(near) << size.x << "x" << size.y;

    const int first = 0, second = 0;
    struct Case {
        const char* name;
        std::vector<Rect> firstCovers, secondCovers;
        float opacity;
    };
    const std::vector<Case> cases{
        {"the second cover of one owner", {*far, target}, {}, 0},
        {"the cover of a second owner", {*far}, {target}, 0},
        {"a cover within reach", {}, {*near}, 0},
        {"covers elsewhere", {*far}, {*far}, 1},
    };
    for (const Case& each : cases) {
        PlacedObjectWorldUIManager::SetCovers(&first, each.firstCovers);
        PlacedObjectWorldUIManager::SetCovers(&second, each.secondCovers);
        Play("wait 1");
        EXPECT_EQ(Opacity(under.ShownGroup()), each.opacity) << each.name;
        EXPECT_EQ(Opacity(beside.ShownGroup()), 1) << each.name;
        PlacedObjectWorldUIManager::SetCovers(&first, {});
        PlacedObjectWorldUIManager::SetCovers(&second, {});
        Play("wait 1");
        EXPECT_EQ(Opacity(under.ShownGroup()), 1) << each.name << ", then none";
    }
}

class ObjectLabelTest : public PlacedObjectDisplayTest, public testing::WithParamInterface<Int2> {
protected:
    // The labels that show now, each checked against every part of the interface; how many showed.
    static int ExpectNoneUnder(const std::vector<Rect>& interface) {
        int shown = 0;
        for (const PlacedObjectWorldUI* label : Scene::FindAll<PlacedObjectWorldUI>()) {
            const Node& group = label->ShownGroup();
            if (!group.IsActiveInHierarchy() || Opacity(group) <= 0) continue;
            ++shown;
            const Rect onScreen = ScreenRectOf(group);
            for (const Rect& part : interface)
                EXPECT_TRUE(onScreen.Intersection(part).IsEmpty()) << label->GetNode().Name();
        }
        // The sale pop-ups and the rooms' signs. A pop-up rises on its own, so one that has just come under the
        // interface may still be fading: it must be on its way out.
        for (const GivesWayToInterface* label : Scene::FindAll<GivesWayToInterface>()) {
            if (!label->Shape() || !label->GetNode().IsActiveInHierarchy() || Opacity(label->GetNode()) <= 0) continue;
            ++shown;
            const Rect onScreen = ScreenRectOf(*label->Shape());
            for (const Rect& part : interface) {
                if (!onScreen.Intersection(part).IsEmpty()) {
                    EXPECT_TRUE(label->IsCovered()) << label->GetNode().Name();
                }
            }
        }
        return shown;
    }
};

// Close up, the labels of the shelves and of a vehicle out on delivery pass under the buttons and bars as the view is
// dragged about; they give way to them.
TEST_P(ObjectLabelTest, NoneShowsUnderTheInterface) {
    m_Options.size = GetParam();
    Open([] { CPlayerData::m_RestockQueueList[0].itemList = {{EItemType::BasicCardPack, 5}}; });
    Play("tap Vehicle_0\nwait 0.3\ntap RestockButton\nwait 1\ntap Send\nback\nwait 1\npinch 2.5\nwait 1");
    const std::vector<Rect> interface = InterfaceRects();
    ASSERT_GE(interface.size(), 8);
    const Vec2 size(GetParam());
    int shown = 0;
    for (const auto [fromX, fromY, toX, toY] :
         {std::array{0.5f, 0.3f, 0.5f, 0.7f}, std::array{0.5f, 0.7f, 0.5f, 0.2f}, std::array{0.8f, 0.5f, 0.3f, 0.5f},
          std::array{0.3f, 0.5f, 0.9f, 0.5f}, std::array{0.5f, 0.3f, 0.5f, 0.6f}}) {
        Play(fmt::format("drag {} {} {} {} 1\nwait 1", fromX * size.x, fromY * size.y, toX * size.x, toY * size.y));
        shown += ExpectNoneUnder(interface);
    }
    EXPECT_GT(shown, 0);
}

// Over the full shop as it opens, labels stand under the whole length of the top bar, also under the gauges that
// take no press of their own.
TEST_P(ObjectLabelTest, NoneShowsUnderTheTopBarOfTheFullShop) {
    m_Options.size = GetParam();
    Open([] {}, ShopSize::Full);
    DismissBriefReport(*m_Driver);
    // Each gauge of the bar counts as interface all along, also one without a button.
    for (const char* gauge : {"Coins", "Gems", "Fame", "Builders"}) {
        const Vec2 middle = Scene::Root().FindDescendant(gauge)->GetRect()->WorldRect().Center();
        EXPECT_TRUE(IsUnderInterface({middle - 1.f, middle + 1.f})) << gauge;
    }
    int shown = 0;
    for (int moment = 0; moment < 24; ++moment) {
        Play("wait 0.25");
        shown += ExpectNoneUnder(InterfaceRects());
    }
    EXPECT_GT(shown, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ObjectLabelTest, testing::Values(Int2{540, 1260}, Int2{540, 960}, Int2{720, 960}));

// Each label's place on the screen is kept from frame to frame while it and the camera stand still. Whatever moves
// it, the place that its fade was decided by must be where it shows: the camera panned and zoomed, the screen
// resized, its shelf's stock changed, a shelf built, upgraded or moved.
TEST_F(PlacedObjectDisplayTest, ALabelIsPlacedWhereItShowsWhateverMovesIt) {
    Open(ReachSecondLevel);
    const auto places = [] {
        std::map<const PlacedObjectWorldUI*, Rect> shown;
        for (const PlacedObjectWorldUI* label : Scene::FindAll<PlacedObjectWorldUI>()) {
            if (label->GetNode().IsActiveInHierarchy()) shown[label] = ScreenRectOf(label->ShownGroup());
        }
        return shown;
    };
    // Also the place each is drawn from, and for a holder's label of its own, asked about after every change.
    Node& holder = PlacedObjectWorldUIManager::Instance()->GetNode();
    std::map<const PlacedObjectWorldUI*, KeptScreenRect> ownKept;
    // Its own are asked about also before a frame has passed, where only the change itself can tell.
    const auto ownWhereShown = [&] {
        const ScreenRects onScreen(&holder);
        for (const auto& [label, fresh] : places()) {
            const Rect kept = onScreen.Of(label->ShownGroup(), ownKept[label]);
            EXPECT_EQ(kept.min, fresh.min) << label->GetNode().Name();
            EXPECT_EQ(kept.max, fresh.max) << label->GetNode().Name();
        }
    };
    const auto placedWhereShown = [&](const std::string& change) {
        const ScreenRects onScreen(&holder);
        for (const auto& [label, fresh] : places()) {
            const Rect placed = PlacedObjectWorldUIManager::LastOnScreen(*label);
            EXPECT_EQ(placed.min, fresh.min) << change << " " << label->GetNode().Name();
            EXPECT_EQ(placed.max, fresh.max) << change << " " << label->GetNode().Name();
            const Node& group = label->ShownGroup();
            const Rect kept = onScreen.Of(group, ownKept[label]);
            EXPECT_EQ(kept.min, fresh.min) << change << " " << label->GetNode().Name();
            EXPECT_EQ(kept.max, fresh.max) << change << " " << label->GetNode().Name();
            EXPECT_EQ(onScreen.PositionOf(group, ownKept[label]), group.Position()) << change;
        }
    };
    struct Change {
        std::string name;
        std::function<void()> make;
        bool movesSome;
    };
    const auto firstShown = [] {
        for (PlacedObjectWorldUI* label : Scene::FindAll<PlacedObjectWorldUI>()) {
            if (label->GetNode().IsActiveInHierarchy()) return label;
        }
        throw std::runtime_error("no label shows");
    };
    const std::vector<Change> changes{
        {"standing still", [&] { m_Driver->Wait(0.5f); }, false},
        // Only the node's own place tells of these two, and only the layout's count of the third.
        {"raised",
         [&] {
             Node& raised = *firstShown()->GetNode().Find("Pivot/Label");
             raised.SetLocalPosition(raised.LocalPosition() + Vec3(0, 0.5f, 0));
             ownWhereShown();
             m_Driver->Wait(0.2f);
         },
         true},
        {"grown",
         [&] {
             Node& grown = *firstShown()->GetNode().Find("Pivot");
             grown.SetLocalScale(grown.LocalScale() * 1.5f);
             ownWhereShown();
             m_Driver->Wait(0.2f);
         },
         true},
        {"a wider text",
         [&] {
             firstShown()->UpdateSellCardCapcityPercentText(12345, 67890);
             ownWhereShown();
             m_Driver->Wait(0.2f);
         },
         true},
        {"panned", [&] { Play("drag 270 500 200 300 1\nwait 1"); }, true},
        {"zoomed", [&] { Play("pinch 1.6\nwait 1"); }, true},
        {"the screen twice as large",
         [&] {
             Screen::SetSize(Screen::Size() * 2.f);
             ownWhereShown();
             m_Driver->Wait(0.2f);
         },
         true},
        {"stock changed",
         [&] {
             Object(kShelf).SetStockItem(EItemType::BasicCardPack, 1);
             Object(kShelf).UpdateCapacityUI();
             m_Driver->Wait(0.2f);
         },
         true},
        {"upgrading",
         [&] {
             Object(kOtherShelf).StartShelfUpgrade();
             m_Driver->Wait(0.2f);
         },
         true},
        {"moved",
         [&] {
             Manager().ForceSelectPlacedObject(&Object(kShelf));
             m_Driver->Wait(0.3f);
             DragPreviewTo(kFreeCell);
             m_Driver->Wait(0.5f);
         },
         true},
        {"built",
         [&] {
             Manager().StartPlacingNewIAPBuilding(SmallRack, 1);
             DragPreviewTo(kEmptyCell);
             Play("tap PlacementConfirm\nwait 0.5");
         },
         true},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const auto before = places();
        change.make();
        placedWhereShown(change.name);
        const auto after = places();
        const bool moved = std::ranges::any_of(after, [&](const auto& each) {
            const auto was = before.find(each.first);
            return was == before.end() || was->second.min != each.second.min || was->second.max != each.second.max;
        });
        if (change.movesSome) {
            EXPECT_TRUE(moved) << change.name;
        }
        EXPECT_FALSE(after.empty()) << change.name;
    }
}

TEST_F(PlacedObjectDisplayTest, TheModelFillsItsFootprintInEveryOrientation) {
    Open();
    for (const auto type : {EPlacedObjectType::Shelf, EPlacedObjectType::Booster, EPlacedObjectType::Deco}) {
        for (const ShelfData* data : InventoryBase::GetShelfDataListBasedOnType(type)) {
            for (int orientation = 0; orientation < 4; ++orientation) {
                const PlacedObjectDisplay& object = Loose(data->objectIndex, orientation, {10, 10});
                Vec3 middle{0};
                for (const Cell cell : object.GetCoordinateAreaList()) middle += FloorGrid::CornerOf(cell);
                middle = middle / float(object.GetCoordinateAreaList().size()) + Vec3(0.25f, 0, 0.25f);
                EXPECT_LT(glm::distance(object.m_CenterPivot->Position(), middle), 0.001f)
                    << EnumName(data->objectIndex) << " turned " << orientation;
            }
        }
    }
}

TEST_F(PlacedObjectDisplayTest, CustomersStandInFrontOfAShelfHoweverItIsTurned) {
    Open();
    const CellList fronts[] = {{{5, 4}, {6, 4}}, {{6, 5}, {6, 6}}, {{4, 6}, {5, 6}}, {{4, 4}, {4, 5}}};
    for (int orientation = 0; orientation < 4; ++orientation) {
        EXPECT_THAT(Loose(SmallShelf, orientation, {5, 5}).GetAreaOfInterestList(),
                    UnorderedElementsAreArray(fronts[orientation]));
    }
    EXPECT_EQ(Loose(Plant, 0, {5, 5}).GetAreaOfInterestList(), CellList{Cell(-1, -1)});
}

TEST_F(PlacedObjectDisplayTest, TheLabelShowsHowFullAShelfIs) {
    Open();
    struct Case {
        int packs;
        const char* text;
        int color;
    };
    for (const auto [packs, text, color] :
         {Case{300, "75%", 0}, {299, "74%", 1}, {100, "25%", 2}, {99, "24%", 3}, {1, "1%", 3}}) {
        Object(kShelf).SetStockItem(EItemType::BasicCardPack, packs);
        Object(kShelf).UpdateCapacityUI();
        const auto labels = PlacedObjectWorldUIManager::Instance()->GetNode().GetAllInChildren<UIText>();
        const auto label = std::ranges::find(labels, text, &UIText::Text);
        ASSERT_NE(label, labels.end()) << text;
        EXPECT_EQ((*label)->m_Color, ShopGameMode::m_ColorList[color]) << text;
    }
}

TEST_F(PlacedObjectDisplayTest, AHiddenLabelIsNotHandedOutButAReturnedOneIs) {
    Open();
    Handle label = PlacedObjectWorldUIManager::GetPlacedObjectWorldUI();
    const PlacedObjectWorldUI* first = label;
    EXPECT_NE(&PlacedObjectWorldUIManager::GetPlacedObjectWorldUI(), first);
    PlacedObjectWorldUIManager::GiveBack(label);
    EXPECT_EQ(&PlacedObjectWorldUIManager::GetPlacedObjectWorldUI(), first);
}

TEST_F(PlacedObjectDisplayTest, ANewShelfBesideAStatueSellsDearerUntilItIsMovedAway) {
    Open([] {
        ReachSecondLevel();
        Own(Statue_PiggyA, 1, {30, 5});
    });
    Manager().StartPlacingNewIAPBuilding(SmallRack, 1);
    DragPreviewTo(kFreeCell);
    Play("tap PlacementConfirm\nwait 0.3");
    PlacedObjectDisplay& rack = Object(kObjectCount + 1);
    EXPECT_FLOAT_EQ(rack.GetPriceBoostMultiplier(), 1.04f);

    PlacedObjectDisplay& statue = Object(kObjectCount);
    statue.StartShelfUpgrade();
    statue.AddUpgradeTimePassed(statue.GetUpgradeTime());
    EXPECT_FLOAT_EQ(rack.GetPriceBoostMultiplier(), 1.05f);

    Manager().ForceSelectPlacedObject(&rack);
    m_Driver->Wait(0.3f);
    DragPreviewTo(kEmptyCell);
    EXPECT_EQ(rack.GetPriceBoostMultiplier(), 1);
}

TEST_F(PlacedObjectDisplayTest, ABuildStandsInItsBoxUntilItsTimeIsUpAndItIsPutDown) {
    Open([] {
        ReachSecondLevel();
        Own(SmallRack, 0, {32, 4});
        Own(Plant, 0, {36, 4});
    });
    for (const int index : {kObjectCount, kObjectCount + 1}) {
        PlacedObjectDisplay& object = Object(index);
        object.HideUI();
        object.StartShelfUpgrade();
        object.AddUpgradeTimePassed(object.GetUpgradeTime());
        m_Driver->Wait(2);
        EXPECT_EQ(InventoryBase::LoadShelfLevel(index), 0);
        EXPECT_TRUE(object.GetNode().FindDescendant("Box")->IsActiveSelf());
        EXPECT_FALSE(object.GetNode().FindDescendant("Model")->IsActiveSelf());

        object.ShowUI();
        m_Driver->Wait(1.1f);
        EXPECT_EQ(InventoryBase::LoadShelfLevel(index), 1);
        EXPECT_TRUE(object.GetNode().FindDescendant("Model")->IsActiveSelf());
        EXPECT_EQ(InventoryBase::GetCurrentBuilderUsedCount(), 0);
    }
}

TEST_F(PlacedObjectDisplayTest, TheSavedTimeDecidesWhenAnUpgradeEndsAndItEarnsPoints) {
    Open();
    PlacedObjectDisplay& shelf = Object(kShelf);
    shelf.StartShelfUpgrade();
    InventoryBase::AddShelfUpgradeTimePassed(kShelf, -5);
    shelf.AddUpgradeTimePassed(shelf.GetUpgradeTime());
    EXPECT_EQ(shelf.GetUpgradeTimeLeft(), 5);

    const int points = CPlayerData::m_GlobalPointCached;
    shelf.AddUpgradeTimePassed(5);
    EXPECT_EQ(shelf.GetShelfLevel(), 2);
    EXPECT_EQ(CPlayerData::m_GlobalPointCached - points, shelf.GetShelfData()->GetUpgradeMoneyCost(1).ToInt() / 1000);
}

}  // namespace
}  // namespace mg
