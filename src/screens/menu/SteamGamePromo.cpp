/*
 * Offers a link to another game after the offline report, once for each promotion index. The
 * player's age and the version announced by the server decide who sees it, and the same version
 * picks the link. The prompt holds the shop while it is open and lets go as it closes.
 */
#include "screens/menu/SteamGamePromo.h"

#include "core/audio/SoundManager.h"
#include "core/content/Settings.h"
#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "core/ui/kit/Containers.h"
#include "core/ui/kit/Dialog.h"
#include "engine/device/Device.h"

namespace mg {
namespace {

constexpr int kYoungestAge = 2;
constexpr int kOldestAge = 30;
// The backend steers the promotion through the version that it announces.
constexpr int kSecondGameVersion = 115;
constexpr int kEveryoneVersion = 116;

}  // namespace

void SteamGamePromo::Build() {
    using namespace kit;
    auto dialog = Dialog(Layer(GetNode(), UILayer::Notice, 10),
                         {"More games"_t,
                          "icons/cards",
                          "Like running a card shop? Take a look at our game for the PC."_t,
                          {{"Close", "No thanks"_t, ButtonStyle::Neutral, [this] { CloseScreen(); }},
                           {"GameLink", "Show me"_t, ButtonStyle::Confirm, OnPressGameLink}}});
    m_ScreenGroup = dialog.root;
}

void SteamGamePromo::OnEnable() {
    CEventManager::AddListener(this, &SteamGamePromo::OnCloseOfflineReportScreen);
    CEventManager::AddListener(this, &SteamGamePromo::OnPressBackButton);
}

void SteamGamePromo::OnDisable() { CEventManager::RemoveListeners(this); }

void SteamGamePromo::OnCloseOfflineReportScreen(const CEventPlayer_OnCloseOfflineReportScreen&) {
    const int age = GameInstance::m_PlayerAge;
    // At age 1 nothing opens, whatever the version. At 30 the prompt may open, and at 31 only with
    // version 116. Leaving here keeps the stored index, so the promotion can still be shown later.
    if (age < kYoungestAge || (age > kOldestAge && CPlayerData::m_ServerGameVersion != kEveryoneVersion)) return;
    const int promoIndex = Settings::Get<int>("m_PromoIndex");
    // Stores the current index and compares the old one with it. A stored 3 against a setting of 4
    // opens the prompt and saves 4; the next time both are 4 and it stays closed.
    if (std::exchange(CPlayerData::m_SteamPromoIndex, promoIndex) != promoIndex) OpenScreen();
}

void SteamGamePromo::OnPressBackButton(const CEventPlayer_OnPressBackButton& event) {
    if (!event.m_IsAtMainMenu && m_ScreenGroup->IsActiveSelf()) CloseScreen();
}

void SteamGamePromo::OpenScreen() {
    SoundManager::GenericMenuOpen();
    m_ScreenGroup->SetActive(true);
    // Gives the hold a way to close this screen, through the same path as the button.
    m_Hold.Take([this] { CloseScreen(); });
}

void SteamGamePromo::CloseScreen() {
    SoundManager::GenericMenuClose();
    m_ScreenGroup->SetActive(false);
    m_Hold.Release();
}

// Opens the link but leaves the prompt up, so the hold lasts until CloseScreen runs.
void SteamGamePromo::OnPressGameLink() {
    SoundManager::GenericMenuClose();
    // Only version 115 selects the second link; all others, 116 included, get the first.
    const bool isSecond = CPlayerData::m_ServerGameVersion == kSecondGameVersion;
    Device::Get().OpenUrl(Settings::Get<std::string>(isSecond ? "secondPromotedGameLink" : "firstPromotedGameLink"));
}

}  // namespace mg
