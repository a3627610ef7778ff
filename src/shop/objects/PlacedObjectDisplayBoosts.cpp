// Which boosters reach which shelves.

#include <algorithm>

#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg {

namespace {

// `center` and `range` are in cells.
bool IsInReach(Cell cell, Vec2 center, int range) {
    // Measured from the middle of the cell, with a quarter of a cell to spare: at range 1 the
    // middle may lie up to 1.75 cells away. If the centre is itself the middle of a cell, a
    // diagonal neighbour (1.41) is reached, and a cell two steps straight ahead (2) is not.
    return glm::distance(Vec2(cell) + 0.5f, center) + 0.25f <= range + 1;
}

}  // namespace

void PlacedObjectDisplay::EvaluateBoosterGiver() {
    if (m_CurrentPlacedObjectType != EPlacedObjectType::Booster) return;
    PlaceObjectManager::Instance()->UpdateBoosterShelfList(this);
    // Withdrawing first takes the boost from shelves that are out of reach by now, and empties the
    // list that the loop below fills again.
    WithdrawBoost();
    for (PlacedObjectDisplay* object : PlaceObjectManager::GetPlacedObjectList()) {
        if (object->m_CurrentPlacedObjectType == EPlacedObjectType::Shelf) GiveBoostIfInReach(*object);
    }
}

// A new shelf profits at once from the boosters that already stand around it.
void PlacedObjectDisplay::CollectBoosts() {
    if (m_CurrentPlacedObjectType != EPlacedObjectType::Shelf) return;
    for (PlacedObjectDisplay* object : PlaceObjectManager::GetPlacedObjectList()) {
        if (object->m_CurrentPlacedObjectType != EPlacedObjectType::Booster) continue;
        // GainBoost would not count a booster twice, but giving again would enter this shelf a
        // second time in the booster's own list.
        if (std::ranges::count(m_ActiveBoosterObjectList, object, &Handle<PlacedObjectDisplay>::Get) == 0) {
            object->GiveBoostIfInReach(*this);
        }
    }
}

void PlacedObjectDisplay::GiveBoostIfInReach(PlacedObjectDisplay& shelf) {
    const int range = GetObjectBoost().range;
    if (range < 1) return;
    const Vec3 position = m_CenterPivot->Position();
    const Vec2 center = Vec2(position.x, position.z) / FloorGrid::m_DistancePerCoordIndex;
    if (std::ranges::none_of(shelf.m_CoordinateAreaList, [&](Cell cell) { return IsInReach(cell, center, range); }))
        return;
    m_CurrrentBoostAffectedObjectList.emplace_back(shelf);
    shelf.GainBoost(*this, false);
}

void PlacedObjectDisplay::WithdrawBoost() {
    // The list is emptied before the shelves are told. A shelf destroyed in the meantime reads as
    // null and is skipped.
    for (PlacedObjectDisplay* shelf : std::exchange(m_CurrrentBoostAffectedObjectList, {})) {
        if (shelf) shelf->GainBoost(*this, true);
    }
}

void PlacedObjectDisplay::GainBoost(PlacedObjectDisplay& booster, bool isRemove) {
    // The booster's old entry goes even when it gives again, so it counts once. Destroyed boosters
    // go too, because the sum below uses the entries without a null check.
    std::erase_if(m_ActiveBoosterObjectList,
                  [&](PlacedObjectDisplay* active) { return !active || active == &booster; });
    if (!isRemove) m_ActiveBoosterObjectList.emplace_back(booster);
    // Summed afresh, not subtracted: a booster's power depends on its level, which may have
    // changed since it was entered.
    m_BoostPowerList.fill(0);
    for (const PlacedObjectDisplay* active : m_ActiveBoosterObjectList) {
        const BoosterData boost = active->GetObjectBoost();
        m_BoostPowerList.at(Ordinal(boost.boosterType)) += boost.powerLevel;
    }
}

float PlacedObjectDisplay::GetPriceBoostMultiplier() const {
    // Powers are percentages that add up: boosters of 10 and 15 give 1.25.
    return 1 + m_BoostPowerList[Ordinal(EBoosterEffect::IncreasePrice)] / 100;
}

}  // namespace mg
