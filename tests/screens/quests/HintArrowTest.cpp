#include <fmt/format.h>

#include <ranges>

#include "core/player/CPlayerData.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIPointer.h"
#include "engine/ui/UIText.h"
#include "harness/PlayTest.h"
#include "harness/PreparedShop.h"
#include "shop/ShopGameMode.h"

namespace mg {
namespace {

class HintArrowTest : public PlayTest, public testing::WithParamInterface<Int2> {
protected:
    HintArrowTest() {
        m_Options.size = GetParam();
        Start(kSkipTutorial);
        PrepareShop(*m_Driver, ShopSize::Small);
    }

    // Looks a few times, since the arrow bobs: it must be seen whole, and no words may lie under it.
    void ExpectClearArrowOn(const std::string& target) {
        SCOPED_TRACE(target);
        const Node* holder = &Scene::Root();
        for (const auto part : std::views::split(target, '/')) {
            holder = holder ? holder->FindDescendant(std::string(part.begin(), part.end())) : nullptr;
        }
        const Node* arrow = holder ? holder->FindDescendant("HintArrow") : nullptr;
        ASSERT_TRUE(arrow && arrow->IsActiveInHierarchy());
        const Node& picture = arrow->GetInChildren<UIImage>()->GetNode();
        for (int look = 0; look < 4; ++look) {
            Play("wait 0.1");
            const Rect whole = picture.GetRect()->WorldRect(), seen = UIPointer::VisibleRect(picture);
            EXPECT_NEAR(seen.Size().x * seen.Size().y, whole.Size().x * whole.Size().y, 1) << "clipped";
            for (const UIText* text : Scene::Root().GetAllInChildren<UIText>()) {
                const Rect room = UIPointer::VisibleRect(text->GetNode());
                if (text->Text().empty() || room.IsEmpty()) continue;
                // Where its lines are, which may be less than the room it was given.
                const Vec2 corner = text->GetRect().WorldRect().min;
                const Rect& lines = text->GetLayout().bounds;
                const Rect words{corner + lines.min * Canvas::Scale(), corner + lines.max * Canvas::Scale()};
                EXPECT_TRUE(seen.Intersection(words.Intersection(room)).IsEmpty()) << "hides \"" << text->Text() << '"';
            }
        }
    }
};

TEST_P(HintArrowTest, KeepsClearOfTheWordsOfWhatItPointsAt) {
    // Claimable, one at the foot of the quest list and one that is scrolled to its top.
    CPlayerData::m_TotalCustomerCount = 100;
    Play("tap QuestsTab\nwait 2");
    ExpectClearArrowOn("Row_CustomerVisit/ClaimQuest");
    CPlayerData::m_TotalCustomerCount = 0;
    CPlayerData::m_CumulativeStockSoldList[0] = 2000;
    Play("tap ShopTab\nwait 1\ntap QuestsTab\nwait 2");
    ExpectClearArrowOn("Row_SellQuellithBasicPack/ClaimQuest");
    // At the top of the list, with the next row drawn over anything below it, the row leaves little room between its
    // words.
    Play("drag 270 760 270 300 1\nwait 1\ndrag 270 500 270 420 1\nwait 1");
    ExpectClearArrowOn("Row_SellQuellithBasicPack/ClaimQuest");

    Play("tap ShopTab\nwait 1");
    ShopGameMode::OpenBuildObjectScreen(EPlacedObjectIndex::SmallRack);
    Play("wait 2");
    ExpectClearArrowOn("Row_SmallRack");
    Play("tap BuildObjectSliderScreen/Close\nwait 1");

    ShopGameMode::OpenUnlockItemScreen(EItemType::BasicCardPack);
    Play("wait 2");
    ExpectClearArrowOn("Row_BasicCardPack");
    Play("tap ItemUnlockSliderScreen/Close\nwait 1");

    ShopGameMode::OpenShopScreenAndHighlightItem(EShopItem::Gold2, false);
    Play("wait 2");
    ExpectClearArrowOn("Offer_Gold2");
}

INSTANTIATE_TEST_SUITE_P(Sizes, HintArrowTest, testing::Values(Int2{540, 1260}, Int2{540, 960}, Int2{720, 960}));

}  // namespace
}  // namespace mg
