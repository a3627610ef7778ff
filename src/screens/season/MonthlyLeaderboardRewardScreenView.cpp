/*
 * Builds the reward screen: a results popup for ranked players, a dialog for the others, a new
 * season popup and a close-up of the champion card. The texts and cards that depend on the season
 * are stored in members and filled by the screen's logic when their group opens. ShowGroup decides
 * which of the three season groups is visible.
 */
#include "cards/face/CardUI.h"
#include "core/ui/kit/Dialog.h"
#include "core/ui/kit/Kit.h"
#include "engine/anim/Animation.h"
#include "screens/season/MonthlyLeaderboardRewardScreen.h"

namespace mg {

using namespace kit;

void MonthlyLeaderboardRewardScreen::Build() {
    auto layer = Layer(GetNode(), UILayer::Notice, 20);
    // Shared by both results groups: an unranked player's Continue sends a claim too, without a
    // card, and that claim carries the number of the next season.
    const auto collect = [this] { OnPressCollect(); };

    auto ranked = Popup(layer, "Season Results"_t);
    m_Top100ScreenGrp = ranked.root.Hidden();
    auto place = Row(ranked.body, {.gap = 24});
    Icon(place, "icons/trophy", 120);
    Label(place, "Your place"_t, TextStyle::Heading);
    m_LastMonthRankText = Label(place).FontSize(108).Outlined(Palette::Coins);
    auto card = Make<CardUI>(Spotlight(ranked.body, 660), "ChampionCard", 408.f);
    m_CardReward = card;
    Pressable(card, [this] { OnPressViewCard(); });
    m_GemRewardText = Price(ranked.body, Currency::Gems, Surface::Panel, TextStyle::Title)->m_Text;
    Button(Row(ranked.body), "Collect"_t, ButtonStyle::Confirm, collect).Named("Collect").Width(480);

    m_NotTop100ScreenGrp = Dialog(layer, {"Season Results"_t,
                                          "icons/trophy",
                                          "The season has ended. Reach the top 100 next time to win a champion card!"_t,
                                          {{"Collect", "Continue"_t, ButtonStyle::Confirm, collect}}})
                               .root;

    auto next = Popup(layer, "New Season"_t);
    m_NewSeasonScreenGrp = next.root.Hidden();
    Label(next.body, "This month's champion card is waiting for the 100 best shops."_t);
    m_NextCardReward = Make<CardUI>(Spotlight(next.body, 660, Palette::Gems), "NextChampionCard", 408.f);
    Button(Row(next.body), "Let's go!"_t, ButtonStyle::Confirm, [this] { CloseScreen(); }).Named("Close").Width(480);

    BuildCardView(GetNode());
}

void MonthlyLeaderboardRewardScreen::BuildCardView(Node& layer) {
    auto view = Group(layer).Named("CardView").Hidden();
    m_ViewCardScreenGrp = view;
    Dimmer(view).Tint(Palette::Dim.WithAlpha(0.92f));
    // The button is on the group itself, and closing the view leaves the results group as it was.
    m_ViewCardScreenGrp->Add<UIButton>().m_OnClick = [this] { m_ViewCardScreenGrp->SetActive(false); };

    auto column = Column(view, {.align = Align::Center});
    m_ViewCard = Make<CardUI>(Spotlight(column, 1260), "Card", 780.f);
    auto type = Label(column, "Champion Card"_t, TextStyle::Title).Outlined(Palette::Coins);
    // Grows the caption from nothing to full size in 0.35 seconds. OnPressViewCard replays the
    // clip by its name, so "FoilText" has to match there.
    m_FoilTextAnim =
        &type.GetNode().Add<Animation>(AnimationClip("FoilText").Scale("", {{0, 0}, {0.35f, 1, Ease::OutBack}}));
}

}  // namespace mg
