/*
 * Fills the ranking page with the leaderboard and adds the monthly reward, rating, promotion and
 * ad screens.
 */
#include "app/scene/SceneParts.h"
#include "screens/boosts/WatchAdScreen.h"
#include "screens/hud/ShopPage.h"
#include "screens/menu/PagedScreen.h"
#include "screens/menu/RateScreen.h"
#include "screens/menu/SteamGamePromo.h"
#include "screens/season/LeaderboardScreen.h"
#include "screens/season/MonthlyLeaderboardRewardScreen.h"

namespace mg {

void AddSeasonScreens(SceneParts& scene) {
    Node& page = scene.Page(MenuPage::Ranking);
    // The info node hangs from the interface, not from the page that holds the leaderboard.
    auto& leaderboard = page.Add<LeaderboardScreen>(scene.interface.AddChild("LeaderboardInfo"));
    page.Add<PagedScreen>(leaderboard, MenuPage::Ranking);
    scene.interface.Spawn<MonthlyLeaderboardRewardScreen>("MonthlyLeaderboardRewardScreen");

    // Sits on a place of the shop page, so shopPage must be set.
    scene.shopPage->m_BoostButtonsPlace->Add<WatchAdScreen>();
    scene.interface.Spawn<RateScreen>("RateScreen");
    scene.interface.Spawn<SteamGamePromo>("SteamGamePromo");
}

}  // namespace mg
