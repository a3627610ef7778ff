/*
 * Plays whole pack openings by tapping through the screens and checks the player's data after each
 * stage. Cards and the used pack are booked as soon as an opening starts, while fame is paid when
 * the reveal is left. The helpers read CPlayerData and the reveal screen directly, so a test can
 * compare what is shown with what is stored. Since those are static or shared, a test saves the
 * fame beforehand and compares the difference.
 */
#include <numeric>

#include "cards/face/CardUI.h"
#include "cards/packs/CardGrid.h"
#include "cards/packs/OpenPackCardScreen.h"
#include "cards/packs/OpenPackScreen.h"
#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/events/ShopEvents.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "engine/ui/UIRect.h"
#include "harness/PlayTest.h"
#include "harness/PreparedShop.h"

namespace mg {
namespace {

constexpr auto kBasic = ECollectionPackType::BasicCardPack;

class PackOpeningTest : public PlayTest {
protected:
    void StartShop() {
        Start(kSkipTutorial);
        PrepareShop(*m_Driver, ShopSize::Small);
    }
    void OpenList() { Play("tap CardsTab\nwait 1\ntap PackListButton\nwait 0.5"); }
    void StartAtListWith(int packs) {
        StartShop();
        // Set before the list is opened, so the list is built with this count.
        Stored() = packs;
        OpenList();
    }
    void TapOn(int times = 1) {
        for (int i = 0; i < times; ++i) Play("tap TapToContinue\nwait 0.3");
    }
    void Grant(int packs, int code = kCardPackGrantCode, ECollectionPackType type = kBasic) {
        // The event is queued, not handled on the spot; the wait below gives the game frames to
        // act on it.
        CEventManager::QueueEvent(CEventPlayer_CustomCallAddCardPack(Ordinal(type), packs > 1, packs, false, code));
        Play("wait 0.1");
    }

