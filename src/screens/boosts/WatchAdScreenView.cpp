/*
 * Builds the column of boost buttons and the two particle bursts that Grant sets off. Each button
 * is entered in m_Boosts under its AdIndex together with its base cooldown, and that map is what
 * the cooldown code later walks through. Buttons and bursts all start hidden: DelayResetWatchAd
 * shows the former, and Restart the latter.
 */
#include "core/content/Settings.h"
#include "core/ui/kit/Kit.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "online/ads/AdManager.h"
#include "screens/boosts/WatchAdScreen.h"

namespace mg {

using namespace kit;

namespace {

// Hidden, so that nothing plays until Restart activates the node.
Node* Burst(Node& column, std::string_view sprite) {
    Node* burst = Stack(column).At(Anchor::Top).Hidden();
    burst->Add<ParticleSystem>(ParticleOptions{.sprite = Sprites::Get(sprite),
                                               .burst = 18,
                                               .lifetime = {0.8f, 1.3f},
                                               .speed = {500, 1100},
                                               .size = {60, 100},
                                               .direction = {1, 0.3f, 0},
                                               .spread = 50,
                                               .gravity = 1100,
                                               .spin = 200});
    return burst;
}

}  // namespace

void WatchAdScreen::Build() {
    const Json cooldowns = Settings::Field("boostCooldownSeconds");
    const auto add = [&](int index, const std::string& name, std::string_view sprite, const Term& caption,
                         void (WatchAdScreen::*open)()) {
        // The method pointer is captured by value because the press comes long after this call has
        // returned.
        auto button = TileButton(GetNode(), sprite, caption, ButtonStyle::Gold, [this, open] { (this->*open)(); });
        button.Named(name + "Boost").Size(168, 180).Hidden().GetNode().Add<PopIn>(0.2f);
        button.GetNode().FindDescendant("Icon")->Add<Pulse>(0.06f);
        // The name serves twice, as the key in boostCooldownSeconds and, with "Boost" added, as
        // the node's name, so renaming a button means renaming its setting.
        m_Boosts[index] = {button, cooldowns[name].As<float>()};
    };
    add(AdIndex::kCustomerRush, "Customer", "icons/customer", "Rush!"_t, &WatchAdScreen::OpenScreen);
    add(AdIndex::kRestockTime, "RestockTime", "icons/truck", "Hurry!"_t, &WatchAdScreen::OpenReduceRestockTimeScreen);
    add(AdIndex::kCoinGift, "Coin", "icons/coin", "Free"_t, &WatchAdScreen::OpenMoneyBoostScreen);
    add(AdIndex::kGemGift, "Gem", "icons/gem", "Free"_t, &WatchAdScreen::OpenGemBoostScreen);
    add(AdIndex::kStockGift, "Stock", "icons/stock", "Free"_t, &WatchAdScreen::OpenInventoryBoostScreen);

    m_CustomerBoostVFX = Burst(GetNode(), "icons/customer");
    m_RestockTimeBoostVFX = Burst(GetNode(), "icons/clock");
}

}  // namespace mg
