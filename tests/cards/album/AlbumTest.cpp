/*
 * Plays the album screens in a small shop. Cards are put straight into the player's data, the
 * screens are then worked by taps, and the checks read both the slots' cards and the text on show.
 * Cards must be added before the album is opened in each test.
 */
#include "cards/CardsTest.h"
#include "cards/album/AlbumOrder.h"

namespace mg {
namespace {

using enum ECardBorderType;
using enum EMonsterType;

class AlbumTest : public CardsTest {
protected:
    void SetUp() override {
        OpenShop(ShopSize::Small);
        Tap({"CardsTab"});
    }

    static CardUI& Slot(int slot) { return View("CollectionScreen", fmt::format("Slot{}", slot)); }
};

TEST_F(AlbumTest, EachSortOrderBringsItsCardsToTheFirstPageAndIsRemembered) {
    CPlayerData::AddCard(Card(FoxA), 7);
    CPlayerData::AddCard(Card(PiggyD, Gold, true), 2);
    CPlayerData::AddCard(Card(PiggyB), 2);
    Tap({"AlbumButton"});
    // Counts different cards, not the eleven copies.
    EXPECT_TRUE(Shows("Collected 3 / 1452"));

    // PiggyB and the gold PiggyD tie at two copies, and PiggyB comes first. Sorting by type or by
    // default ignores ownership, so cards not owned may lead.
    const struct {
        std::string order;
        std::array<CardData, 4> first;
    } cases[] = {
        {"Amount", {Card(FoxA), Card(PiggyB), Card(PiggyD, Gold, true), Card(PiggyA)}},
        {"Fame", {Card(PiggyD, Gold, true), Card(PiggyB), Card(FoxA), Card(PiggyA)}},
        {"Type", {Card(PiggyA), Card(PiggyB), Card(PiggyC), Card(PiggyD)}},
        {"Default", {Card(PiggyA), Card(PiggyA, FirstEdition), Card(PiggyA, Silver), Card(PiggyA, Gold)}},
    };
    for (const auto& [order, first] : cases) {
        // Leaves the first page before sorting, so that the sort itself has to bring it back.
        Tap({"NextTen", "SortButton", "Sort" + order});
        for (int i = 0; i < std::ssize(first); ++i) {
            EXPECT_EQ(Slot(i).GetCardData(), first[i]) << order << i;
            EXPECT_EQ(Slot(i).IsUnlocked(), CPlayerData::GetCardAmount(first[i]) > 0) << order << i;
        }
    }

    // Closes the album on its second page; on reopening, the order is kept but the first page
    // shows again.
    Tap({"SortButton", "SortRarity", "NextPage", "CollectionScreen/Close", "AlbumButton"});
    EXPECT_EQ(Slot(0).GetCardData(), Card(FoxA));
    EXPECT_TRUE(Shows("X7"));
    EXPECT_EQ(CPlayerData::m_CollectionSortingMethodIndexList[0], Ordinal(ECollectionSortingType::Rarity));
}

TEST_F(AlbumTest, OnlyOwnedCardsEnlargeAndBackClosesOneThingAtATime) {
    CPlayerData::AddCard(Card(PiggyA, Gold, true), 1);
    Tap({"AlbumButton", "Slot0"});
    EXPECT_FALSE(ShowsNode("ViewCard"));
    // In the default order PiggyA's Gold card has slot 3 and its foil slot 9, while slot 0 holds
    // the base card, which is not owned.
    Tap({"Slot9"});
    EXPECT_TRUE(Shows("Gold Edition Common Foil"));
    Play("back\nwait 0.2");
    EXPECT_FALSE(ShowsNode("ViewCard"));
    EXPECT_TRUE(ShowsNode("Slot0"));
    Play("back\nwait 0.2");
    EXPECT_FALSE(ShowsNode("Slot0"));
}

TEST_F(AlbumTest, BlackGhostsFollowTheWhiteOnesAndALockedAlbumLeadsToResearch) {
    const CardData black{ECardExpansionType::Ghost, PiggyA, Silver, false, true};
    CPlayerData::AddCard(black, 3);
    // The 1452 white cards take indices 0 to 1451, so the black ones start at 1452. Silver is the
    // third border, which makes the owned card 1452 + 2 = 1454.
    EXPECT_EQ(album::Sorted(black.expansionType, ECollectionSortingType::Type)[1452], 1452);
    EXPECT_EQ(album::Sorted(black.expansionType, ECollectionSortingType::Type, true).front(), 1454);

    Tap({"AlbumButton", "NextExpansion", "NextExpansion", "SortButton", "SortAmount"});
    // Both colours together are 2904 cards, which fill 242 pages of twelve.
    EXPECT_TRUE(Shows("1/242"));
    EXPECT_EQ(Slot(0).GetCardData(), black);

    // Three steps back from the third album pass the first and wrap round to the sixth, which is
    // locked.
    Tap({"PreviousExpansion", "PreviousExpansion", "PreviousExpansion"});
    EXPECT_TRUE(Shows("6/6"));
    EXPECT_TRUE(Shows("Brambleton"));
    EXPECT_FALSE(ShowsNode("SortButton"));
    Tap({"UnlockAlbum"});
    EXPECT_FALSE(ShowsNode("Slot0"));
    EXPECT_TRUE(ShowsNode("Row_CatJobPack"));
}

TEST_F(AlbumTest, TheChampionAlbumPagesThroughChampionsAndSpecialCards) {
    CPlayerData::m_ChampionCardCollectedList.assign(12, Ordinal(FoxD));
    CPlayerData::AddSpecialEventCard(EarlyPlayer);
    Tap({"ChampionAlbumButton", "Slot11"});
    EXPECT_TRUE(Shows("Champion Card"));
    // The second NextPage changes nothing, as page 2 is the last. Slot 1 stays shut because only
    // one special card is owned.
    Tap({"CloseCard", "NextPage", "NextPage", "Slot1"});
    EXPECT_TRUE(Shows("2/2"));
    EXPECT_FALSE(ShowsNode("ViewCard"));
    Tap({"Slot0"});
    EXPECT_EQ(View("CollectionChampionScreen", "ViewCard").GetCardData().monsterType, EarlyPlayer);
}

}  // namespace
}  // namespace mg
