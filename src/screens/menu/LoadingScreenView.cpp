/*
 * Builds the cover with its emblem, title, bar and player text, gives it the two fade clips, and
 * adds the panel for a newer version. The panel is put into the same group as the rest, so it
 * fades and disappears with the screen.
 */
#include "core/ui/kit/Dialog.h"
#include "engine/anim/Animation.h"
#include "screens/menu/LoadingScreen.h"
#include "screens/menu/VersionTiles.h"

namespace mg {

using namespace kit;

void LoadingScreen::Build() {
    auto screen = Group(Layer(GetNode(), UILayer::Loading)).Named("Loading");
    m_ScreenGrp = screen;
    // The fade-out stays opaque for the first 0.5 seconds and reaches 0 at 1 second, the same time
    // that DelayHide waits before it switches the group off. Change one and the other must follow.
    m_ScreenAnim = &m_ScreenGrp->Add<Animation>(AnimationClip("Loading_FadeOut").Alpha("", {{0, 1}, {0.5f, 1}, {1, 0}}),
                                                AnimationClip("Loading_FadeIn").Alpha("", {{0, 0}, {0.3f, 1}}));
    Backdrop(screen, Color::Hex(0x8B7CF0), 0).BlocksPresses()->m_Shape->bottomTint = Color::Hex(0x8C84C4);

    auto column = Column(screen, {.gap = 24}).Width(960);
    Icon(Spotlight(column, 960), "brand/emblem", 720).GetNode().Add<Pulse>(0.015f);
    Label(column).FontSize(150).OneLine().Outlined(Palette::Coins)->SetText("Marrowgate");
    Label(column, "Run your own trading-card shop"_t, TextStyle::Heading).Tint(kWhite);

    auto bar = ProgressBar(column, Palette::Coins, 72).Margin({84, 120, 84, 0});
    bar->SetEnabled(false);
    // ShowFill sets this fill image and the text directly, without going through the bar
    // component, which is switched off above.
    m_LoadingBar = bar->m_Fill;
    m_LoadingPercentText = Widget(*bar->m_Text).FontSize(38);
    m_PlayerIDText = Label(screen, TextStyle::Small).Tint(kWhite.WithAlpha(0.7f)).At(Anchor::Bottom, 48);

    BuildVersionPanel(*m_ScreenGrp);
}

void LoadingScreen::BuildVersionPanel(Node& parent) {
    // Neither button dismisses the panel: both handlers open a link and then quit the game. They
    // are static, so no this is captured.
    auto dialog = Dialog(parent, {"New Version"_t,
                                  "icons/upgrade",
                                  "A new version of the game is out. Please update to keep playing."_t,
                                  {{"ConfirmQuitToChat", "Community"_t, ButtonStyle::Neutral, OnPressGoDiscord},
                                   {"ConfirmQuitToStore", "Update"_t, ButtonStyle::Confirm, OnPressGoStorePage}}});
    m_GetLatestVersionScreen = dialog.root;
    // The current version comes first and the latest second, as in the update prompt.
    std::tie(m_CurrentVersionText, m_LatestVersionText) = VersionTiles(dialog.body);
}

}  // namespace mg
