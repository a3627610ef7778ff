/*
 * Lays out the leaderboard page and its two popups from the widget kit. Build makes the buttons,
 * the scrolling board, a loading notice and the player's own row, then calls BuildInfoScreens,
 * which hangs the popups on m_Overlay and leaves them hidden. Nodes that have to change later are
 * kept in members. The prize table is generated from SeasonPrizes, the list that GemsForPosition
 * also reads, so the table and the results screen name the same amounts.
 */
#include "cards/face/CardUI.h"
#include "core/ui/kit/Dialog.h"
#include "core/ui/kit/Kit.h"
#include "core/ui/kit/ScrollList.h"
#include "screens/season/LeaderboardScreen.h"
#include "screens/season/LeaderboardUI.h"

namespace mg {

using namespace kit;

namespace {

void PrizeTable(Parent parent) {
    auto table = Column(parent, {.gap = 12}).Grow();
    // A prize states only its last place, so first carries where the range starts. Prizes that end
    // at 1, 3 and 10 come out as #1, #2-3 and #4-10, which needs the list in rising order.
    for (int first = 1; const auto& [last, gems] : SeasonPrizes()) {
        auto row = Inset(Row(table, {.gap = 12, .padding = {12, 6, 24, 6}}));
        // Places count from 1 here but BadgeSprite counts from 0; the row gets the badge of its
        // best place.
        Icon(row, LeaderboardUI::BadgeSprite(first - 1), 84);
        Label(row).OneLine().AlignLeft().Grow()->SetText(first == last ? fmt::format("#{}", last)
                                                                       : fmt::format("#{}-{}", first, last));
        Price(row, Currency::Gems, Surface::Panel, TextStyle::Body)->Set(GroupDigits(gems));
        first = last + 1;
    }
}

void PointSource(Parent list, std::string_view sprite, const Term& text) {
    auto row = Inset(Row(list, {.gap = 24, .padding = {24, 18}}));
    Icon(row, sprite, 84);
    Label(row, text).AlignLeft().Grow();
}

}  // namespace

void LeaderboardScreen::Build() {
    auto page = Page(GetNode(), "Leaderboard"_t);
    m_ScreenGroup = page.root;

    auto buttons = Row(page.body, {.gap = 24});
    auto rewards = Button(buttons, "Season rewards"_t, ButtonStyle::Gold, [this] { OnPressInfoButton(); });
    auto points = Button(buttons, "Earn points"_t, ButtonStyle::Neutral, [this] { OnPressInfoPointButton(); });
    rewards.Named("SeasonInfoButton").Grow();
    points.Named("PointInfoButton").Grow();

    auto board = Inset(Column(page.body, {.padding = {18, 6}})).Grow();
    // MergePlayer can add the player to a full page of 100 and return 101 entries, one more than
    // kRankedPlaces.
    ScrollList<LeaderboardUI>(board, *this, {.rows = kRankedPlaces + 1, .gap = 18});
    auto loading = Inset(Group(board)).Hidden();
    Waiting(loading, "Loading..."_t);
    m_LoadingScreen = loading;
    m_PlayerLeaderboardUI = Make<LeaderboardUI>(page.body, "OwnRow");

    BuildInfoScreens();
}

void LeaderboardScreen::BuildInfoScreens() {
    auto layer = Layer(m_Overlay, UILayer::Popup);

    auto rewards = Popup(layer, "Season rewards"_t, [this] { OnPressCloseInfoScreen(); });
    m_InfoScreen = rewards.root.Hidden();
    Label(rewards.body, "A season lasts one month. The 100 best shops win gems and its champion card."_t);
    auto prizes = Row(rewards.body, {.gap = 24});
    m_CardReward = Make<CardUI>(prizes, "ChampionCard", 372.f);
    PrizeTable(prizes);

    auto points = Popup(layer, "Earn points"_t, [this] { OnPressCloseInfoPointScreen(); });
    m_InfoPointScreen = points.root.Hidden();
    auto sources = Column(points.body, {.gap = 12});
    PointSource(sources, "icons/shelf", "Sell packs and boxes"_t);
    PointSource(sources, "icons/pack", "Open card packs"_t);
    PointSource(sources, "icons/price", "Sell single cards from the display case"_t);
    PointSource(sources, "icons/research", "Finish research"_t);
    PointSource(sources, "icons/quests", "Complete quests"_t);
}

}  // namespace mg
