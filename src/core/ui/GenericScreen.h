#pragma once

// What pop-ups and list screens share: the set-up gate, and keeping the shop still while they are open. A screen's own
// node stays active; what the player sees is m_ScreenGroup. An override calls the base step, usually first.

#include "core/ui/ShopHold.h"
#include "engine/scene/Node.h"

namespace mg {

struct CBackendEvent_FinishBackendDataLoading;
struct CEventPlayer_FinishHideLoadingScreen;

class GenericScreen : public Component {
public:
    // Set in Build.
    Node* m_ScreenGroup = nullptr;
    bool m_IsScreenOpen = false;
    // The content of one of the pager's pages: it stays in view when closed, makes no sound and holds nothing still.
    bool m_IsPage = false;

protected:
    // The set-up. It runs again whenever the backend's data arrives, so it must be repeatable.
    virtual void Init() { m_FinishLoading = true; }
    virtual void OnOpenScreen() = 0;
    virtual void OnCloseScreen() = 0;
    virtual void OnFinishBackendDataLoading(const CBackendEvent_FinishBackendDataLoading& evt);
    virtual void OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen& evt);
    void OnEnable() override;
    // Removes every listener of the screen, also those that a derived class added.
    void OnDisable() override;

    void ShowScreenGroup();
    void HideScreenGroup();
    // Stops the shop camera and the main-menu pager from dragging.
    void HoldShopStill() const;

    bool m_FinishLoading = false;
    bool m_FinishHideLoadingScreen = false;

private:
    // Closes the screen as its close button does.
    virtual void Dismiss() = 0;

    ShopHold m_Hold;
};

}  // namespace mg
