/*
 * Builds the action bar once and wires each button to its handler. The page lends the build,
 * research and done places, while the bar itself is a column holding a name pill and one row with
 * the buttons for floor objects and vehicles alike. The row's buttons start hidden, and the
 * selection code later picks the ones that fit. Price tags are attached last, because they hang on
 * buttons that must already exist.
 */
#include "core/ui/kit/Kit.h"
#include "screens/build/PlaceObjectUI.h"
#include "screens/hud/ShopPage.h"

namespace mg {
namespace {

using namespace kit;

// A label on the lower edge of an action's button, where no hint arrow covers it.
PriceTag* PriceOn(Node* button, Currency currency) {
    auto tag = Pill(Row(button, {.padding = {12, 4}}), Palette::Panel).At(Anchor::Bottom, {0, -36}).MaxWidth(216);
    return Price(tag, currency, Surface::Panel, TextStyle::Small);
}

}  // namespace

void PlaceObjectUI::Build() {
    using enum ButtonStyle;
    // These nodes belong to the page, so its build and research buttons must exist before this
    // runs. Their click handlers are replaced and capture this object, which therefore has to be
    // alive whenever they fire.
    m_MainScreenVis = m_Page.m_MainScreenVis;
    m_CreateShelfScreenBtn = &m_Page.m_BuildButton->GetNode();
    m_UnlockItemScreenBtn = &m_Page.m_ResearchButton->GetNode();
    m_Page.m_BuildButton->m_OnClick = [this] { OnPressOpenBuildObjectScreen(); };
    m_Page.m_ResearchButton->m_OnClick = [this] { OnPressOpenUnlockItemScreen(); };
    // Done sits in a place of the page's own, outside the row, so changes to the action buttons do
    // not move it.
    auto done = TileButton(m_Page.m_DoneEditPlace, "icons/check", "Done"_t, Gold, [this] { OnPressDoneEditMode(); });
    m_DoneEditBtn = done.Named("DoneEditButton").Size(kFit).At(Anchor::Fill).Hidden();

    auto bar = AsColumn(GetNode(), {.gap = 12, .align = Align::Center}).At(Anchor::BottomEdge, {12, 60});
    auto name = Pill(Row(bar, {.padding = {36, 12}})).Named("SelectionName").MaxWidth(960).Hidden();
    m_NameGrp = name;
    m_NameText = Label(name, TextStyle::Heading).Tint(kWhite).OneLine();
    m_AllBtnGrp = Row(bar, {.gap = 18});

    // Makes one hidden button in the shared row. The click handler copies this and press, so it
    // keeps working after Build returns and the action helper is gone. PopIn is added to each
    // button made this way.
    const auto action = [this](const char* node, const char* icon, const Term& caption, ButtonStyle style,
                               void (PlaceObjectUI::*press)()) -> Node* {
        auto button = TileButton(m_AllBtnGrp, icon, caption, style, [this, press] { (this->*press)(); });
        button.GetNode().Add<PopIn>();
        return button.Named(node).Hidden();
    };
    using Self = PlaceObjectUI;
    // The same button cancels a creation and removes a placed object; its handler tells the two
    // apart by the current object.
    m_ShelfRemoveBtn = action("RemoveButton", "icons/trash", "Remove"_t, Danger, &Self::OnPressRemoveBuilding);
    m_ShelfInfoBtn = action("InfoButton", "icons/info", "Info"_t, Brand, &Self::OnPressInfoButton);
    m_ShelfRotateBtn = action("RotateButton", "icons/rotate", "Rotate"_t, Neutral, &Self::OnPressRotateBuilding);
    m_ShelfConfirmCreateBtn =
        action("PlaceButton", "icons/check", "Place"_t, Confirm, &Self::OnPressConfirmCreateBuilding);
    m_ShelfUpgradeBtn =
        action("UpgradeButton", "icons/upgrade", "Upgrade"_t, Gold, &Self::OnPressUpgradeBuildingObject);
    m_ShelfGemBtn = action("FinishButton", "icons/skip", "Finish"_t, Gold, &Self::OnPressFinishShelfUpgradeWithGem);
    m_ShelfUpgradeMIBtn =
        action("MagicFinishButton", "icons/bolt", "Use Item"_t, Brand, &Self::OnPressFinishShelfUpgradeWithMagicItem);
    m_ShelfRefillBtn = action("RefillButton", "icons/stock", "Refill"_t, Confirm, &Self::OnPressRefillBuildingObject);
    m_ShelfSellCardBtn = action("SellCardButton", "icons/cards", "Sell Cards"_t, Confirm, &Self::OnPressSellCard);

    m_RestockerInfoBtn = action("VehicleInfoButton", "icons/info", "Info"_t, Brand, &Self::OnPressRestockerInfoButton);
    // Unlock and Upgrade are two looks for one action and share a handler, which opens the upgrade
    // screen for the vehicle whatever its level.
    m_RestockerUnlockBtn =
        action("VehicleUnlockButton", "icons/lock", "Unlock"_t, Confirm, &Self::OnPressUpgradeRestocker);
    m_RestockerUpgradeBtn =
        action("VehicleUpgradeButton", "icons/upgrade", "Upgrade"_t, Gold, &Self::OnPressUpgradeRestocker);
    m_RestockGemBtn =
        action("VehicleFinishButton", "icons/skip", "Finish"_t, Gold, &Self::OnPressFinishRestockerUpgradeWithGem);
    m_RestockUpgradeMIBtn = action("VehicleMagicFinishButton", "icons/bolt", "Use Item"_t, Brand,
                                   &Self::OnPressFinishRestockerUpgradeWithMagicItem);
    m_RestockItemFinishGemBtn =
        action("DeliveryFinishButton", "icons/skip", "Finish"_t, Gold, &Self::OnPressFinishRestockItemWithGem);
    m_RestockCollectBtn =
        action("CollectButton", "icons/stock", "Collect"_t, Neutral, &Self::OnPressRestockCollectItem);
    m_RestockBtn = action("RestockButton", "icons/truck", "Restock"_t, Confirm, &Self::OnPressRestock);

    // The label is kept apart so the caption can be reached without searching the button again.
    // The Remove button has to be made first, as its PushButton is read here.
    m_RemoveCaption = m_ShelfRemoveBtn->Get<PushButton>()->m_Label;
    // These three buttons cost coins, so their tags go into one list. The gem tags below keep a
    // field each, and the two magic item buttons get no tag.
    for (Node* button : {m_ShelfUpgradeBtn, m_RestockerUnlockBtn, m_RestockerUpgradeBtn}) {
        m_CostTexts.push_back(PriceOn(button, Currency::Coins));
    }
    m_GemCostText = PriceOn(m_ShelfGemBtn, Currency::Gems);
    m_GemCostText2 = PriceOn(m_RestockGemBtn, Currency::Gems);
    m_GemCostText3 = PriceOn(m_RestockItemFinishGemBtn, Currency::Gems);
}

}  // namespace mg
