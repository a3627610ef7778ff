/*
 * Checks which rooms are open, what opens the next one and when the labels over locked rooms give
 * way to the interface. The main counter's level sets how many rooms may open; depending on the
 * unlock method, the player then taps a room beside an open one or the rooms open in sequence.
 * Open front rooms supply the entrances, less the columns that objects block. The label tests
 * check both where labels show and at what point within a frame they notice a cover.
 */
#include "core/player/GameInstance.h"
#include "core/ui/GivesWayToInterface.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "shop/placement/FloorTest.h"
#include "shop/rooms/UnlockableRoomManager.h"
#include "shop/rooms/UnlockableRoomText.h"

namespace mg {
namespace {

using testing::ElementsAre;
using Rooms = UnlockableRoomManager;

// Shows a cover over the whole screen among the frame's last steps, where the labels ask, after the labels made before
// it have asked.
class ShowsLate final : public Component {
public:
    explicit ShowsLate(Node& cover) : m_Cover(cover) {}

private:
    void Update() override { m_Cover->SetActive(true); }
    UpdateOrder Order() const override { return UpdateOrder::Final; }

    Handle<Node> m_Cover;
};

class RoomsTest : public FloorTest {
protected:
    static std::vector<int> OpenRooms() {
        std::vector<int> indices;
        for (const UnlockableRoom* room : Rooms::GetUnlockedRoomList()) indices.push_back(room->m_SequenceIndex);
        return indices;
    }

    static std::set<int> EntranceColumns() {
        std::set<int> columns;
        // Entrances are drawn at random, so many draws are needed to see them all. With four
        // equally likely columns, the chance of missing a given one is 0.75 to the power of 200,
        // which is next to nothing.
        for (int draw = 0; draw < 200; ++draw)
            columns.insert(Rooms::GetRandomUnlockedFrontRoom()->GetRandomEntranceCoord().x);
        return columns;
    }

