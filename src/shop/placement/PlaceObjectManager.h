#pragma once

// Keeps the objects that stand on the shop floor in step with the saved layout, runs their timers, and lets the player
// place, move, turn and remove them. It is idle, in create mode (a new object is in hand) or in edit mode (a placed one
// is selected). An object's position in the list is its shelf index.

#include <array>
#include <optional>
#include <vector>

#include "core/content/DenyAction.h"
#include "core/content/SavedRecords.h"
#include "core/events/CSingleton.h"
#include "online/backend/CallJournal.h"
#include "shop/placement/FloorGrid.h"

namespace mg {

class LevelUpEffects;
class PlacedObjectDisplay;
class PlacementPreview;
struct CBackendEvent_FinishBackendDataLoading;
struct CBackendEvent_ValidateGemPurchaseCallback;
struct CEventPlayer_GameDataFinishLoaded;
struct CEventPlayer_OnCloseGemInstantUpgradeScreen;

class PlaceObjectManager : public CSingleton<PlaceObjectManager>, public FloorGrid {
public:
    // The pointers hold until the object is removed or the layout is loaded again; keep one longer as a Handle.
    using ObjectList = std::vector<PlacedObjectDisplay*>;

    // What stands on the floor.
    static const ObjectList& GetPlacedObjectList() { return Instance()->m_PlacedObjectList; }
    static PlacedObjectDisplay* GetPlacedObject(int index) { return Instance()->m_PlacedObjectList.at(index); }
    // The first of equals; none when no object of the kind has been built yet.
    static PlacedObjectDisplay* GetPlacedObjectWithHighestLevel(EPlacedObjectIndex objectIndex);
    // A place to stand at a random shelf; (0, 0) when that shelf has none.
    static Cell GetRandomAreaOfInterestCoord();
    // The first object that customers look at from this cell.
    PlacedObjectDisplay* OverlappedAreaInterest(Cell coord) const;
    // The shelves that have a free place to stand at.
    std::vector<int> GetShelfIndexWIthValidAreaOfInterest() const;
    static void UpdateSellCardCountUI();
    static void RefreshAllCapacityUI();

    // The boosters' power over the whole shop.
    static float GetGlobalBoosterPower(EBoosterEffect effectType);
    // Counts this booster too, if one is given, and adds up the powers anew.
    void UpdateBoosterShelfList(PlacedObjectDisplay* boosterObject);
    void RefreshAllBoosterGiver();

    // The layout as a whole.
    // Builds the floor from player state, and drops whatever is beyond the building limits.
    void LoadPlacedObject();
    // False from the start of a scene until its objects stand.
    bool IsLayoutLoaded() const { return m_IsLayoutLoaded; }
    bool CanUpdateShelfLevelData() const { return m_CanUpdateShelfLevelData; }
    // Puts every object into storage and the main counter back at its first place.
    void RemoveAllPlacedObject();
    // Forgets every object that the player owns, and sets up a fresh shop.
    void ClearAllPlacedObject();

    // Build and upgrade timers. The running ones are listed in the order in which they started.
    static const ObjectList& GetUpgradingPlacedObjectList() { return Instance()->m_UpgradingPlacedObjectList; }
    static int GetCurrentUpgradingObjectCount() { return static_cast<int>(GetUpgradingPlacedObjectList().size()); }
    // Those that have finished since the last reset.
    static const ObjectList& GetUpgradedPlacedObject() { return Instance()->m_UpgradedPlacedObjectList; }
    static void ResetUpgradedPlacedObject() { Instance()->m_UpgradedPlacedObjectList.clear(); }
    void SetObjectUpgradingState(PlacedObjectDisplay& placedObject, bool isUpgrading);
    void OnShelfUpgradeFinished(PlacedObjectDisplay& placedObject);
    void EvaluateOfflineTimePassed(int timePassed);
    static void ShowLevelUpVFX(const Node& centerPivot, float posYOffset, float scale);

    // The modes.
    // In create mode or in edit mode.
    static bool IsInEditMode() { return Instance()->m_Mode != Mode::Idle; }
    static bool IsInCreateMode() { return Instance()->m_Mode == Mode::Create; }
    static PlacedObjectDisplay* GetCurrentSelectedPlacedObject() { return Instance()->m_CurrentSelectedPlacedObject; }
    // Makes the floor ignore the pointer for a moment, so that a press on a button does not also tap what is under it.
    static void SetDontAllowTap();
    void StartPlacingNewBuilding(EPlacedObjectIndex objectIndex);
    // For an object that is granted at a level: it costs nothing and stands at once.
    void StartPlacingNewIAPBuilding(EPlacedObjectIndex objectIndex, int level);
    void ForceSelectPlacedObject(PlacedObjectDisplay* placedObject);
    // `destroyObject` puts the selected object into storage, unless its timer runs.
    void ExitEditMode(bool destroyObject);
    const PlacementPreview& GetPreview() const { return *m_Preview; }

