#pragma once

// The profile page's own component: it knows whether its page is in front, and writes the player's name.

#include "engine/scene/Component.h"

namespace mg {

class UIText;
struct CBackendEvent_FinishBackendDataLoading;
struct CEventPlayer_MainMenuSliderUpdated;

class MainMenuScreen final : public Component {
public:
    void Init();
    void GoToStoreLink();

    // Set by whoever builds the page's content.
    UIText* m_PlayerNameText = nullptr;
    bool m_IsScreenOpen = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFinishBackendDataLoading(const CBackendEvent_FinishBackendDataLoading&) { Init(); }
    void OnMainMenuSliderUpdated(const CEventPlayer_MainMenuSliderUpdated& evt);

    bool m_HasInit = false;
};

}  // namespace mg
