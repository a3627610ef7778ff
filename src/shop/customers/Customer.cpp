/*
 * Moves a customer along its list of floor points, leg by leg, until it deactivates its node and
 * has the manager lower the count. Update either advances the leg through Walk or waits out a
 * stop; ReachNextPoint begins a stop at each inner point, and WalkOn ends it and sets up the next
 * leg. Both phases share m_Timer, which is therefore reset at every change. A path is set whole
 * with SetPath, or gathered with ClearPath and AddPath and then begun with StartPath;
 * SetRandomCurrentCoordIndex has an effect only after that.
 */
#include "shop/customers/Customer.h"

#include "core/content/GameContent.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "shop/boosts/MagicItemManager.h"
#include "shop/customers/CustomerFigure.h"
#include "shop/customers/CustomerManager.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg {
namespace {

constexpr float kTimeToNextWaypoint = 2;
constexpr float kSidestep = 0.015f;
constexpr int kBrowsePercent = 25;
constexpr float kMinBrowseSeconds = 1.5f, kMaxBrowseSeconds = 4;
constexpr float kGlanceDegrees = 5;
constexpr float kFadeDistance = 0.25f, kSmallestScale = 0.05f;

// The second grid coordinate becomes the world's z, as the floor lies at y = 0.
Vec3 PositionOf(Vec2 coord) { return Vec3(coord.x, 0, coord.y) * FloorGrid::m_DistancePerCoordIndex; }

}  // namespace

void Customer::Build() { m_Figure = &GetNode().Add<CustomerFigure>(); }

void Customer::ClearPath() {
    m_CoordList.clear();
    m_HasStarted = false;
}

void Customer::AddPath(const CoordList& path) { m_CoordList.insert(m_CoordList.end(), path.begin(), path.end()); }

void Customer::SetPath(CoordList path) {
    m_CoordList = std::move(path);
    StartPath();
}

void Customer::StartPath() {
    m_HasStarted = !m_CoordList.empty();
    if (!m_HasStarted) return;
    m_IsPausing = false;
    // Must precede JumpTo, whose fade reads the timer: on a path of three or more points, 0 gives
    // the smallest scale at the start.
    m_Timer = 0;
    JumpTo(0);
    // Profile and mesh are drawn anew at each start, so a reused customer comes back as somebody
    // else.
    m_CustomerProfile = CustomerManager::GenerateRandomCustomerProfile();
    const CustomerModelAsset& looks = GameContent::Get().customerModels;
    m_Figure->SetLook(*looks.GetMesh(Random::Range(0, looks.GetMeshMaxCount())));
    m_Figure->SetWalking(true);
}

void Customer::SetRandomCurrentCoordIndex() {
    // Never the last point, from which no leg leads on.
    if (m_HasStarted) JumpTo(Random::Range(0, static_cast<int>(m_CoordList.size()) - 1));
}

void Customer::SetUpdatePause(bool isPaused) {
    m_UpdatePause = isPaused;
    m_Figure->SetSpeed(isPaused ? 0 : 1);
}

void Customer::Update() {
    if (m_UpdatePause || !m_HasStarted) return;
    FollowTimeBoost();
    if (!m_IsPausing) return Walk();
    m_Timer += Time::Delta();
    if (m_Timer >= m_PauseTime) WalkOn();
}

void Customer::FollowTimeBoost() {
    constexpr auto kBoost = EMagicItem::MICustomer;
    const float factor = MagicItemManager::IsBoostActive(kBoost) ? MagicItemManager::GetBoostSpeedAmount(kBoost) : 1;
    // The speed is a factor on time, hence the division: a boost of 2 turns 0.5 into 0.25, which
    // halves the time of a leg, while the figure's own speed doubles to match.
    m_MoveSpeedFinal = m_MoveSpeed / factor;
    m_Figure->SetSpeed(factor);
}

void Customer::Walk() {
    const float legSeconds = kTimeToNextWaypoint * m_DistanceToNextPoint * m_MoveSpeedFinal;
    // A leg of length 1 at a factor of 0.5 takes 2 * 1 * 0.5 = 1 second. A leg without length
    // counts as done at once, which avoids a division by zero.
    m_Timer = legSeconds > 0 ? m_Timer + Time::Delta() / legSeconds : 1;
    GetNode().SetLocalPosition(Lerp(m_CurrentPosition, m_NextPosition, m_Timer));
    m_Figure->SetWalking(true);
    FadeAtPathEnds();
    if (m_Timer >= 1) ReachNextPoint();
}

