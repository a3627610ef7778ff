/*
 * Tests the sale of single cards, first the arithmetic of the price wheels and then the display
 * case as a player uses it. The fixture puts two cards into the album and opens the case by
 * tapping it in the shop, so the tests start on that screen. They choose a card, turn the wheels
 * and confirm, then compare the screen with the first sale slot and the album.
 */
#include "cards/CardsTest.h"
#include "cards/sale/PriceWheels.h"
#include "core/events/CEventManager.h"
#include "core/events/CurrencyEvents.h"
#include "engine/render/Camera.h"
#include "shop/ShopGameMode.h"

namespace mg {
namespace {

using enum EMonsterType;

TEST(PriceWheelsTest, WheelsWrapAndKeepTheirDigits) {
    using enum sale::Wheel;
    // Turning the tenths down from 123 wraps to 123.99 without borrowing from the 3, and the
    // suffix then goes from none to K. One turn up leads back to 123.
    BigNumberValue price{.value = 123};
    price = sale::Turned(sale::Turned(price, Tenths, -1), Suffix, 1);
    EXPECT_EQ(price, (BigNumberValue{ENumberNotation::K, 123.99f}));
    EXPECT_EQ(sale::Turned(price, Tenths, 1).value, 123);
    // Down from no suffix wraps to the last one, B.
    EXPECT_EQ(sale::Turned({}, Suffix, -1).notation, ENumberNotation::B);
    // Climbs from 999.1 to 999.9, where a float is coarse: 999.1f is slightly below 999.1, so
    // cutting off the digits would read 0 instead of 1.
    for (int tenths = 1; tenths <= 9; ++tenths) {
        price = sale::Turned(tenths == 1 ? BigNumberValue{.value = 999} : price, Tenths, 1);
        EXPECT_EQ(sale::WheelText(price, Tenths), std::to_string(tenths));
    }
}

TEST(PriceWheelsTest, ChancesAreWrittenWithAtMostOneDecimal) {
    // Exactly 0 is not for sale, but 0.00025 is a chance, though it rounds to 0%. 0.0006 is 0.06%
    // and rounds to 0.1%, and 25.04% loses its empty decimal.
    const std::pair<float, const char*> cases[] = {{0, "Not For Sale"},
                                                   {0.00025f, "Sell Chance : 0%"},
                                                   {0.0006f, "Sell Chance : 0.1%"},
                                                   {0.005f, "Sell Chance : 0.5%"},
                                                   {0.2504f, "Sell Chance : 25%"},
                                                   {1, "Sell Chance : 100%"}};
    for (const auto& [chance, text] : cases) EXPECT_EQ(sale::ChanceText(chance), text);
}

// Records every coin payment announced while it is in the scene, so a test can look for a single
// amount afterwards.
class Till : public Component {
public:
    std::vector<BigNumberValue> m_Payments;

private:
    void OnEnable() override { CEventManager::AddListener(this, &Till::OnAddCoin); }
    void OnAddCoin(const CEventPlayer_AddCoin& event) { m_Payments.push_back(event.m_CoinValue); }
};

// A shop with the screen of its display case open, and two cards in the album.
class DisplayCaseTest : public CardsTest {
protected:
    void SetUp() override {
        OpenShop(ShopSize::Middling);
        CPlayerData::AddCard(m_Gold, 1);
        CPlayerData::AddCard(m_Plain, 2);

        Node& inTheCase = *Scene::Root().FindDescendant("WorldCard1");
        // Brings the case into view and lets the camera settle before its place on the screen is
        // worked out; a point taken while it moves would miss.
        ShopGameMode::SetCameraToViewTarget(&inTheCase, 20);
        Play("wait 2");
        ShopGameMode::SetCameraUnfocus(0, false, false);
        Play("wait 1");
        // The y of 0 aims at the foot of the case. Screen points count y from the bottom and taps
        // from the top, hence the subtraction.
        const Vec3 point = Camera::Main()->WorldToScreenPoint(inTheCase.Position() * Vec3(1, 0, 1));
        Tap({fmt::format("{:.0f} {:.0f}", point.x, m_Options.size.y - point.y), "SellCardButton"});
    }

    static SaleCardData& FirstSlot() { return CPlayerData::m_SaleCardDataList[0]; }