    // The buttons.
    void OnPressConfirmCreateBuilding();
    void OnPressCancelCreateBuilding();
    // Not during the tutorial, and never for the main counter.
    bool CanCancelCreate() const;
    void RotateBuilding();
    void OnPressUpgrade();
    void OnPressRefillShelfButton();
    void OnPressLoadCloudObject();

    // Builds the object in hand where it is, or says why not.
    EDenyActionIndex EvaluateCreateNewObject();
    // An object bought with gems: its kind, orientation and cell.
    static constexpr std::string_view kPaidObject = "PlaceObject";
    static void ApplyPaidObject(const PaidOutcome& outcome, const std::vector<int>& args, bool mirrorsGems);

private:
    enum class Mode { Idle, Create, Edit };

    // What the pointer has done since it went down.
    struct Gesture {
        bool isPressed = false;
        bool isDragging = false;
        bool isMultiTouching = false;
        // The press landed on the preview, and the drag has picked it up.
        bool isTouchingObject = false;
        bool isFollowing = false;
    };

    static constexpr int kBoostPowerCount = 15;

    // PlaceObjectManager.cpp
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool IsCovered(Cell cell, const PlacedObjectDisplay* except) const;
    void CheckBuildingOverlap();
    static void ListOnce(ObjectList& list, PlacedObjectDisplay& placedObject);

    // PlaceObjectManagerLayout.cpp
    void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& event);
    void OnFinishBackendDataLoading(const CBackendEvent_FinishBackendDataLoading& event);
    Routine OpenShopOnceLoaded();
    PlacedObjectDisplay& SpawnPlacedObject(const PlacedObjectData& data);
    void RemovePlacedObject(PlacedObjectDisplay& placedObject);
    void DestroyAllPlacedObject();
    std::array<ObjectList*, 5> AllLists();
    void OnLayoutChanged();
    void RemoveObjectsBeyondLimit();
    void Init();
    void PlaceStartingObjects();
    void StartPlacingGrantedAt(EPlacedObjectIndex objectIndex, int level, Cell cell);
    void FinishPlacingGranted();

    // PlaceObjectManagerTimers.cpp
    void AdvanceTimers();

    // PlaceObjectManagerTouch.cpp
    void StepIdle();
    void StepPlacing();
    void TrackSecondFinger();
    void BeginPress();
    void PickUpPreview();
    void FollowPointer();
    void ReleaseInCreateMode(Gesture gesture);
    void ReleaseInEditMode(Gesture gesture);
    void TapInEditMode();
    PlacedObjectDisplay* CheckTappedBuilding(Cell cell) const;
    bool TouchReleaseRaycastCheck();
    static std::optional<Cell> TouchRaycastCheck(Vec2 screenPoint);

    // PlaceObjectManagerModes.cpp
    void EnterCreateMode();
    void EnterEditMode();
    void BeginMode(Mode mode);
    void MovePreview(Cell cell);
    void ShowSelectedObject();
    void SaveSelectedObjectPlace();
    bool MustPlacePreview() const;
    void ResumeCustomersUnlessDecorating() const;
    static void SetCameraCanDrag(bool canDrag);

    // PlaceObjectManagerBuilding.cpp
    void OnCloseGemInstantUpgradeScreen(const CEventPlayer_OnCloseGemInstantUpgradeScreen& event);
    void CreateNewObject(const PlacedObjectData& place);

    Node* m_PlacedObjectDisplayParentGrp = nullptr;
    PlacementPreview* m_Preview = nullptr;
    LevelUpEffects* m_LevelUpEffects = nullptr;

    ObjectList m_PlacedObjectList;
    ObjectList m_PlacedObjectShelfList;
    ObjectList m_UpgradingPlacedObjectList;
    ObjectList m_UpgradedPlacedObjectList;
    ObjectList m_ActiveBoosterObjectList;
    std::array<float, kBoostPowerCount> m_BoostPowerList{};
    bool m_IsLayoutLoaded = false;
    bool m_CanUpdateShelfLevelData = true;
    // Play time that has not yet been handed to the timers.
    float m_Timer = 0;

    Mode m_Mode = Mode::Idle;
    Gesture m_Gesture;
    Handle<PlacedObjectDisplay> m_CurrentTappedPlacedObject;
    Handle<PlacedObjectDisplay> m_CurrentSelectedPlacedObject;
    // From the cell under the pointer to the origin cell of the preview that it holds.
    Cell m_OffsetCoord{0};
    Vec2 m_LastRaycastMousePos{0};
    float m_NoTapTimer = 0;
    bool m_IsRotated = false;
    bool m_IsWaitingGemCallback = false;
    bool m_IsWaitingGemInstantUpgrade = false;
};

}  // namespace mg
