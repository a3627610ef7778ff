#include "core/ui/kit/Kit.h"
#include "engine/anim/Animation.h"
#include "screens/menu/LoadingScreen.h"

namespace mg {

using namespace kit;

namespace {

UIText* VersionTile(Parent row, const Term& caption, Color color) {
    auto tile = Inset(Column(row, {.padding = 24})).Grow();
    Label(tile, caption, TextStyle::Small);
    return Label(tile, TextStyle::Title).Tint(color);
}

}  // namespace

void LoadingScreen::Build() {
    auto screen = Group(Layer(GetNode(), UILayer::Loading)).Named("Loading");
    m_ScreenGrp = screen;
    m_ScreenAnim = &m_ScreenGrp->Add<Animation>(AnimationClip("Loading_FadeOut").Alpha("", {{0, 1}, {0.5f, 1}, {1, 0}}),
                                                AnimationClip("Loading_FadeIn").Alpha("", {{0, 0}, {0.3f, 1}}));
    Backdrop(screen, Color::Hex(0x8B7CF0), 0).BlocksPresses()->m_Shape->bottomTint = Color::Hex(0x8C84C4);

    auto column = Column(screen, {.gap = 24}).Width(960);
    Icon(Spotlight(column, 960), "brand/emblem", 720).GetNode().Add<Pulse>(0.015f);
    Label(column).FontSize(150).OneLine().Outlined(Palette::Coins)->SetText("Marrowgate");
    Label(column, "Run your own trading-card shop"_t, TextStyle::Heading).Tint(kWhite);

    auto bar = ProgressBar(column, Palette::Coins, 72).Margin({84, 120, 84, 0});
    bar->SetEnabled(false);
    m_LoadingBar = bar->m_Fill;
    m_LoadingPercentText = Widget(*bar->m_Text).FontSize(38);
    m_PlayerIDText = Label(screen, TextStyle::Small).Tint(kWhite.WithAlpha(0.7f)).At(Anchor::Bottom, 48);

    BuildVersionPanel(*m_ScreenGrp);
}

void LoadingScreen::BuildVersionPanel(Node& parent) {
    auto popup = Popup(parent, "New Version"_t);
    m_GetLatestVersionScreen = popup.root.Named("GetLatestVersion").Hidden();
    Icon(popup.body, "icons/upgrade", 192);
    Label(popup.body, "A new version of the game is out. Please update to keep playing."_t);
    auto versions = Row(popup.body, {.gap = 24});
    m_CurrentVersionText = VersionTile(versions, "Your version"_t, Palette::QuietText);
    m_LatestVersionText = VersionTile(versions, "Latest version"_t, Palette::Confirm);
    auto buttons = Row(popup.body, {.gap = 24});
    Button(buttons, "Community"_t, ButtonStyle::Neutral, OnPressGoDiscord).Named("ConfirmQuitToChat").Grow();
    Button(buttons, "Update"_t, ButtonStyle::Confirm, OnPressGoStorePage).Named("ConfirmQuitToStore").Grow();
}

}  // namespace mg
