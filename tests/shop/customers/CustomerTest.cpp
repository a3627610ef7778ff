/*
 * Runs a simulated shop and checks its customers: what they buy and pay, where their pop-ups hang,
 * how they move, and how editing, the attract button and the bus affect them. Most tests open a
 * prepared shop through TradingTest, let customers in, step the driver and compare the player's
 * data or the nodes on the screen. Open clears the counts of customers and units sold, so both
 * start from zero. Two plain tests at the end need no shop: one samples the purchase rules, the
 * other looks for the emote pictures.
 */
#include <map>

#include "core/content/InventoryBase.h"
#include "core/player/GameInstance.h"
#include "core/ui/GivesWayToInterface.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIText.h"
#include "shop/camera/GameCameraMovement.h"
#include "shop/customers/Customer.h"
#include "shop/customers/CustomerBuyPopupUIManager.h"
#include "shop/customers/CustomerEmotePopupUIManager.h"
#include "shop/customers/EmoteType.h"
#include "shop/customers/PurchaseRule.h"
#include "shop/customers/TradingTest.h"
#include "shop/objects/PlacedObjectWorldUI.h"
#include "shop/objects/PlacedObjectWorldUIManager.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/ports/CardDisplayCase.h"

namespace mg {
namespace {

class CustomerTest : public TradingTest {
protected:
    // Leaves out customers whose node is switched off, so the size of the result is also the
    // number present.
    static std::vector<Vec3> Positions() {
        std::vector<Vec3> positions;
        for (const Customer* customer : Customers().GetCustomerList()) {
            if (customer->GetNode().IsActiveSelf()) positions.push_back(customer->GetNode().Position());
        }
        return positions;
    }

    static int CountInVehicle() {
        // Passengers wait far off the floor, so a place beyond x = 100 means still aboard.
        return static_cast<int>(std::ranges::count_if(Positions(), [](Vec3 position) { return position.x > 100; }));
    }

    static void LetIn(int count) {
        while (count-- > 0) Customers().CustomerEnterShop();
    }

    static std::vector<const Node*> SalePopUps() { return PopUpsOf(CustomerBuyPopupUIManager::Instance()->GetNode()); }

    // Pop-ups are the grandchildren of the manager's node. Hidden ones stay in the tree, so only
    // those active in the hierarchy count.
    static std::vector<const Node*> PopUpsOf(const Node& manager) {
        std::vector<const Node*> shown;
        for (const auto& child : manager.Children()) {
            for (const auto& popup : child->Children()) {
                if (popup->IsActiveInHierarchy()) shown.push_back(popup.get());
            }
        }
        return shown;
    }

    // For a minute of trade: no two pop-ups of these managers overlap, and at times at least `atLeast` show together.
    void ExpectKeptApart(std::initializer_list<const Node*> managers, int atLeast) {
        int mostAtOnce = 0;
        // A step of 6 frames and a wait of 0.1 seconds agree at 60 frames a second.
        for (int frame = 0; frame < 60 * drive::Driver::kFramesPerSecond; frame += 6) {
            m_Driver->Wait(0.1f);
            std::vector<Rect> shown;
            std::vector<const Node*> popups;
            for (const Node* manager : managers) std::ranges::copy(PopUpsOf(*manager), std::back_inserter(popups));
            for (const Node* popup : popups) {
                // Starts inside out, so that the first part's rectangle replaces both corners.
                Rect bounds{Vec2(1e9f), Vec2(-1e9f)};
                for (const UIGraphic* part : popup->GetAllInChildren<UIGraphic>()) {
                    if (!part->GetNode().IsActiveInHierarchy()) continue;
                    const Rect rect = part->GetNode().GetRect()->WorldRect();
                    bounds = {glm::min(bounds.min, rect.min), glm::max(bounds.max, rect.max)};
                }
                // Each pop-up is compared with those before it, which covers every pair once. A
                // failed ASSERT leaves only this function, and the calling test goes on.
                for (const Rect& other : shown) ASSERT_TRUE(bounds.Intersection(other).IsEmpty()) << frame;
                shown.push_back(bounds);
            }
            mostAtOnce = std::max(mostAtOnce, static_cast<int>(shown.size()));
        }
        // Without this, a minute with no pop-ups at all would pass.
        EXPECT_GE(mostAtOnce, atLeast);
    }

