#pragma once

// Makes a list screen the content of a page: the screen is open exactly while its page is in front. Opening it from
// anywhere turns to its page, and closing it turns back to the shop.

#include "engine/scene/Component.h"
#include "screens/menu/MenuPage.h"

namespace mg {

class GenericSliderScreen;

class PagedScreen final : public Component {
public:
    PagedScreen(GenericSliderScreen& screen, MenuPage page);

private:
    void Update() override;

    GenericSliderScreen& m_Screen;
    MenuPage m_Page;
    bool m_WasOpen = false;
};

}  // namespace mg
