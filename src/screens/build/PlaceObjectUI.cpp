/*
 * Decides which buttons of the shop view are visible and keeps their prices current. ShowButton
 * shows a button and records it in m_ShowObjectList; EnterState then runs HideAllButton, which
 * hides what was not recorded and empties the list. So a state's buttons have to be marked before
 * EnterState: one left unmarked disappears in that pass. Once a second Update renews the gem
 * prices and, while a name is shown, the ordinary price too.
 */
#include "screens/build/PlaceObjectUI.h"

#include <algorithm>

#include "core/audio/SoundManager.h"
#include "core/events/CEventManager.h"
#include "core/events/ShopEvents.h"
#include "core/player/CPlayerData.h"
#include "engine/base/Time.h"
#include "screens/hud/CanvasFadeListener.h"
#include "screens/upgrade/UpgradeTexts.h"
#include "shop/ShopGameMode.h"
#include "shop/boosts/MagicItemManager.h"
#include "shop/customers/CustomerManager.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/restock/RestockerObject.h"

namespace mg {

void PlaceObjectUI::Start() {
    // These marks come before EnterState, or its first pass would hide the three controls.
    ShowButton(&m_MainScreenVis->GetNode());
    ShowButton(m_CreateShelfScreenBtn);
    ShowButton(m_UnlockItemScreenBtn);
    EnterState(EMainSelectionUIState::Main);
}

void PlaceObjectUI::OnEnable() {
    // Both events lead to the same handler, which refreshes the selected object, if there is one,
    // without looking at the record.
    CEventManager::AddListener(this, &PlaceObjectUI::OnObjectLevelUp<CEventPlayer_OnShelfLevelUp>);
    CEventManager::AddListener(this, &PlaceObjectUI::OnObjectLevelUp<CEventPlayer_OnMainCounterLevelUp>);
    CEventManager::AddListener(this, &PlaceObjectUI::OnRestockerLevelUp);
}

void PlaceObjectUI::OnDisable() { CEventManager::RemoveListeners(this); }

void PlaceObjectUI::Update() {
    m_Timer += Time::Delta();
    if (m_Timer < 1) return;
    m_Timer -= 1;
    EvaluateGemCostText();
    // Shows the same cost again, because the player's coins or fame may have changed since the
    // selection and with them whether the price can be paid.
    if (m_NameGrp->IsActiveSelf()) ShowCost(m_Cost);
}

void PlaceObjectUI::ShowButton(Node* object, bool isWanted) {
    // An unwanted button is not hidden here; it merely goes unrecorded, and the next pass hides
    // it.
    if (!isWanted) return;
    object->SetActive(true);
    m_ShowObjectList.push_back(object);
}

void PlaceObjectUI::HideAllButton() {
    const auto isKept = [this](const Node* object) { return std::ranges::count(m_ShowObjectList, object) > 0; };
    // The main controls go through their fade listener instead of being switched off, so they are
    // kept out of the loop below.
    if (!isKept(&m_MainScreenVis->GetNode())) m_MainScreenVis->SetVisibility(false);
    for (Node* object : {m_CreateShelfScreenBtn, m_DoneEditBtn, m_UnlockItemScreenBtn, m_NameGrp}) {
        object->SetActive(isKept(object));
    }
    // Goes over all children of the group, so a button added there is covered without being listed
    // here.
    for (const auto& button : m_AllBtnGrp->Children()) button->SetActive(isKept(button.get()));
    // A mark lasts for one pass; the next state has to ask again for what it wants to keep.
    m_ShowObjectList.clear();
}

void PlaceObjectUI::EnterState(EMainSelectionUIState state) {
    m_State = state;
    m_RemoveCaption->SetText(state == EMainSelectionUIState::CreateMode ? "Cancel"_t : "Remove"_t);
    HideAllButton();
}

// Marks the build button in either mode, the done button while editing, and the research button
// and main controls otherwise. It hides no buttons itself, so EnterState has to follow.
void PlaceObjectUI::EvaluateCreateShelfButtonVis() {
    const bool isEditing = CustomerManager::IsEditModePause();
    m_MainScreenVis->SetVisibility(!isEditing);
    ShowButton(m_CreateShelfScreenBtn);
    ShowButton(m_DoneEditBtn, isEditing);
    ShowButton(m_UnlockItemScreenBtn, !isEditing);
    ShowButton(&m_MainScreenVis->GetNode(), !isEditing);
}

void PlaceObjectUI::OnEnterShopRoomUnlockingMode() {
    // Drops marks left from before, so the pass hides all the buttons it covers.
    m_ShowObjectList.clear();
    EnterState(EMainSelectionUIState::None);
}

void PlaceObjectUI::OnPressDoneEditMode() {
    // Has to precede the evaluation below, which asks CustomerManager whether editing is still on.
    CustomerManager::Instance()->OnEditModeExit();
    EvaluateCreateShelfButtonVis();
    PlaceObjectManager::SetDontAllowTap();
    SoundManager::GenericConfirm();
    EnterState(EMainSelectionUIState::Main);
}

void PlaceObjectUI::OnPressOpenBuildObjectScreen() {
    ShopGameMode::OpenBuildObjectScreen(EPlacedObjectIndex::None);
    PlaceObjectManager::SetDontAllowTap();
}

void PlaceObjectUI::OnPressOpenUnlockItemScreen() {
    ShopGameMode::OpenUnlockItemScreen(EItemType::None);
    PlaceObjectManager::SetDontAllowTap();
}

std::string PlaceObjectUI::GetLevelString(int level) {
    return level == 0 ? "" : fmt::format(" ({} {})", Translate("Level"_t), level);
}

void PlaceObjectUI::ShowName(const Term& name, int level) {
    // The text is given as a function that does its own translating. It captures the name by
    // value, because the reference may not outlive this call.
    m_NameText->SetText([name, level] { return Translate(name) + GetLevelString(level); });
    ShowButton(m_NameGrp);
}

// A button has room for one price, and fame is the scarcer.
void PlaceObjectUI::ShowCost(const UpgradeCost& cost) {
    // Kept for Update, which passes this same member back in, so the assignment must cope with
    // itself as source.
    m_Cost = cost;
    for (kit::PriceTag* tag : m_CostTexts) {
        // A cost of 500 coins and 20 fame shows the 20 fame alone; coins appear when the fame
        // needed is 0.
        if (cost.fame > 0) {
            tag->SetCurrency(kit::Currency::Fame);
            tag->Set(GroupDigits(cost.fame), cost.HasFame());
        } else {
            tag->SetCurrency(kit::Currency::Coins);
            tag->Set(PriceText(cost.money), cost.HasMoney());
        }
    }
}

void PlaceObjectUI::EvaluateGemCostText() {
    const auto show = [](kit::PriceTag* tag, int gems) {
        // Before the tutorial is finished the price is shown as 0, whatever the real gem cost.
        const UpgradeCost cost{.gems = CPlayerData::m_HasFinishedTutorial ? gems : 0};
        tag->Set(GroupDigits(cost.gems), cost.HasGems());
    };
    if (m_CurrentPlacedObject && m_CurrentPlacedObject->m_IsShelfUpgrading) {
        show(m_GemCostText, m_CurrentPlacedObject->GetInstantCompleteGemCost());
    }
    // The object's price above is handled first, so having no vehicle does not hold it back. A
    // vehicle's upgrade and its delivery have separate tags and are tested separately.
    if (!m_CurrentRestocker) return;
    if (m_CurrentRestocker->m_IsUpgrading) show(m_GemCostText2, m_CurrentRestocker->GetInstantCompleteGemCost());
    if (m_CurrentRestocker->m_IsRestocking)
        show(m_GemCostText3, m_CurrentRestocker->GetRestockInstantCompleteGemCost());
}

void PlaceObjectUI::ShowFinishButtons(Node* gemButton, Node* magicItemButton) {
    // Sets the prices before the button appears, so it does not come up with those of an earlier
    // selection. The current object or vehicle must already be stored, as the prices are read from
    // it.
    EvaluateGemCostText();
    ShowButton(gemButton);
    // The second button is marked when at least one MIEverything is held.
    ShowButton(magicItemButton, MagicItemManager::GetCurrentMagicItemCount(EMagicItem::MIEverything) > 0);
}

}  // namespace mg