    // How opaque the shown sale pop-up with this text is; nothing when none shows it.
    static std::optional<float> SalePopupOpacity(const std::string& text) {
        for (const UIText* label : CustomerBuyPopupUIManager::Instance()->GetNode().GetAllInChildren<UIText>()) {
            if (label->GetNode().IsActiveInHierarchy() && label->Text() == text) return Opacity(label->GetNode());
        }
        return std::nullopt;
    }

    static float Opacity(const Node& part) {
        // The alphas of nested groups multiply: a half-faded group inside another half-faded one
        // shows at 0.25.
        float alpha = 1;
        for (const Node* node = &part; node; node = node->Parent()) {
            if (node->GetRect() && node->GetRect()->Group()) alpha *= node->GetRect()->Group()->m_Alpha;
        }
        return alpha;
    }

    // Where the drawn parts of a node show on the screen, counting only those at least half opaque.
    static Rect DrawnRect(const Node& node) {
        // When no part counts, the bounds stay inside out; callers ask IsEmpty before using them.
        Rect bounds{Vec2(1e9f), Vec2(-1e9f)};
        for (const UIGraphic* part : node.GetAllInChildren<UIGraphic>()) {
            if (!part->GetNode().IsActiveInHierarchy() || Opacity(part->GetNode()) < 0.5f) continue;
            const Rect rect = ScreenRectOf(part->GetNode());
            if (rect.IsEmpty()) continue;
            bounds = {glm::min(bounds.min, rect.min), glm::max(bounds.max, rect.max)};
        }
        return bounds;
    }
};

TEST_F(CustomerTest, ASalePaysPriceTimesAmountTimesTheMultiplierAndShowsIt) {
    Open(ShopSize::Small);
    const double coins = Coins();
    const auto held = UnitsHeld();
    // The first sale may take a while, as a customer has to come in and reach a shelf first.
    ASSERT_TRUE(m_Driver->RunUntil([] { return UnitsSold() > 0; }, 300));
    const auto amount = UnitsSold();
    Play("wait 0.1");

    const double price = Plain(InventoryBase::GetItemPrice(EItemType::BasicCardPack, InventoryBase::kNoShelf));
    EXPECT_NEAR(Coins() - coins, price * static_cast<double>(amount) * 4.4, 0.6);
    // Goods sold must leave the shelves or the storage, one unit for each unit paid for.
    EXPECT_EQ(held - UnitsHeld(), amount);
    const std::string popup = fmt::format("-{}", amount);
    EXPECT_TRUE(Shows(popup));
    // Readable for as long as it stays.
    Play("wait 2.6");
    // About 2.7 seconds after the sale the pop-up must still be opaque, and 0.4 seconds later it
    // must be gone. A slow fade would fail the first check.
    EXPECT_THAT(SalePopupOpacity(popup), testing::Optional(testing::Ge(0.99f)));
    Play("wait 0.4");
    EXPECT_FALSE(Shows(popup));
}

TEST_F(CustomerTest, SalePopUpsNeverCoverEachOther) {
    Open(ShopSize::Full);
    LetIn(60);
    ExpectKeptApart({&CustomerBuyPopupUIManager::Instance()->GetNode()}, 4);
}

// A sale pop-up that rises over a shelf reads in full: the shelf's stock label gives way while it passes.
TEST_F(CustomerTest, SalePopUpsReadOverTheStockLabels) {
    Open(ShopSize::Full);
    LetIn(60);
    // A label takes a moment to fade, and a sliver at an edge hides nothing.
    constexpr float kSliver = 6;
    int readable = 0;
    int covering = 0;
    for (int frame = 0; frame < 60 * drive::Driver::kFramesPerSecond; frame += 6) {
        m_Driver->Wait(0.1f);
        std::vector<Rect> labels;
        for (const PlacedObjectWorldUI* label :
             PlacedObjectWorldUIManager::Instance()->GetNode().GetAllInChildren<PlacedObjectWorldUI>()) {
            if (!label->GetNode().IsActiveInHierarchy()) continue;
            if (const Rect shown = DrawnRect(label->ShownGroup()); !shown.IsEmpty()) labels.push_back(shown);
        }
        for (const Node* popup : SalePopUps()) {
            // Pop-ups that are fading in or out are not counted as readable.
            if (Opacity(*popup) < 0.99f) continue;
            const Rect bounds = DrawnRect(*popup);
            if (bounds.IsEmpty()) continue;
            ++readable;
            // Adds at most one for each pop-up, however many labels lie under it.
            covering += std::ranges::any_of(labels, [&](const Rect& label) {
                // Both sides of the overlap must exceed the sliver: 40 by 5 pixels passes, 40 by 7
                // counts as covering.
                const Vec2 size = bounds.Intersection(label).max - bounds.Intersection(label).min;
                return size.x > kSliver && size.y > kSliver;
            });
        }
    }
    // Enough readings for the share below to mean something.
    EXPECT_GE(readable, 500);
    // One in fifty may be covered, for labels caught in mid-fade: with 500 readings that allows
    // 10.
    EXPECT_LE(covering, readable / 50) << covering << " of " << readable;
}

// Every pop-up over the shop hangs over a customer, as the camera stands in that frame, while the view zooms and pans
// beneath it: only keeping pop-ups apart lifts one higher.
TEST_F(CustomerTest, PopUpsStayOverTheirCustomersWhileTheViewMoves) {
    Open(ShopSize::Full);
    LetIn(60);
    const std::vector<const Node*> managers{&CustomerBuyPopupUIManager::Instance()->GetNode(),
                                            &CustomerEmotePopupUIManager::Instance()->GetNode()};
    // Collected anew at each call, because pop-ups come and go between frames.
    const auto shown = [&] {
        std::vector<const Node*> popups;
        for (const Node* manager : managers) std::ranges::copy(PopUpsOf(*manager), std::back_inserter(popups));
        return popups;
    };
    ASSERT_TRUE(m_Driver->RunUntil([&] { return shown().size() >= 4; }, 60));
    // Both kinds float a metre over the customer.
    constexpr Vec3 kOver{0, 1, 0};
    int checked = 0;
    const auto expectOverCustomers = [&](const std::string& moving) {
        const GameCameraMovement& rig = *GameCameraMovement::Instance();
        // Taken once per check, so that all customers are projected with the same camera.
        const Camera::Sight sight = rig.GetSight();
        std::vector<Vec3> over;
        for (const Customer* customer : Customers().GetCustomerList()) {
            over.push_back(rig.GetScreenPoint(customer->GetNode().Position(), kOver, sight));
        }
        for (const Node* popup : shown()) {
            const Vec3 at = popup->Position();
            // Sideways the match is tight, but upwards it is open. Over a point at (100, 200), a
            // pop-up at (100.03, 260) passes, while one at (100, 199.9) hangs too low.
            const bool isOver = std::ranges::any_of(
                over, [&](Vec3 point) { return std::abs(point.x - at.x) < 0.05f && at.y > point.y - 0.05f; });
            EXPECT_TRUE(isOver) << moving << ": " << popup->Name() << " at " << at.x << ", " << at.y;
            ++checked;
        }
    };
    const float fieldOfView = Camera::Main()->m_FieldOfView;
    // A single turn of the wheel zooms over several frames, and each of them is checked, not just
    // the end.
    Input::FeedWheel(1);
    for (int frame = 0; frame < 20; ++frame) {
        m_Driver->Frame();
        expectOverCustomers(fmt::format("zooming, frame {}", frame));
    }
    // Shows that the view did zoom; over a still camera the checks above would prove little.
    EXPECT_LT(Camera::Main()->m_FieldOfView, fieldOfView - 1);
    const Vec2 middle = Screen::Size() / 2.f;
    // Noted before the swipe, to show afterwards that the camera really travelled.
    const Vec3 eye = Camera::Main()->GetNode().Position();
    m_Driver->Drag(middle, middle + Vec2(160, 90), 0.3f);
    for (int frame = 0; frame < 20; ++frame) {
        m_Driver->Frame();
        expectOverCustomers(fmt::format("after a swipe, frame {}", frame));
    }
    EXPECT_GT(glm::distance(Camera::Main()->GetNode().Position(), eye), 0.5f);
    // A frame without pop-ups passes unchecked, so the 40 frames must have given at least 100
    // checks together.
    EXPECT_GE(checked, 100);
}

// Customers who turn away from a shelf together pull their faces at one spot.
TEST_F(CustomerTest, EmotesNeverCoverEachOther) {
    Open(ShopSize::Full);
    LetIn(60);
    ExpectKeptApart({&CustomerEmotePopupUIManager::Instance()->GetNode()}, 3);
}

// A buyer smiles over the sale just made, and a neighbour frowns beside it: the faces and the sales share the room.
TEST_F(CustomerTest, SalesAndEmotesNeverCoverOneAnother) {
    Open(ShopSize::Full);
    LetIn(60);
    // Both managers' pop-ups go into one list, so a face over a sale fails just as two sales
    // would.
    ExpectKeptApart(
        {&CustomerBuyPopupUIManager::Instance()->GetNode(), &CustomerEmotePopupUIManager::Instance()->GetNode()}, 6);
}

TEST_F(CustomerTest, OverAnHourNobodyIsStuckAndGoodsSoldEqualGoodsGone) {
    Open(ShopSize::Middling);
    const auto held = UnitsHeld();
    // For each customer, the place last seen and for how many seconds in a row it has not changed.
    std::map<const Customer*, std::pair<Vec3, int>> standing;
    for (int second = 0; second < 3600; ++second) {
        m_Driver->Wait(1);
        for (const Customer* customer : Customers().GetCustomerList()) {
            auto& [place, seconds] = standing[customer];
            const Node& node = customer->GetNode();
            // Compared before the place is overwritten below. Any step, however small, or a
            // switched-off node starts the count again.
            seconds = node.IsActiveSelf() && place == node.Position() ? seconds + 1 : 0;
            place = node.Position();
            // Five unchanged seconds are allowed, the sixth fails.
            ASSERT_LE(seconds, 5) << node.Name();
        }
    }
    EXPECT_GT(UnitsSold(), 1000);
    EXPECT_EQ(held - UnitsHeld(), UnitsSold());
    // 3600 seconds with 600 arrivals make one customer every 6 seconds.
    EXPECT_NEAR(CPlayerData::m_TotalCustomerCount, 600, 5);
    EXPECT_EQ(Play("stats")["customers"], Positions().size());

    // With nobody new coming in, the shop must empty; a customer who never finds the way out would
    // keep the count above zero.
    GameInstance::m_CanSpawnCustomer = false;
    EXPECT_TRUE(m_Driver->RunUntil([] { return Customers().GetCustomerCount() == 0; }, 3600));
}

TEST_F(CustomerTest, TheAttractButtonHurriesTheTimerUpToTheCap) {
    Open(ShopSize::Small);
    // Ten taps bring the next arrival forward far enough for one customer, not ten.
    for (int tap = 0; tap < 10; ++tap) Play("tap AttractButton");
    EXPECT_EQ(Customers().GetCustomerCount(), 1);
    EXPECT_TRUE(Shows("X1"));
    // Together with the one inside that would be 61, so the cap of 45 must hold the rest back.
    LetIn(60);
    EXPECT_EQ(Customers().GetCustomerCount(), 45);
    EXPECT_TRUE(Shows("MAX"));
}

TEST_F(CustomerTest, TheMegaBlastIsOfferedOnceAndItsPassengersWaitForTheBus) {
    Open(ShopSize::Small);
    Play("until MegaBlastButton");
    EXPECT_EQ(CPlayerData::m_TotalCustomerCount, 5);
    // Looks in while the passengers are still waiting aboard; 20 seconds later all of them must
    // have got off.
    Play("tap MegaBlastButton\nwait 3.5");
    EXPECT_EQ(CPlayerData::m_MegaBlastCount, 1);
    EXPECT_EQ(CountInVehicle(), 5);
    Play("wait 20");
    EXPECT_EQ(CountInVehicle(), 0);
    // Five had been counted before the tap, so about 13 have come since.
    EXPECT_NEAR(CPlayerData::m_TotalCustomerCount, 18, 1);
    // Long enough for a second offer to appear if there were one, and for the vehicle to be put
    // away.
    Play("wait 40");
    EXPECT_FALSE(ShowsNode("MegaBlastButton"));
    EXPECT_FALSE(Scene::Root().FindDescendant("BoostVehicle")->IsActiveSelf());
}

TEST_F(CustomerTest, EditingFreezesTheCrowdAndCostsACustomer) {
    Open(ShopSize::Small);
    Customers().BulkSpawnCustomer();
    Play("wait 5");
    const int count = Customers().GetCustomerCount();
    // Without a crowd, and somebody still aboard, the checks after the edit would show nothing.
    ASSERT_GE(count, 20);
    ASSERT_GT(CountInVehicle(), 0);
    Customers().OnEditModeEnter();
    const auto frozen = Positions();
    Play("wait 20");
    // Compared exactly: even a small drift during the 20 seconds fails.
    EXPECT_EQ(Positions(), frozen);

    Customers().OnEditModeExit();
    // Leaving edit mode takes one customer away, stores the smaller count and brings the
    // passengers out of the vehicle.
    EXPECT_EQ(std::ssize(Positions()), count - 1);
    EXPECT_EQ(CPlayerData::m_CustomerCountOnClose, count - 1);
    EXPECT_EQ(CountInVehicle(), 0);
}

TEST_F(CustomerTest, AShelfRemovedUnderABrowsingCustomerSellsNothing) {
    Open(ShopSize::Small);
    LetIn(45);
    // A first sale shows that customers have reached the shelves before these vanish.
    ASSERT_TRUE(m_Driver->RunUntil([] { return UnitsSold() > 0; }, 300));
    PlaceObjectManager::Instance()->RemoveAllPlacedObject();
    // Read after the removal, so that only sales made without a shelf would change it.
    const auto sold = UnitsSold();
    Play("wait 10");
    EXPECT_EQ(UnitsSold(), sold);
}

TEST_F(CustomerTest, ACardWithoutAChanceNeverSellsAndTheLastTemptingOneDoes) {
    // Stands in for the card display: it notes which slot was sold, pays nothing and leaves the
    // slot filled.
    struct Case : CardDisplayCase {
        void OpenScreen() override {}
        bool IsScreenOpen() const override { return false; }
        // The comma runs push_back first and then returns an empty amount.
        BigNumberValue OnCardSold(int index, int) override { return sold.push_back(index), BigNumberValue{}; }
        std::vector<int> sold;
    };
    // Static, so it outlives the test body and with it the port's use of it.
    static Case cardCase;
    Open(ShopSize::Middling);
    Port<CardDisplayCase>::Bind(cardCase);
    Customer& customer = *Customers().GetCustomerList().front();
    auto& slots = CPlayerData::m_SaleCardDataList;
    // Every slot holds a card on sale but is given no sell chance, so even 5000 visits must sell
    // none.
    slots.assign(slots.size(), {.priceAmount = 999, .maxTime = 1});
    for (int visit = 0; visit < 5000; ++visit) customer.ThinkBuyCard();
    EXPECT_TRUE(cardCase.sold.empty());

    slots[2].baseSellChance = slots[7].baseSellChance = 1;
    const int points = CPlayerData::m_GlobalPointCached;
    for (int visit = 0; visit < 400; ++visit) customer.ThinkBuyCard();
    // The last tempting slot gets the first try and sells in three visits of four: 300 of 400.
    // Slot 2 gets three quarters of the 100 that remain, 75, and about 25 visits buy nothing.
    EXPECT_NEAR(std::ranges::count(cardCase.sold, 7), 300, 30);
    EXPECT_NEAR(std::ranges::count(cardCase.sold, 2), 75, 30);
    EXPECT_EQ(CPlayerData::m_GlobalPointCached - points, 100 * std::ssize(cardCase.sold));
}

TEST(PurchaseRule, KeepsToTheBudgetTheStockAndTheItemLimit) {
    CustomerProfile profile;
    profile.maxMoney = {ENumberNotation::K, 1};
    profile.itemWantRandomPercentMin = 40;
    profile.itemWantRandomPercentMax = 100;
    profile.maxItemCountRangeMin.value = 30;
    profile.maxItemCountRangeMax.value = 60;
    // Returns the lowest and highest of 3000 draws. The range starts inside out, so the first draw
    // sets both ends. The exact comparisons below need both limits to come up, which so many draws
    // over a few dozen values make all but certain.
    const auto span = [](const std::function<BigNumberValue()>& draw) {
        Int2 range(1'000'000, 0);
        for (int i = 0; i < 3000; ++i) {
            const int drawn = draw().ToInt();
            range = {std::min(range.x, drawn), std::max(range.y, drawn)};
        }
        return range;
    };
    // A budget of 1000 at a price of 10 affords 100 units, and 40 to 100 percent of that is
    // wanted.
    EXPECT_EQ(span([&] { return DrawWantedAmount(profile, {.value = 10}, 5000); }), Int2(40, 100));
    // The stock caps the amount before the percentage applies: of 20 units, 40 percent is 8.
    EXPECT_EQ(span([&] { return DrawWantedAmount(profile, {.value = 10}, 20); }), Int2(8, 20));
    EXPECT_EQ(span([&] { return DrawItemLimit(profile, EItemType::BasicCardPack, 0); }), Int2(30, 60));
    EXPECT_EQ(span([&] { return DrawItemLimit(profile, EItemType::BasicCardBox, 200); }), Int2(210, 220));
}

TEST(Emotes, EachHasAPicture) {
    // The name of the enum value is also the name of the picture, so a new emote without one fails
    // here.
    for (const EEmoteType emote : EnumValues<EEmoteType>()) {
        EXPECT_TRUE(Sprites::Exists("emotes/" + EnumName(emote))) << EnumName(emote);
    }
}

}  // namespace
}  // namespace mg
