/*
 * Builds two separate pieces: the shop button, placed in the node given to the constructor, and
 * the pop-up on this component's own layer. Both start hidden; ShowButtonIfDue reveals the first
 * and OpenScreen the second.
 */
#include "core/ui/kit/Kit.h"
#include "engine/storage/Json.h"
#include "engine/storage/Paths.h"
#include "screens/offers/DailyRewardScreen.h"

namespace mg {

void DailyRewardScreen::Build() {
    using namespace kit;
    auto button = TileButton(m_ButtonPlace, "icons/gift", "Daily"_t, ButtonStyle::Brand, [this] { OpenScreen(); });
    m_DailyRewardBtn = button.Named("DailyRewardButton").Size(168, 180).Hidden();
    m_DailyRewardBtn->Add<PopIn>(0.2f);
    // Relies on the tile button naming its picture "Icon"; only the picture pulses, not the whole
    // tile.
    m_DailyRewardBtn->FindDescendant("Icon")->Add<Pulse>();
    NotificationDot(m_DailyRewardBtn);

    auto popup = Popup(Layer(GetNode(), UILayer::Popup), "Daily Reward"_t, [this] { CloseScreen(); });
    m_ScreenGroup = popup.root.Hidden();
    Icon(Spotlight(Row(popup.body), 480, Palette::Gems), "icons/gift", 300).GetNode().Add<Pulse>(0.05f);
    // The advertised figure is the one with an ad, because both answers below claim that amount. A
    // value of 20 reads "+20".
    const int gems = Json::Load(Paths::Content() / "rewards.json")["daily"]["gemsWithAd"].As<int>();
    Price(Row(popup.body), Currency::Gems, Surface::Panel, TextStyle::Title)->Set("+" + GroupDigits(gems));
    Label(popup.body, "A new gift waits for you every day."_t, TextStyle::Quiet);

    auto answers = Row(popup.body, {.gap = 24});
    Button(answers, "Watch ad"_t, ButtonStyle::Neutral, [this] { OnPressWatchAd(); }).Named("WatchAdButton").Grow();
    Button(answers, "Claim"_t, ButtonStyle::Confirm, [this] { OnPressClaimReward(); }).Named("ClaimDaily").Grow();
}

}  // namespace mg
