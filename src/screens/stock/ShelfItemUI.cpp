/*
 * Shows one item as a row with its name, amount and a button that names how much to move. Both
 * loads end in Load, which picks the add or the reduce button and then has its text worked out.
 * Build must have run first, since they write through the pointers it sets.
 */
#include "screens/stock/ShelfItemUI.h"

#include "core/audio/SoundManager.h"
#include "core/content/InventoryBase.h"
#include "core/content/LevelRules.h"
#include "core/player/CPlayerData.h"
#include "core/ui/kit/Kit.h"

namespace mg {

void ShelfItemUI::Build() {
    using namespace kit;
    auto row = Card(AsRow(GetNode(), {.gap = 24, .padding = 12}));
    m_Icon = Icon(row, 120);
    m_NameText = Label(row).AlignLeft().Grow();
    m_AmountText = Label(row, TextStyle::Heading).OneLine();

    auto buttons = Row(row);
    m_EditModeHideGrp = buttons;
    auto add = Button(buttons, Term(), ButtonStyle::Confirm, [] { SoundManager::GenericConfirm(); });
    auto reduce = Button(buttons, Term(), ButtonStyle::Danger, [] { SoundManager::GenericConfirm(); }).Hidden();
    m_AddButton = add;
    m_AddAmountText = add->m_Label;
    m_ReduceButton = reduce;
    m_ReduceAmountText = reduce->m_Label;

    auto tickBox = Inset(Stack(row)).Size(kMinPressable).Hidden();
    m_EditModeShowGrp = tickBox;
    m_TickImage = Icon(tickBox, "icons/check", 84);
}

void ShelfItemUI::LoadAmount() {
    m_NameText->SetText(InventoryBase::GetItemData(m_ItemType).name);
    m_Icon->GetNode().SetLocalScale(InventoryBase::GetItemIconSpriteScale(m_ItemType));
    m_TickImage->SetActive(m_CanAutoRestock);
    // Reset before Load, which derives the button's amount from the level. Before the tutorial is
    // finished Load raises it to 1 again.
    m_CurrentShelfAddItemAmountLevel = 0;
    Load(true);
}

// Leaves the name, the icon's scale, the tick and the level as they were.
void ShelfItemUI::LoadAmountOnShelf() { Load(false); }

void ShelfItemUI::Load(bool isAdding) {
    m_IsAdding = isAdding;
    m_Icon->m_Sprite = InventoryBase::GetItemIconSprite(m_ItemType);
    // A negative amount is shown as X0.
    m_AmountText->SetText("X" + GroupDigits(std::max(m_Amount, 0)));
    if (!CPlayerData::m_HasFinishedTutorial) m_CurrentShelfAddItemAmountLevel = 1;
    m_AddButton->SetActive(isAdding);
    m_ReduceButton->SetActive(!isAdding);
    UpdateAddAmountUI();
}

void ShelfItemUI::UpdateAddAmountUI() {
    // Level 2 gives 10,000, written as +10000 when adding and -10000 when reducing.
    m_AddAmount = AtLevel<int>({100, 1'000, 10'000, 100'000, 1'000'000}, m_CurrentShelfAddItemAmountLevel);
    (m_IsAdding ? m_AddAmountText : m_ReduceAmountText)
        ->SetText(fmt::format("{:+}", m_IsAdding ? m_AddAmount : -m_AddAmount));
}

void ShelfItemUI::SetAutoManagerEditMode(bool isEditMode) {
    m_EditModeShowGrp->SetActive(isEditMode);
    m_EditModeHideGrp->SetActive(!isEditMode);
}

}  // namespace mg
