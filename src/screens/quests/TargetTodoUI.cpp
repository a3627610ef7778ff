/*
 * Shows one quest row's state on a strip and turns a tap into a way forward. ShowUI copies the
 * figures from a QuestUI and remembers its quest type and index, which the taps use later.
 * OnPressClaim opens the quest list when the bar is full; otherwise OnPressInfo takes the subject
 * from SubjectOf and runs the Show method that fits it.
 */
#include "screens/quests/TargetTodoUI.h"

#include <algorithm>

#include "cards/packs/OpenPackScreen.h"
#include "core/ui/IndicatorManager.h"
#include "screens/build/CameraVisit.h"
#include "screens/build/PlaceObjectUI.h"
#include "screens/quests/QuestScreen.h"
#include "screens/quests/QuestUI.h"
#include "screens/stock/ShelfScreen.h"
#include "shop/ShopGameMode.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/restock/RestockerObject.h"
#include "shop/restock/RestockerObjectManager.h"

namespace mg {
namespace {

constexpr float kArrowOffset = 130, kArrowScale = 0.6f;

void PointAt(Node& button) { IndicatorManager::ShowArrowIndicator(button, kArrowOffset, kArrowScale); }

// The best of the type. While all are locked, an unlock leads to the one being unlocked, or else to the first.
RestockerObject* VehicleToImprove(quest::Vehicle wanted) {
    RestockerObject* best = RestockerObjectManager::GetRestockerWithHighestLevel(wanted.type);
    // Null for an upgrade when no vehicle of the type was found: there is nothing to improve yet.
    if (best || !wanted.isUnlock) return best;
    RestockerObject* locked = nullptr;
    for (RestockerObject* vehicle : RestockerObjectManager::GetRestockerList()) {
        // Keeps the first match and replaces it only by one that is being upgraded. With an idle
        // one first and an upgrading one second, the second is returned.
        if (vehicle->m_Type == wanted.type && (!locked || vehicle->m_IsUpgrading)) locked = vehicle;
    }
    return locked;
}

}  // namespace

void TargetTodoUI::ShowUI(const QuestUI& questUI, int index) {
    const QuestData& quest = questUI.GetQuestData();
    const int goal = questUI.GetTargetAmount();
    // Stored before the early return below, because the same quest can come with another index and
    // OnPressClaim scrolls by it.
    m_CurrentIndex = index;
    m_ProgressBarFill->SetValue(questUI.GetGoalPercent());
    ShowAmounts(questUI.GetCurrentAmount(), goal);
    m_ClaimableGlow->SetActive(questUI.CanClaimQuestReward());
    m_ClaimableMark->SetActive(questUI.CanClaimQuestReward());
    // The goal is compared too: the next level of the same quest has a new goal, which the title
    // quotes.
    if (m_CurrentQuestType == quest.questType && m_Goal == goal) return;

    m_CurrentQuestType = quest.questType;
    m_Goal = goal;
    // After SetValue, and only for a new quest or goal, so the bar does not glide over from an
    // amount that belonged to another target.
    m_ProgressBarFill->Snap();
    m_Icon->m_Sprite = quest.icon;
    // The function holds its own copies of description and goal, not the reference to the row's
    // quest, so it can still be called after ShowUI returns.
    m_TitleText->SetText([description = quest.description, goal] {
        return fmt::format("{} : {}", Translate("TARGET"_t), Translate(description, goal));
    });
}

// Every sale refreshes the strips, and their amounts have mostly not moved.
void TargetTodoUI::ShowAmounts(int current, int goal) {
    const std::string& language = Localization::CurrentLanguage();
    // An empty optional equals no pair, so the first call always writes. The language is compared
    // as well, so that a switch rewrites the text even when the amounts stand still.
    if (m_ShownAmounts == std::pair(current, goal) && m_ShownLanguage == language) return;
    m_ShownAmounts = {current, goal};
    m_ShownLanguage = language;
    m_ProgressBarFill->m_Text->SetText(fmt::format("{}/{}", GroupDigits(current), GroupDigits(goal)));
}

void TargetTodoUI::OnPressClaim() {
    PlaceObjectManager::SetDontAllowTap();
    // 30 of 30 fills the bar and leads to the claim; 29 of 30 leads to where progress is made. A
    // completed quest reads 0 and goes that way too.
    if (m_ProgressBarFill->Value() < 1) return OnPressInfo();
    m_Places.quests.OpenScreenAndScrollToUIIndex(m_CurrentIndex);
}

void TargetTodoUI::OnPressInfo() {
    PlaceObjectManager::SetDontAllowTap();
    // Must come before the branches below, or it would hide the arrow they have just put up.
    IndicatorManager::HideAllIndicator();
    const QuestSubject subject = SubjectOf(m_CurrentQuestType);
    if (const auto* object = std::get_if<quest::Object>(&subject)) ShowShelfUpgrade(*object);
    if (const auto* vehicle = std::get_if<quest::Vehicle>(&subject)) ShowRestockerUpgrade(*vehicle);
    if (const auto* research = std::get_if<quest::Research>(&subject)) ShowItemUpgrade(*research);
    if (const auto* sales = std::get_if<quest::Sales>(&subject)) ShowSellItem(*sales);
    if (const auto* collection = std::get_if<quest::Collection>(&subject)) ShowCardCollect(*collection);
    if (std::holds_alternative<quest::Customers>(subject)) ShowCustomer();
    if (std::holds_alternative<quest::ShopPoints>(subject)) ShowLeaderboard();
}

// The camera's release is timed by the quest screen, because a refresh may hide this strip meanwhile.
void TargetTodoUI::ShowShelfUpgrade(quest::Object object) {
    // An unlock goes straight to the build screen. So does an upgrade when no such object is
    // placed, since there is nothing to select.
    PlacedObjectDisplay* best =
        object.isUnlock ? nullptr : PlaceObjectManager::GetPlacedObjectWithHighestLevel(object.index);
    if (!best) return ShopGameMode::OpenBuildObjectScreen(object.index);
    VisitWithCamera(m_Places.quests, *best);
    PlaceObjectManager::Instance()->ForceSelectPlacedObject(best);
    PointAt(m_Places.actionBar.NextStepButton(*best));
}

void TargetTodoUI::ShowRestockerUpgrade(quest::Vehicle vehicle) {
    const RestockerObject* best = VehicleToImprove(vehicle);
    // Nothing of the type to show, so the tap ends with the old indicators hidden.
    if (!best) return;
    RestockerObjectManager::ForceSelectRestocker(best->m_Index);
    VisitWithCamera(m_Places.quests, *best);
    PointAt(m_Places.actionBar.NextStepButton(*best));
}

void TargetTodoUI::ShowItemUpgrade(quest::Research research) { ShopGameMode::OpenUnlockItemScreen(research.item); }

void TargetTodoUI::ShowSellItem(quest::Sales sales) {
    ShopGameMode::OpenShelfRefillScreen(0);
    m_Places.refill.PointAtItem(sales.item);
}

void TargetTodoUI::ShowCardCollect(quest::Collection collection) {
    OpenPackScreen::Instance()->OpenScreen();
    OpenPackScreen::Instance()->HighlightCardPack(collection.pack);
}

// Visitors and shop points have no single object to upgrade, so an arrow at an icon is all the
// guidance they get.
void TargetTodoUI::ShowCustomer() { PointAt(m_Places.customerMarketingIcon); }

void TargetTodoUI::ShowLeaderboard() { PointAt(m_Places.leaderboardIcon); }

}  // namespace mg