    void RaiseMainCounter(int levels) {
        InventoryBase::UpgradeShelfLevel(levels, kCounter, EPlacedObjectIndex::MainCounter);
        // Raising the level in the inventory does not update the rooms; Init makes them take it
        // in.
        Rooms::Instance()->Init();
    }
};

// The labels of the far rooms come under the top bar, until the view is pulled down.
TEST_F(RoomsTest, NoRoomLabelShowsUnderTheInterface) {
    m_Options.size = {720, 960};
    Open([] {}, ShopSize::Middling);
    const std::vector<Rect> interface = InterfaceRects();
    // Without this check a list of missing nodes would let the test pass with nothing compared.
    ASSERT_GE(interface.size(), 8);
    const auto countShownLabels = [&] {
        int shown = 0;
        for (const UnlockableRoomText* label : Scene::FindAll<UnlockableRoomText>()) {
            const Node* plate = label->GetNode().FindDescendant("Plate");
            if (!plate->IsActiveInHierarchy() || Opacity(*plate) <= 0) continue;
            ++shown;
            const Rect onScreen = ScreenRectOf(*plate);
            for (const Rect& part : interface) EXPECT_TRUE(onScreen.Intersection(part).IsEmpty());
        }
        return shown;
    };
    // No label may be showing yet, so this call checks only for overlaps. The count matters after
    // the drag, where 0 would mean that nothing was compared.
    countShownLabels();
    Play("drag 360 300 360 700 1\nwait 1");
    EXPECT_GT(countShownLabels(), 0);
}

// A label that asks after a pop-up has opened within the same frame sees the pop-up, though the labels that asked
// before it in that frame did not.
TEST_F(RoomsTest, ALabelAskingLaterInAFrameSeesAPopUpThatOpenedEarlierInIt) {
    m_Options.size = {720, 960};
    Open([] {}, ShopSize::Middling);
    Play("drag 360 300 360 700 1\nwait 1");
    // A plate wholly on the screen that nothing covers yet.
    const Rect screen{Vec2(0), Vec2(m_Options.size)};
    Node* plate = nullptr;
    for (const UnlockableRoomText* label : Scene::FindAll<UnlockableRoomText>()) {
        Node* each = label->GetNode().FindDescendant("Plate");
        const Rect onScreen = ScreenRectOf(*each);
        const bool isWhollyShown =
            !onScreen.IsEmpty() && screen.Contains(onScreen.min) && screen.Contains(onScreen.max);
        // The plate must start out uncovered, or the check after the first frame could not tell
        // whether its label had already seen the cover.
        if (each->IsActiveInHierarchy() && isWhollyShown && !each->Parent()->Get<GivesWayToInterface>()->IsCovered()) {
            plate = each;
        }
    }
    ASSERT_NE(plate, nullptr);
    const GivesWayToInterface& earlier = *plate->Parent()->Get<GivesWayToInterface>();

    Node& cover = Scene::Root().Spawn<Canvas>("Cover", 100).GetNode();
    cover.Add<UIRaycaster>();
    cover.Add<UIImage>().m_RaycastTarget = true;
    cover.SetActive(false);
    // The order of these additions matters: the cover has to open after the room labels have asked
    // and before the label added below asks.
    Scene::Root().Add<ShowsLate>(cover);
    Node& holder = Scene::Root().AddChild("LaterLabel");
    UIRect::Of(holder);
    // Judges the same plate as the earlier label, so the two can differ only by when they ask.
    const GivesWayToInterface& later = holder.Add<GivesWayToInterface>(*plate);
    m_Driver->Frame();
    ASSERT_TRUE(cover.IsActiveSelf());
    EXPECT_FALSE(earlier.IsCovered());
    EXPECT_TRUE(later.IsCovered());
    m_Driver->Frame();
    EXPECT_TRUE(earlier.IsCovered());
}

TEST_F(RoomsTest, ALevelOpensOneRoomNextToAnOpenOne) {
    Open();
    // Rooms are ten cells square and numbered from front to back, then column by column to the
    // left. Cell (39, 39) is in the fourth room of the first column, index 3, and (9, 0) in the
    // first room of the fourth column, index 3 * 4 = 12.
    EXPECT_EQ(Rooms::FindRoomUsingCoord(39, 39)->m_SequenceIndex, 3);
    EXPECT_EQ(Rooms::FindRoomUsingCoord(9, 0)->m_SequenceIndex, 12);
    EXPECT_EQ(Rooms::FindRoomUsingCoord(40, 0), nullptr);
    EXPECT_TRUE(Shows("Main Counter level 2 required"));

    RaiseMainCounter(1);
    EXPECT_TRUE(Shows("Tap to unlock room"));
    Play("tap Room_4");
    EXPECT_THAT(OpenRooms(), ElementsAre(0)) << "outside the room choice";

    GameInstance::m_UnlockShopRoomMode = true;
    // This cell is in room 5, diagonal to room 0. Room 4 shares a side with room 0 and can be
    // opened.
    Tap({28, 12});
    EXPECT_THAT(OpenRooms(), ElementsAre(0)) << "a room that touches only at a corner";
    Play("tap Room_4");
    EXPECT_THAT(OpenRooms(), ElementsAre(0, 4));
    EXPECT_TRUE(CPlayerData::m_IsRoomUnlocked[4]);
    EXPECT_THAT(EntranceColumns(), testing::IsSupersetOf({23, 24, 25, 26}));

    // Room 1 does touch an open room, but room 4 has used up the one level gained.
    Rooms::CheckRoomTap(35, 15);
    EXPECT_THAT(OpenRooms(), ElementsAre(0, 4)) << "a second room for one level";
}

TEST_F(RoomsTest, FollowsPlayerStateThatIsReplaced) {
    Open([] {}, ShopSize::Middling);
    EXPECT_EQ(OpenRooms().size(), 8u);
    PrepareShop(*m_Driver, ShopSize::Small);
    EXPECT_THAT(OpenRooms(), ElementsAre(0));
}

TEST_F(RoomsTest, AnObjectInTheDoorwayTakesThoseEntrancesAway) {
    Open();
    EXPECT_THAT(EntranceColumns(), ElementsAre(33, 34, 35, 36));

    Manager().ForceSelectPlacedObject(&Object(kShelf));
    DragPreviewTo({35, 0});
    ASSERT_EQ(SavedCell(kShelf), Cell(35, 0));
    // The shelf is two cells wide, so at x 35 it blocks columns 35 and 36.
    EXPECT_THAT(EntranceColumns(), ElementsAre(33, 34));
}

TEST_F(RoomsTest, InSequenceTheLevelDecidesAndTheLastRoomIsTheEnd) {
    Open();
    Rooms& rooms = *Rooms::Instance();
    // Nothing opens by itself until the method is switched to InSequence.
    EXPECT_FALSE(rooms.CheckAutoUnlockRoom());
    rooms.m_UnlockMethodIndex = RoomUnlockMethod::InSequence;
    RaiseMainCounter(2);
    EXPECT_THAT(OpenRooms(), ElementsAre(0, 1, 2));

    // Init is left out here so that the loop opens the rooms and can count them. Two levels opened
    // two rooms, but 17 more open only 13, because the rooms run out at 3 + 13 = 16.
    InventoryBase::UpgradeShelfLevel(17, kCounter, EPlacedObjectIndex::MainCounter);
    int opened = 0;
    while (rooms.CheckAutoUnlockRoom()) ++opened;
    EXPECT_EQ(opened, 13);
}

}  // namespace
}  // namespace mg
