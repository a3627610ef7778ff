#pragma once

// One shopper of the pool. It walks the path that the manager gives it, stops at a shelf now and then, buys within its
// budget, and hides itself at the end.

#include <initializer_list>

#include "core/content/CustomerProfile.h"
#include "engine/scene/Node.h"
#include "shop/customers/EmoteType.h"
#include "shop/pathfinding/PathfindingOutsideShopPath.h"

namespace mg {

class CustomerFigure;
class CustomerManager;
class PlacedObjectDisplay;

class Customer : public Component {
public:
    explicit Customer(CustomerManager& manager) : m_Manager(manager) {}

    // The customer stands still from here until StartPath.
    void ClearPath();
    void AddPath(const CoordList& path);
    void SetPath(CoordList path);
    void StartPath();
    void SetRandomCurrentCoordIndex();
    void SetUpdatePause(bool isPaused);

    // At the object before which it has stopped.
    void ThinkIfWantBuyItem();
    void ThinkBuyCard();

    void ShowNoBuyEmote();
    void ShowEmptyShelfEmote();
    void ShowNoMoneyBuyEmote();
    void ShowWowEmote();
    void ShowBuyEmote();
    void ShowBuyEmoteDelayed();

private:
    void Build() override;
    void Update() override;

    void FollowTimeBoost();
    void Walk();
    void FadeAtPathEnds();
    void ReachNextPoint();
    void StopToBrowse(const PlacedObjectDisplay& shelf);
    void WalkOn();
    void JumpTo(int coordIndex);
    void UpdateCurrentPosition();
    void UpdateNextPosition();
    void FaceNextDirection();

    void ThinkAtShelf(int shelfIndex);
    void TryEmote(int silentPercent, std::initializer_list<EEmoteType> choices);

    CustomerManager& m_Manager;
    CustomerFigure* m_Figure = nullptr;
    CustomerProfile m_CustomerProfile;

    CoordList m_CoordList;
    int m_CurrentCoordIndex = 0;
    Vec3 m_CurrentPosition{0}, m_NextPosition{0};
    float m_DistanceToNextPoint = 1;
    // A factor on the time that a leg takes: less is faster.
    float m_MoveSpeed = 0.5f, m_MoveSpeedFinal = 0.5f;
    // The share of the leg that is done, or the seconds that a stop has lasted.
    float m_Timer = 0;
    float m_PauseTime = 0;
    Handle<PlacedObjectDisplay> m_CurrentOverlappedShelf;

    bool m_HasStarted = false;
    bool m_IsPausing = false;
    bool m_UpdatePause = false;
    // One try for each pooled customer, however many visits it makes.
    bool m_CanShowEmote = true;
};

}  // namespace mg
