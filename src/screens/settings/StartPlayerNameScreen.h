#pragma once

// Asks a player whose shop has no name yet for one: in the tutorial, or after the time-away report.

#include <vector>

#include "core/events/CSingleton.h"
#include "core/ui/ShopHold.h"

namespace mg {

class PlayerRenameUI;
class UIText;
struct CBackendEvent_LoginFailed;
struct CBackendEvent_UpdateDisplayNameStatus;
struct CEventPlayer_GameDataFinishLoaded;
struct CEventPlayer_OnCloseOfflineReportScreen;

class StartPlayerNameScreen : public CSingleton<StartPlayerNameScreen> {
public:
    void Init(bool isLoginFailed);
    // Offline, it opens as soon as the game is online again.
    void OpenScreen();
    void CloseScreen();
    static void UpdateStoreName() {}

    // Texts elsewhere that show the name.
    std::vector<UIText*> m_NameTextUpdateList;
    bool m_IsScreenOpen = false;

private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Routine OpenOnceOnline();
    void OnPressConfirmName();
    void OnPressConfirmScreenYes();
    void OnPressConfirmScreenNo();
    void ShowName();

    void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&);
    void OnCloseOfflineReportScreen(const CEventPlayer_OnCloseOfflineReportScreen&) { Init(false); }
    void OnLoginFailed(const CBackendEvent_LoginFailed&) { Init(true); }
    void OnUpdateDisplayNameStatus(const CBackendEvent_UpdateDisplayNameStatus&);

    Node* m_ScreenGroup = nullptr;
    Node* m_ConfirmGroup = nullptr;
    PlayerRenameUI* m_RenameUI = nullptr;
    UIText* m_ConfirmName = nullptr;
    RoutineHandle m_WaitForConnection;
    ShopHold m_Hold;
};

}  // namespace mg
