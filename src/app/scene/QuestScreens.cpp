/*
 * Fills the quests and offers pages, each with a list screen and a PagedScreen on the same node.
 * The quest strips on the shop page are handed places that earlier areas made, so those areas must
 * come first: AddBuildScreens sets actionBar, AddStockScreens spawns ShelfScreen, and AddCustomers
 * fills the attract place.
 */
#include "app/scene/SceneParts.h"
#include "core/Port.h"
#include "core/ui/kit/Containers.h"
#include "screens/build/CountBadge.h"
#include "screens/hud/ShopPage.h"
#include "screens/menu/PagedScreen.h"
#include "screens/offers/DailyRewardScreen.h"
#include "screens/offers/ShopScreen.h"
#include "screens/quests/AchievementsScreen.h"
#include "screens/quests/QuestScreen.h"
#include "screens/quests/TargetTodoUI.h"
#include "screens/stock/ShelfScreen.h"

namespace mg {
namespace {

void AddQuests(SceneParts& scene) {
    Node& page = scene.Page(MenuPage::Quests);
    auto& quests = page.Add<QuestScreen>();
    page.Add<PagedScreen>(quests, MenuPage::Quests);
    quests.m_NotificationGrp = kit::Make<CountBadge>(scene.interface.FindDescendant("QuestsTab"), "QuestBadge");
    scene.interface.Spawn<AchievementsScreen>("AchievementsScreen");

    // Three of these are looked up by node name and dereferenced at once, so a node renamed where
    // it is made must be renamed here too.
    const TargetTodoUI::Places places{
        .quests = quests,
        .actionBar = *scene.actionBar,
        .refill = *scene.interface.Find("ShelfScreen")->Get<ShelfScreen>(),
        .leaderboardIcon = *scene.interface.FindDescendant("RankingTab"),
        .customerMarketingIcon = *scene.shopPage->m_AttractPlace->FindDescendant("AttractButton"),
    };
    auto strips = kit::Row(scene.shopPage->m_QuestStripPlace, {.gap = 12, .justify = Align::Start});
    // Both strips get the same places and stand in one row, 12 apart, from its start.
    quests.m_TargetTodoUIList = {kit::Make<TargetTodoUI>(strips, "QuestStrip0", places),
                                 kit::Make<TargetTodoUI>(strips, "QuestStrip1", places)};
}

void AddOffers(SceneParts& scene) {
    Node& page = scene.Page(MenuPage::Offers);
    auto& offers = page.Add<ShopScreen>();
    page.Add<PagedScreen>(offers, MenuPage::Offers);
    Port<OfferList>::Bind(offers);
    scene.interface.Spawn<DailyRewardScreen>("DailyRewardScreen", *scene.shopPage->m_TimeBoostsPlace);
}

}  // namespace

void AddQuestScreens(SceneParts& scene) {
    AddQuests(scene);
    AddOffers(scene);
}

}  // namespace mg
