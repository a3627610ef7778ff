#pragma once

// The hub of the shop scene. It books sales and watches the back key, and through it anyone can open a screen or move
// the camera without knowing where either lives. The screens play the roles in shop/ports.

#include <array>
#include <vector>

#include "core/content/ShopEnums.h"
#include "core/events/CSingleton.h"
#include "core/events/ScreenEvents.h"
#include "core/money/BigNumberValue.h"

namespace mg {

class Animation;
class GameCameraMovement;
struct CBackendEvent_FinishBackendDataLoading;
struct CEventPlayer_GameDataFinishLoaded;

class ShopGameMode : public CSingleton<ShopGameMode> {
public:
    // Books a sale from a shelf, and gives what it earned.
    static BigNumberValue ItemSold(int shelfArrayIndex, EItemType itemType, int amount);
    static void ItemSoldOffline(EItemType itemType, int amount);
    // Counts sold units towards the player's card packs and leaderboard points.
    static void EvaluateAddCardPack(EItemType itemType, int amount);

    static void OpenShelfRefillScreen(int shelfArrayIndex);
    static void OpenRestockScreen(int arrayIndex);
    static void OpenShopScreenAndHighlightItem(EShopItem shopItem, bool instantSnapToPos);
    static void HighlightShopItem(EShopItem shopItem);
    static void OpenBuildObjectScreen(EPlacedObjectIndex gotoObject);
    static void OpenUnlockItemScreen(EItemType gotoObject);
    static void CloseUnlockItemScreen();
    static void OpenUpgradeItemScreen(EItemType itemType);
    static void OpenShelfUpgradeScreen(int shelfArrayIndex);
    static void OnShelfUpgradeComplete(int shelfArrayIndex, int level);
    static void OpenRestockerUpgradeScreen(int arrayIndex);
    static void OnRestockerUpgradeComplete(int arrayIndex, int level);
    static void OpenShelfRestockerInfoScreen(int arrayIndex, bool isShelf, bool isRestocker);
    static void OpenInstantGemUpgradeScreen(int arrayIndex, bool isShelf, bool isRestocker, bool notEnoughBuilder,
                                            bool useMagicItem);
    // For when no builder is free: offers to finish the job that ends soonest.
    static void OpenInstantGemUpgradeScreenForced();
    static void OpenSellCardScreen();
    static bool IsSellCardScreenOpen();
    static void OpenBuildProgressListScreen();
    static void CloseBuildProgressListScreen();
    static void OnRefreshNeighbourNode();

    static void SetCameraFocusDirectionOffset(Vec3 offset);
    static void SetCameraToViewTarget(Node* caller, float targetFOV);
    static void SetCameraUnfocus(float delayTime, bool backToLastPos, bool backToLastZoom);
    static void CameraSetFOVZoom(float targetFOV, float extraZoomOutAmount);
    static void SetDepthCamEnabled(bool isEnabled);
    static void CameraAllowMaxZoomOut(bool isAllowed);

    // The rewards of two advertisements.
    static void BoostCustomerChance();
    static void FinishWatchAdReduceRestockTime(float reducedTime);

    // A puff of sparkles at a place in the shop.
    static void ShowTapVFX(Vec3 position);

    static void DebugAddMagicItem();
    static void DebuguseMagicItem();
    static void DebugMaxCurrency();

    // The colours of the fill labels: from 75 %, from 50 %, from 25 % and below.
    static constexpr std::array m_ColorList{Color::Hex(0x5FD884), Color::Hex(0xFFE066), Color::Hex(0xFF9632),
                                            Color::Hex(0xFF6B61)};

    GameCameraMovement* m_Camera = nullptr;

private:
    static constexpr float kTapVFXSeconds = 0.5f;

    void Build() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) { m_FinishLoading = true; }
    void OnFinishBackendDataLoading(const CBackendEvent_FinishBackendDataLoading&) { Init(); }
    void Init();
    void WatchBackKey();

    std::vector<Node*> m_TapVFXList;
    Animation* m_GlobalTapVFX = nullptr;
    bool m_FinishLoading = false;
    bool m_HasInit = false;
    bool m_IsBackKeyDown = false;
};

}  // namespace mg