// Zoomed far out the player sees the walkways' ends, where a customer should not just pop up.
void Customer::FadeAtPathEnds() {
    // Full size unless on the first or last leg. There the scale follows the distance to the
    // path's end: 0.1 away gives 0.1 / 0.25 = 0.4.
    float distance = kFadeDistance;
    if (m_CurrentCoordIndex == 0) distance = m_Timer * m_DistanceToNextPoint;
    if (m_CurrentCoordIndex == std::ssize(m_CoordList) - 2) distance = (1 - m_Timer) * m_DistanceToNextPoint;
    GetNode().SetLocalScale(Clamp(distance / kFadeDistance, kSmallestScale, 1.f));
}

void Customer::ReachNextPoint() {
    m_Timer = 0;
    // Reaching the last point ends the visit without a stop; with 5 points that is index 4.
    if (++m_CurrentCoordIndex >= std::ssize(m_CoordList) - 1) {
        m_CurrentCoordIndex = 0;
        m_Figure->SetWalking(false);
        GetNode().SetActive(false);
        return m_Manager.UpdateCustomerCount(-1);
    }

    const bool isCurious = Random::Range(0, 100) < kBrowsePercent;
    const Int2 cell(m_CoordList[m_CurrentCoordIndex]);
    // Rounded towards zero, a point on the pavement could pass for a cell of the first row.
    const bool isInside = m_CoordList[m_CurrentCoordIndex].y >= 0;
    m_CurrentOverlappedShelf =
        isCurious && isInside ? PlaceObjectManager::Instance()->OverlappedAreaInterest(cell) : nullptr;
    m_IsPausing = true;
    // Without a shelf the stop lasts only until the next Update, and the 0 tells WalkOn that there
    // was nothing to browse.
    m_PauseTime = 0;
    if (m_CurrentOverlappedShelf) StopToBrowse(*m_CurrentOverlappedShelf);
}

void Customer::StopToBrowse(const PlacedObjectDisplay& shelf) {
    // Set before the early return below, so a shelf without points of interest still holds the
    // customer.
    m_PauseTime = Random::Range(kMinBrowseSeconds, kMaxBrowseSeconds);
    m_Figure->SetWalking(false);
    const auto& sights = shelf.GetObjectInterestList();
    if (sights.empty()) return;
    const Vec3 sight = PositionOf(sights[Random::Range(0, static_cast<int>(sights.size()))]);
    m_Figure->TurnTo(sight - GetNode().LocalPosition(), Random::Range(-kGlanceDegrees, kGlanceDegrees));
}

void Customer::WalkOn() {
    m_Timer = 0;
    m_IsPausing = false;
    // The leg starts where the customer really stands, sidestep included; starting from the grid
    // point would make it jump.
    m_CurrentPosition = GetNode().LocalPosition();
    UpdateNextPosition();
    FaceNextDirection();
    if (m_PauseTime > 0) ThinkIfWantBuyItem();
}

void Customer::JumpTo(int coordIndex) {
    m_CurrentCoordIndex = coordIndex;
    // The current position comes first, since the next leg's length and direction are measured
    // from it.
    UpdateCurrentPosition();
    UpdateNextPosition();
    FaceNextDirection();
    m_Figure->FinishTurn();
    GetNode().SetLocalPosition(m_CurrentPosition);
    FadeAtPathEnds();
}

void Customer::UpdateCurrentPosition() {
    m_NextPosition = m_CurrentPosition = PositionOf(m_CoordList[m_CurrentCoordIndex]);
}

void Customer::UpdateNextPosition() {
    // At the last point the next position is left alone; after UpdateCurrentPosition it equals the
    // current one.
    if (m_CurrentCoordIndex + 1 >= std::ssize(m_CoordList)) return;
    m_NextPosition = PositionOf(m_CoordList[m_CurrentCoordIndex + 1]);
    // A small random shift keeps customers on the same path from treading exactly the same line.
    m_NextPosition.x += Random::Range(-kSidestep, kSidestep);
    m_NextPosition.z += Random::Range(-kSidestep, kSidestep);
    m_DistanceToNextPoint = glm::distance(m_CurrentPosition, m_NextPosition);
}

void Customer::FaceNextDirection() { m_Figure->TurnTo(m_NextPosition - m_CurrentPosition); }

}  // namespace mg
