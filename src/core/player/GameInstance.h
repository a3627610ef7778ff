#pragma once

// The session: process-wide flags that are not saved and by which managers and screens coordinate, the count of
// unsaved changes, and the texts for money and durations.

#include <string>
#include <string_view>

#include "core/events/CSingleton.h"
#include "core/money/BigNumberValue.h"
#include "engine/base/Time.h"

namespace mg {

class GameInstance : public CSingleton<GameInstance> {
public:
    static BigNumberValue FloatToBigNumberValue(float amount) { return BigNumberValue::FromFloat(amount); }
    // "12", "12.5K", "3M". A decimal is cut off; without one the mantissa is rounded.
    static std::string GetBigNumberValueString(BigNumberValue amount, bool hasDecimal = true,
                                               std::string_view suffix = {}, std::string_view prefix = {});
    // The same, but with `hasDecimal` thousands are written out: "12,500".
    static std::string GetBigNumberValueStringLongNumber(BigNumberValue amount, bool hasDecimal = true,
                                                         std::string_view suffix = {}, std::string_view prefix = {});
    // Always one rounded decimal above `None`.
    static std::string GetBigNumberValueString(int notation, float value, bool hasDecimal, std::string_view suffix = {},
                                               std::string_view prefix = {});
    // "45s", "5min 7s", "3h 5min", "1d 3h".
    static std::string GetTimeString(float seconds, bool showDay = true, bool showHour = true, bool showMinutes = true,
                                     bool showSeconds = false, bool removeZero = false);
    // Position 1 is the ones, and the first digit after the point.
    static int GetDigit(float value, int position);
    static int GetDecimal(float value, int position);
    static void UpdateTimeTranslation();
    static void OnLanguageChanged() { UpdateTimeTranslation(); }

    // Adds save change points, enough of which force a save and an upload; with `isDirty` false, clears them.
    static void SetIsSaveDataDirtySyncToCloud(bool isDirty, int priorityPoint = 1, float upgradeTime = 0);

    // Flow and restart.
    static inline bool m_IsGameRestarting = false;
    static inline bool m_IsRestartingGameDeleteAll = false;
    static inline int m_CurrentSceneIndex = 0;
    static inline bool m_CanStartLoadingScreen = false;
    static inline bool m_HasFinishHideLoadingScreen = false;
    static inline float m_LastLoadingBarFillAmount = 0;
    static inline float m_LoadingBarMinimumFillAmount = 0;
    static inline bool m_IsAtMainMenu = true;
    static inline int m_LastMainMenuSliderPageIndex = -1;
    static inline bool m_PromptNewPlayerScreen = false;
    static inline bool m_NewlyFinishedTutorial = false;

    // Input, camera and placement. While the override is enabled, it alone says whether the camera can be dragged.
    static inline bool m_CanDragMainMenuSlider = true;
    static inline bool m_EnableOverrideCameraCanDrag = false;
    static inline bool m_OverrideCameraCanDrag = false;
    static inline bool m_AllowMoveCamera = true;
    static inline bool m_UnlockShopRoomMode = false;
    static inline bool m_DisableChangePlacedObject = false;
    static inline bool m_CanSpawnCustomer = true;
    static inline bool m_ForceRemoveAllPlacedShelf = false;

    // Automation and display.
    static inline bool m_CanAutoRestock = false;
    static inline bool m_CanAutoFillShelf = false;
    static inline bool m_StopCoinGemTextLerp = false;
    static inline bool m_IsArabicText = false;

    // Time and account. The age is in days, and -1 until the backend has told it.
    static inline double m_PauseTimeToEvaluate = 0;
    static inline double m_OfflineTimeToEvaluate = 0;
    static inline int m_PlayerAge = -1;
    static inline DateTime m_FirstLoginDateTime{};
    static inline DateTime m_LoginDateTime{};
    static inline bool m_FinishGetAccountInfo = false;
    static inline bool m_IsPressedShowAchievementButton = false;

    // Saving and the cloud copy.
    static inline bool m_IsSaveDataDirtySyncToCloud = false;
    static inline int m_SaveDataDirtySyncToCloudCount = 0;
    static inline bool m_LoadingDifferentAccount = false;
    // The start-up comparison with the cloud copy is over; nothing is saved before.
    static inline bool m_FinishedSavefileLoading = false;
    static inline bool m_IsSyncingToCloud = false;
    static inline bool m_HasLoadingError = false;
    static inline bool m_SaveFileNotFound = false;

    // Connectivity, and the restarts that losing it has caused.
    static inline bool m_IsOnline = false;
    static inline int m_NoInternetResetCount = 0;
    static inline int m_NoInternetResetCountTotal = 0;
    static inline int m_NoInternetResetCountLimit = 2;

    // The unit texts, and the last duration that was written.
    static inline std::string m_DayTranslatedText = "d";
    static inline std::string m_HourTranslatedText = "h";
    static inline std::string m_MinTranslatedText = "min";
    static inline std::string m_SecondTranslatedText = "s";
    static inline int m_Day = 0;
    static inline int m_Hour = 0;
    static inline int m_Minute = 0;
    static inline int m_Second = 0;
    static inline std::string m_TimeString;

private:
    void Awake() override;
};

}  // namespace mg
