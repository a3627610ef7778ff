/*
 * Builds the pager's strip of pages and the bottom bar, whose presses come back to
 * OnPressBottomButton.
 */
#include "core/ui/kit/Kit.h"
#include "engine/ui/Canvas.h"
#include "screens/menu/DynamicHorizontalLayout.h"
#include "screens/menu/MainMenuSlider.h"

namespace mg {

void MainMenuSlider::Build() {
    using namespace kit;
    // The order must match MenuPage, since a page's index picks its name, node and canvas group.
    constexpr const char* kPageNames[kMenuPageCount] = {"OffersPage", "CardsPage",   "ShopPage",
                                                        "QuestsPage", "RankingPage", "ProfilePage"};
    auto layer = Layer(GetNode(), UILayer::Pages);
    m_SliderGrp = Group(layer).Named("Pages");
    for (int i = 0; i < kMenuPageCount; ++i) {
        // Page 2 spans 2 to 3 in widths of the strip's parent, so moving the strip by -2 widths
        // brings it to the front.
        const float left = i;
        Node* page = Stack(m_SliderGrp).At({left, 0, left + 1, 1}).Clipped().Named(kPageNames[i]);
        m_ScreenList.push_back(page);
        m_CanvasGrpList.push_back(&CanvasGroup::Of(*page));
    }
    m_BtmLayout = Make<DynamicHorizontalLayout>(layer, "BottomBar", [this](int index) { OnPressBottomButton(index); });
}

}  // namespace mg
