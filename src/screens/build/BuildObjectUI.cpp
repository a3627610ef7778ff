/*
 * Fills one catalogue card from an object's data and decides whether a press on it may start a
 * placement. SetObjectInfo stores the type, the cost and the need for a builder, then
 * EvaluateEnoughResources turns them into a deny reason and fits the button, lock and price to it.
 * A press evaluates again before it calls the pick action, so a card that has been on screen for a
 * while is judged by present resources, not by those it was drawn with.
 */
#include "screens/build/BuildObjectUI.h"

#include "core/audio/SoundManager.h"
#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/events/TutorialEvents.h"
#include "core/input/TouchManager.h"
#include "core/player/CPlayerData.h"
#include "screens/upgrade/CostRow.h"
#include "screens/upgrade/UpgradeTexts.h"

namespace mg {
namespace {

// Index 0 stands for the first build. A Builder's gem price comes from InventoryBase, the others'
// from their own data, and the counter level is the one needed to create the object, written over
// whatever At filled in.
UpgradeCost BuildCost(const ShelfData& data) {
    const bool isBuilder = data.objectIndex == EPlacedObjectIndex::Builder;
    UpgradeCost cost = UpgradeCost::At(data, 0);
    cost.gems = isBuilder ? InventoryBase::GetBuilderGemCost() : data.GetUpgradeGemCost(0);
    cost.mainCounterLevel = InventoryBase::GetCreateShelfMainCounterLevelRequirement(data.objectIndex);
    return cost;
}

}  // namespace

void BuildObjectUI::SetObjectInfo(EPlacedObjectIndex objectIndex) {
    const ShelfData& data = *InventoryBase::GetShelfData(objectIndex);
    m_ObjectType = objectIndex;
    m_Cost = BuildCost(data);
    m_RequireBuilder = data.requireBuilder;

    GetNode().SetName(fmt::format("Row_{}", EnumName(objectIndex)));
    m_Image->m_Sprite = data.icon;
    // The offset is relative: 0 keeps the icon's size, 0.2 draws it a fifth larger.
    m_Image->GetNode().SetLocalScale(1 + data.iconSizeOffset);
    m_NameText->SetText(data.name);
    m_DescriptionText->SetText(data.description);
    m_DescriptionGrp->SetActive(false);

    const int stored = InventoryBase::GetUnplacedShelfCount(objectIndex);
    if (stored > 0) Log::Message("Have unplaced building");
    m_InventoryAvailableCountText->SetText("In storage: XXX"_t, stored);
    // The two groups exclude each other: with 2 in storage the card offers to place one and hides
    // price and build button, with 0 it is the other way round.
    m_InventoryAvailableGrp->SetActive(stored > 0);
    m_PlaceObjectGrp->SetActive(stored == 0);

    const int seconds = data.GetUpgradeTime(0);
    m_BuildTimeText->SetText(seconds == 0 ? Translate("None"_t) : DurationText(seconds));
    m_BuiltCountText->SetText(fmt::format("{}/{}", InventoryBase::GetCreatedShelfCount(objectIndex),
                                          InventoryBase::GetCreatedShelfCountLimit(objectIndex)));
    // Comes last because it reads the type, cost and builder need stored above.
    EvaluateEnoughResources();
}

EDenyActionIndex BuildObjectUI::FindDenyReason() const {
    // A stored copy skips the tests below, so neither price nor limit holds back its placing.
    if (InventoryBase::GetUnplacedShelfCount(m_ObjectType) > 0) return EDenyActionIndex::None;
    const int built = InventoryBase::GetCreatedShelfCount(m_ObjectType);
    // Without the first condition a limit of 0 would count as reached with nothing built. As
    // written, 0 of 0 is not at the limit and 3 of 3 is.
    const bool isAtLimit = built > 0 && built >= InventoryBase::GetCreatedShelfCountLimit(m_ObjectType);

    DenyTests tests(m_Cost, DenyTests::Logging::Quiet);
    tests.Money().Fame();
    // Until the tutorial is finished gems go untested, so a lack of them cannot be the reason
    // given.
    if (CPlayerData::m_HasFinishedTutorial) tests.Gems();
    return tests.Builder(m_RequireBuilder)
        .FailIf(isAtLimit, EDenyActionIndex::MaxObjectCount)
        .MainCounterLevel()
        .Reason();
}

void BuildObjectUI::EvaluateEnoughResources() {
    m_CannotUpgradeReasonIndex = FindDenyReason();
    const bool isBlocked = IsBlocking(m_CannotUpgradeReasonIndex);
    const bool isLocked = m_CannotUpgradeReasonIndex == EDenyActionIndex::NotEnoughMainCounterLevel;

    // A missing counter level shows the lock, any other blocking reason the badge; the two do not
    // appear together.
    m_LimitReachedGrp->SetActive(isBlocked && !isLocked);
    m_LockedGrp->SetActive(isLocked);
    m_UpgradeMainCounterLevelText->SetText("Upgrade Main Counter to level XXX"_t, m_Cost.mainCounterLevel);
    // The picture turns grey when the object is locked and none has been created; one the player
    // already has keeps its colours.
    m_Image->m_Saturation = isLocked && InventoryBase::GetCreatedShelfCount(m_ObjectType) == 0 ? 0.f : 1.f;

    m_BuildBtn->SetStyle(isBlocked ? kit::ButtonStyle::Disabled : kit::ButtonStyle::Confirm);
    m_CostRow->Show(isLocked ? UpgradeCost{} : m_Cost);
    // Has to follow Show, as it reads whether the cost row is active: the caption fills the button
    // when the row is not, and gives way to the lock text while locked.
    m_BuildBtn->m_Label->GetNode().SetActive(!isLocked && !m_CostRow->GetNode().IsActiveSelf());
}

// In the tutorial one object at a time can be picked: the Builder while the player has none, the
// SmallShelf after that.
bool BuildObjectUI::IsAllowedByTutorial() const {
    if (CPlayerData::m_HasFinishedTutorial) return true;
    const bool hasBuilder = InventoryBase::GetTotalBuilderCount() > 0;
    return m_ObjectType == (hasBuilder ? EPlacedObjectIndex::SmallShelf : EPlacedObjectIndex::Builder);
}

void BuildObjectUI::OnPressButton() {
    if (!TouchManager::AllowsButtonPress() || !IsAllowedByTutorial()) return;
    EvaluateEnoughResources();
    // A reason that does not block is logged, yet the pick still goes ahead.
    if (m_CannotUpgradeReasonIndex != EDenyActionIndex::None) LogRefusal(m_CannotUpgradeReasonIndex);
    if (IsBlocking(m_CannotUpgradeReasonIndex)) return;
    m_OnPick(m_ObjectType);
    AnnouncePick();
}

void BuildObjectUI::AnnouncePick() const {
    using enum EPlacedObjectIndex;
    if (m_ObjectType == SmallShelf || m_ObjectType == SmallTable) {
        CEventManager::QueueEvent(CEventPlayer_TutorialGoNextCondition(ETutorialGoNextCondition::StartPlacingShelf));
    } else if (m_ObjectType == Builder) {
        CEventManager::QueueEvent(CEventPlayer_TutorialGoNextCondition(ETutorialGoNextCondition::StartPlacingBuilder));
    }
}

void BuildObjectUI::OnPressInfoButton() {
    if (!TouchManager::AllowsButtonPress()) return;
    Log::Message("Show building info");
    const bool wasShown = m_DescriptionGrp->IsActiveSelf();
    m_DescriptionGrp->SetActive(!wasShown);
    wasShown ? SoundManager::GenericLightTap() : SoundManager::GenericConfirm();
}

}  // namespace mg
