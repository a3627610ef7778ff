#pragma once

// A screen's hold on the shop: while any is taken, neither the camera nor the pager follows a drag. Dragging comes back
// with the last release, in whatever order the screens close.

#include <functional>

namespace mg {

class ShopHold {
public:
    ShopHold() = default;
    ShopHold(const ShopHold&) = delete;
    ShopHold& operator=(const ShopHold&) = delete;
    ~ShopHold();

    // On opening. `dismiss` closes the screen, for DismissAll.
    void Take(std::function<void()> dismiss = {});
    // On closing.
    void Release();

    static void KeepStill();
    // Closes the screens over the shop, the latest first, to clear the way to somewhere else.
    static void DismissAll();

private:
    std::function<void()> m_Dismiss;
};

}  // namespace mg
