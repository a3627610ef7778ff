/*
 * Builds a hidden pop-up with two price labels, which OpenScreen fills and shows. Build must have
 * run first, because opening and closing use the nodes it stores.
 */
#include "screens/hud/OfferScreen.h"

#include "core/ui/kit/Kit.h"

namespace mg {

void OfferScreen::Build() {
    using namespace kit;
    auto popup = Popup(Layer(GetNode(), UILayer::Notice), "Special Offer"_t, [this] { CloseScreen(); });
    m_ScreenGrp = popup.root.Hidden();
    Icon(Spotlight(Row(popup.body), 420), "icons/gift", 264);

    auto prices = Inset(Row(popup.body, {.gap = 48, .padding = 36}));
    auto original = Stack(prices);
    m_OriginalPrice_Text = Label(original, TextStyle::Quiet).OneLine();
    // Shares a stack with the usual price, so it lies across the text and strikes it out. The
    // negative inset lets it stick out at both ends.
    Shape(original, Palette::Danger, kRound).At(Anchor::Across, {-12, 0}).Height(6).Tilted(8);
    m_DiscountedPrice_Text = Label(prices, TextStyle::Title).Tint(Palette::Confirm).OneLine();
}

void OfferScreen::OpenScreen(const std::string& discountPrice, const std::string& originalPrice) {
    if (!discountPrice.empty()) m_DiscountedPrice_Text->SetText(discountPrice);
    if (!originalPrice.empty()) m_OriginalPrice_Text->SetText(originalPrice);
    m_ScreenGrp->SetActive(true);
}

}  // namespace mg