    // Returned by reference, so that tests can set the count as well as read it.
    static int& Stored() { return CPlayerData::m_CollectionCardPackCountList[Ordinal(kBasic)]; }
    static OpenPackCardScreen& Reveal() { return *OpenPackCardScreen::Instance(); }
    // Searches beneath the reveal screen alone. The name must exist, since the result is
    // dereferenced.
    static Node& Part(const std::string& name) { return *Reveal().GetNode().FindDescendant(name); }
    static int CardsOwned() {
        return std::reduce(CPlayerData::m_CardCollectedList.begin(), CPlayerData::m_CardCollectedList.end());
    }
    // The plain fame of the cards rolled last, before any doubling. A new opening replaces those
    // cards, so a test that needs the earlier sum must take it first; closing the screen leaves
    // them in place.
    static int FameOfCards() {
        int fame = 0;
        for (const CardData& card : Reveal().RolledCards()) fame += CPlayerData::GetCardFameAmount(card);
        return fame;
    }
};

TEST_F(PackOpeningTest, SalesEarnAPackThatOpensCardByCard) {
    StartShop();
    EXPECT_FALSE(ShowsNode("PackBadge"));
    CPlayerData::m_StockSoldList[Ordinal(EItemType::BasicCardPack)] = 280;
    // The pack has to come from the running shop. The test raises the sold count but never writes
    // Stored() itself.
    ASSERT_TRUE(m_Driver->RunUntil([] { return Stored() > 0; }, 600));
    EXPECT_TRUE(ShowsNode("PackBadge"));
    const int fame = CPlayerData::m_FamePoint;

    OpenList();
    EXPECT_TRUE(Shows("1/5"));
    // With one pack in store the button for many must do nothing.
    Play("tap Pack_BasicCardPack/OpenManyButton");
    EXPECT_FALSE(Reveal().IsScreenOpen());
    Play("tap Pack_BasicCardPack/OpenButton\nwait 0.5");
    // The pack is gone and its four cards are owned before the first of them has been turned over.
    EXPECT_EQ(Stored(), 0);
    EXPECT_EQ(CardsOwned(), 4);

    TapOn();
    // Each card takes two taps: one turns it over, the next moves on to the following card.
    for (int i = 0; i < 4; ++i) {
        const CardUI& view = *Part(fmt::format("RevealCard{}", i)).GetInChildren<CardUI>();
        EXPECT_FALSE(view.IsUnlocked());
        Play("tap TapToContinue\nwait 1");
        EXPECT_TRUE(view.IsUnlocked());
        EXPECT_EQ(view.GetCardData(), Reveal().RolledCards()[i]);
        EXPECT_TRUE(Shows(CPlayerData::GetFullCardTypeName(view.GetCardData())));
        // True for all four because the album was empty before: four cards are owned after a pack
        // of four.
        EXPECT_TRUE(Shows("NEW"));
        TapOn();
    }
    // Going back on the last page neither closes the screen nor pays. The doubled sum is shown,
    // but the fame is still the old one.
    Play("wait 1.5\nback");
    EXPECT_TRUE(Shows(GroupDigits(2 * FameOfCards())));
    EXPECT_EQ(CPlayerData::m_FamePoint, fame);

    TapOn();
    EXPECT_FALSE(Reveal().IsScreenOpen());
    EXPECT_EQ(CPlayerData::m_FamePoint, fame + 2 * FameOfCards());
    // A pack opened singly leaves this count at 0, whereas ten at once raise it to 10 in the next
    // test.
    EXPECT_EQ(CPlayerData::m_PackOpenCount, 0);
    EXPECT_TRUE(Shows("0/5"));
    Play("back\nwait 0.2");
    EXPECT_FALSE(OpenPackScreen::Instance()->IsScreenOpen());
}

TEST_F(PackOpeningTest, TenPacksFillTheGridAndATapOpensTheCardUnderIt) {
    StartAtListWith(15);
    const int fame = CPlayerData::m_FamePoint;
    Play("tap Pack_BasicCardPack/OpenManyButton\nwait 3.5");
    EXPECT_EQ(Stored(), 5);
    EXPECT_EQ(CPlayerData::m_PackOpenCount, 10);
    EXPECT_EQ(CardsOwned(), 40);

    const auto& cards = Reveal().RolledCards();
    // The album began empty, so there must be one mark per kind of card: a repeat within the same
    // opening is not new.
    EXPECT_EQ(std::ranges::count(cards, true, &CardData::isNew),
              CPlayerData::GetCardCollectedAmount(ECardExpansionType::Quellith, false));
    const CardGrid& grid = *Part("CardGrid").Get<CardGrid>();
    for (int i = 0; i < CardGrid::kCapacity; ++i) {
        const Rect bounds = Part(fmt::format("GridCard{}", i)).GetRect()->WorldRect();
        // Both corners are tried, so a tap on the very edge still finds its own card and not a
        // neighbour.
        EXPECT_EQ(grid.IndexAt(bounds.min), i);
        EXPECT_EQ(grid.IndexAt(bounds.max), i);
    }

    const CardUI& closeUp = *Part("ViewCard").Get<CardUI>();
    // 39 is the last card. Next wraps round to 0, and two steps back from there lead over 39 to
    // 38.
    Play("tap GridCard39\nwait 0.3");
    EXPECT_EQ(closeUp.GetCardData(), cards[39]);
    Play("tap NextCard");
    EXPECT_EQ(closeUp.GetCardData(), cards[0]);
    Play("tap PreviousCard\ntap PreviousCard");
    EXPECT_EQ(closeUp.GetCardData(), cards[38]);

    Play("tap CardCloseUp/Close\ntap DoubleFameButton\nwait 0.3");
    EXPECT_FALSE(Reveal().IsScreenOpen());
    EXPECT_EQ(CPlayerData::m_FamePoint, fame + 2 * FameOfCards());
}

TEST_F(PackOpeningTest, AnOpeningCanBeFinishedWithoutAConnectionAndKeepsTheSurplus) {
    StartAtListWith(9);
    const int fame = CPlayerData::m_FamePoint;
    Play("tap Pack_BasicCardPack/OpenButton\nwait 0.3");
    EXPECT_EQ(Stored(), 8);

    GameInstance::m_IsOnline = false;
    // The waits in TapOn are shorter than those in the card by card test, and the taps must still
    // bring the opening to its end, with the fame doubled although offline.
    TapOn(11);
    EXPECT_FALSE(Reveal().IsScreenOpen());
    EXPECT_EQ(CPlayerData::m_FamePoint, fame + 2 * FameOfCards());
}

TEST_F(PackOpeningTest, GrantsNeedTheCodeAndMayOutgrowTheGrid) {
    Start(kSkipTutorial);
    // Neither a code that is off by one nor a Saltvane pack with the right code may open anything.
    Grant(1, kCardPackGrantCode + 1);
    Grant(1, kCardPackGrantCode, ECollectionPackType::SaltvanePack);
    EXPECT_FALSE(Reveal().IsScreenOpen());

    // The second grant interrupts the first, which still pays.
    const int fameBefore = CPlayerData::m_FamePoint, points = CPlayerData::m_GlobalPointCached;
    Grant(1);
    // Read before the second grant, which replaces the rolled cards.
    const int firstFame = FameOfCards();
    Grant(25);
    EXPECT_EQ(CardsOwned(), 104);
    // Each opening is divided by ten on its own, dropping the rest. Fames of 37 and 58 give 2 * 3
    // + 2 * 5 = 16 points, not the 18 that their sum would give.
    EXPECT_EQ(CPlayerData::m_GlobalPointCached, points + 2 * (firstFame / 10) + 2 * (FameOfCards() / 10));

    Play("tap 270 940\ntap 270 940\nwait 3.5");
    // 25 packs hold 100 cards and the grid shows 40, so 60 are left over. They count for the fame
    // below all the same.
    EXPECT_TRUE(Shows("60 more cards went to your album"));
    Play("tap 270 940\nwait 0.3");
    EXPECT_EQ(CPlayerData::m_FamePoint, fameBefore + 2 * (firstFame + FameOfCards()));
}

TEST_F(PackOpeningTest, DuringTheTutorialOnlyOneKnownPackOpens) {
    StartAtListWith(3);
    CPlayerData::m_HasFinishedTutorial = false;
    Play("tap Pack_BasicCardPack/OpenManyButton");
    EXPECT_EQ(Stored(), 3);

    // The tap on DoubleFameButton must not end the opening here; the plain tap at the end does.
    Play("tap Pack_BasicCardPack/OpenButton\nwait 0.3\ntap SkipAllButton\nwait 1.5\ntap DoubleFameButton\nwait 0.3");
    EXPECT_TRUE(Reveal().IsScreenOpen());
    // The fourth card is fixed during the tutorial. The whole CardData is compared, so the fields
    // not named must have their defaults.
    EXPECT_EQ(
        Reveal().RolledCards().at(3),
        (CardData{
            .monsterType = EMonsterType::GolemA, .borderType = ECardBorderType::Gold, .isFoil = true, .isNew = true}));
    TapOn();
    EXPECT_FALSE(Reveal().IsScreenOpen());
}

TEST_F(PackOpeningTest, TheListPagesPointsAndLeadsToResearch) {
    StartAtListWith(0);
    // Going back from the first page wraps to the last, and that page is kept while the list is
    // closed and opened again.
    Play("tap PageBack\ntap OpenPackScreen/Close\nwait 0.5\ntap PackListButton\nwait 0.5");
    EXPECT_TRUE(Shows("3/3"));
    Play("tap PageNext");
    EXPECT_TRUE(Shows("1/3"));

    // Given a box, the list points at the pack of the same kind.
    OpenPackScreen::Instance()->HighlightCardPack(EItemType::DestinyRareCardBox);
    EXPECT_TRUE(ShowsNode("Pack_DestinyRareCardPack/Arrow"));
    EXPECT_FALSE(ShowsNode("Pack_DestinyBasicCardPack/Arrow"));

    Play("tap Pack_DestinyRareCardPack/Locked\nwait 0.5");
    EXPECT_FALSE(OpenPackScreen::Instance()->IsScreenOpen());
    EXPECT_TRUE(ShowsNode("ItemUnlockSliderScreen/ScreenGroup"));
}

}  // namespace
}  // namespace mg