    // In the album's list m_Plain is found at Slot0 and m_Gold at Slot3.
    const CardData m_Gold = Card(FoxA, ECardBorderType::Gold), m_Plain = Card(FoxA);
};

TEST_F(DisplayCaseTest, ACustomerBuysAPricedCardPaysTheMultiplierAndShowsThePrice) {
    Tap({"SetCard", "Slot3"});
    EXPECT_TRUE(Shows("Not For Sale"));
    // Wheel1 is the tens: five turns down from 0 pass 9, 8, 7 and 6 and stop at 5, which makes
    // $50.
    Tap({"EditPrice", "Wheel1/Down", "Wheel1/Down", "Wheel1/Down", "Wheel1/Down", "Wheel1/Down", "ConfirmPrice"});
    EXPECT_TRUE(Shows("$50"));
    EXPECT_EQ(FirstSlot().maxTime, 60);
    Play("back\nwait 0.1");
    const Node& worldCard = *Scene::Root().FindDescendant("WorldCard0");
    EXPECT_TRUE(worldCard.IsActiveInHierarchy());

    const auto& till = Scene::Root().Spawn<Till>("Till");
    ASSERT_TRUE(m_Driver->RunUntil([] { return !FirstSlot().HasCard(); }, 1800));
    Play("wait 0.1");
    // The multiplier turns 50 into 220. Contains allows for other payments made while the shop
    // runs.
    EXPECT_THAT(till.m_Payments, testing::Contains(BigNumberValue{.value = 220}));
    // The customer's pop-up tells the price on the case, not what the multiplier made of it.
    EXPECT_TRUE(Shows("+$50"));
    EXPECT_FALSE(Shows("+$220"));
    EXPECT_EQ(Scene::Root().FindDescendant("SoldCard")->Get<CardUI>()->GetCardData(), m_Gold);
    EXPECT_FALSE(worldCard.IsActiveInHierarchy());
    EXPECT_EQ(CPlayerData::GetCardAmount(m_Gold), 0);
}

TEST_F(DisplayCaseTest, APreviewedPriceChangesNothing) {
    // One turn down from 0 gives 9 hundreds, and one from no suffix gives B.
    Tap({"SetCard", "Slot0", "EditPrice", "Wheel0/Down", "Wheel4/Down", "ConfirmPrice"});
    EXPECT_TRUE(Shows("$900B"));
    const float chance = FirstSlot().baseSellChance;
    // Shows a price of $1 at 100% without confirming it, so going back must bring the old price
    // and chance back.
    Tap({"EditPrice", "ResetPrice", "Wheel2/Up"});
    EXPECT_TRUE(Shows("Sell Chance : 100%"));
    Play("back\nwait 0.1");
    EXPECT_TRUE(Shows("$900B"));
    EXPECT_EQ(FirstSlot().baseSellChance, chance);
    EXPECT_EQ(FirstSlot().GetCustomerBuyChance(), 0);

    // Wheel3 is the tenths. The 0.1 chosen here is stored as 1, and confirming starts the slot's
    // time afresh.
    Tap({"EditPrice", "ResetPrice", "Wheel3/Up", "ConfirmPrice"});
    EXPECT_EQ(FirstSlot().GetPrice(), BigNumberValue{.value = 1});
    EXPECT_LE(FirstSlot().timePassed, 1);
}

TEST_F(DisplayCaseTest, ReplacedAndRemovedCardsGoBackToTheAlbum) {
    // A tap on Slot1 puts no card into the case.
    Tap({"SetCard", "Slot1"});
    EXPECT_FALSE(FirstSlot().HasCard());
    Tap({"Slot3", "EditPrice", "RandomPrice", "ConfirmPrice", "SelectedCard", "Slot0"});
    EXPECT_EQ(CPlayerData::GetCardAmount(m_Gold), 1);
    EXPECT_EQ(CPlayerData::GetCardAmount(m_Plain), 1);
    // The plain card must not take over the price that was set for the gold one.
    EXPECT_EQ(FirstSlot().GetCustomerBuyChance(), 0);
    Tap({"RemoveCard"});
    EXPECT_EQ(CPlayerData::GetCardAmount(m_Plain), 2);
    EXPECT_FALSE(FirstSlot().HasCard());
}

TEST_F(DisplayCaseTest, CoversKeepPressesFromAnEmptySlotsPriceAndFromALockedSlot) {
    Tap({"EditPrice"});
    EXPECT_FALSE(ShowsNode("ConfirmPrice"));
    // In the locked slot neither button may open the album, so its first card stays out of sight.
    Tap({"SaleSlot29", "SetCard", "SelectedCard"});
    EXPECT_FALSE(ShowsNode("Slot0"));

    Tap({"SaleSlot1", "SetCard", "SortButton"});
    // Three layers lie on one another: the sort menu, the album and the case. Each step back must
    // close the top one and leave the next open.
    for (const char* node : {"SortFame", "Slot0", "SetCard"}) {
        EXPECT_TRUE(ShowsNode(node)) << node;
        Play("back\nwait 0.2");
        EXPECT_FALSE(ShowsNode(node)) << node;
    }
}

}  // namespace
}  // namespace mg
