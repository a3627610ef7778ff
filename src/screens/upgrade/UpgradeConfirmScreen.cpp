/*
 * Shows the price, the wait and the target level of an upgrade, and carries the purchase through.
 * ShowOffer stores the terms, EvaluateEnoughResources asks the derived screen for a deny reason
 * and shows it, and a press on the button asks again before it pays and calls StartUpgrade. If
 * builders are short, the press opens the gem screen and sets a flag, and the closing of that
 * screen then repeats the press.
 */
#include "screens/upgrade/UpgradeConfirmScreen.h"

#include "core/audio/SoundManager.h"
#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/events/ShopEvents.h"
#include "core/ui/kit/Kit.h"
#include "screens/upgrade/CostRow.h"
#include "screens/upgrade/UpgradeTexts.h"
#include "shop/ShopGameMode.h"

namespace mg {

void UpgradeConfirmScreen::BuildOffer(kit::Parent body) {
    using namespace kit;
    // Hidden until ShowRefusal has a reason to put into words.
    auto notice = Row(body, {.gap = 12, .padding = {24, 18}}).Named("Notice").Hidden();
    Backdrop(notice, Palette::Danger.Mixed(kWhite, 0.85f));
    Icon(notice, "icons/lock", 60);
    m_NoticeGrp = notice;
    m_NoticeText = Label(notice).Tint(Palette::Danger.Mixed(Palette::Text, 0.3f));

    auto terms = Inset(Row(body, {.gap = 24, .padding = {36, 18}, .justify = Align::Stretch})).Height(108);
    auto wait = Row(terms, {.gap = 12});
    Icon(wait, "icons/clock", 60);
    m_UpgradeTimeText = Label(wait, TextStyle::Heading).OneLine();
    m_CostRow = Make<CostRow>(terms, "Cost", Surface::Panel);

    m_ConfirmBtn = Button(Row(body), "Upgrade"_t, ButtonStyle::Confirm, [this] { OnPressConfirmUpgrade(); })
                       .Named("Confirm")
                       .MinSize(480, 144);
}

void UpgradeConfirmScreen::OnEnable() {
    SubjectScreen::OnEnable();
    CEventManager::AddListener(this, &UpgradeConfirmScreen::OnBuilderCountUpdated);
    CEventManager::AddListener(this, &UpgradeConfirmScreen::OnCloseGemInstantUpgradeScreen);
}

void UpgradeConfirmScreen::OnCloseScreen() {
    SubjectScreen::OnCloseScreen();
    // Without this, the gem screen could later confirm an offer that the player has closed.
    m_IsWaitingGemInstantUpgrade = false;
}

void UpgradeConfirmScreen::ShowOffer(const UpgradeCost& cost, int seconds, int level, int maxLevel) {
    // Stored before anything is written, because IsMaxLevel reads m_Level and m_MaxLevel. At level
    // 2 of 5 the text offers level 3; at 5 of 5 it says that the top is reached, the wait is a
    // dash and the cost is empty.
    m_Cost = cost;
    m_Level = level;
    m_MaxLevel = maxLevel;
    if (level == 0) {
        m_LevelText->SetText("Unlock it now?"_t);
    } else {
        ShowLevel("Upgrade to level XXX ?"_t, level + 1, IsMaxLevel());
    }
    m_UpgradeTimeText->SetText(IsMaxLevel() ? "-" : DurationText(seconds));
    m_CostRow->Show(IsMaxLevel() ? UpgradeCost{} : cost);
    m_ConfirmBtn->m_Label->SetText(level == 0 ? "Unlock"_t : "Upgrade"_t);
}

void UpgradeConfirmScreen::EvaluateEnoughResources() {
    m_CannotUpgradeReasonIndex = FindDenyReason();
    ShowRefusal();
}

void UpgradeConfirmScreen::ShowRefusal() {
    using enum EDenyActionIndex;
    m_ConfirmBtn->SetStyle(IsBlocking(m_CannotUpgradeReasonIndex) ? kit::ButtonStyle::Disabled
                                                                  : kit::ButtonStyle::Confirm);
    // Switched on first: the reasons with a text of their own return from the switch, and the
    // others fall to the default, which hides the notice again.
    m_NoticeGrp->SetActive(true);
    switch (m_CannotUpgradeReasonIndex) {
        case NotEnoughMainCounterLevel:
            return m_NoticeText->SetText("Main Counter level XXX required"_t, m_Cost.mainCounterLevel);
        case RestockerOutDelivery: return m_NoticeText->SetText("Collect the delivery first"_t);
        case AnotherItemUpgrading: return m_NoticeText->SetText("Another research is under way"_t);
        default: m_NoticeGrp->SetActive(false);
    }
}

void UpgradeConfirmScreen::OnPressConfirmUpgrade() {
    // Asked afresh, since the player's means may have changed since the offer was shown.
    EvaluateEnoughResources();
    if (m_CannotUpgradeReasonIndex == EDenyActionIndex::None) {
        SoundManager::GenericConfirm();
        m_Cost.Pay();
        return StartUpgrade();
    }
    if (m_CannotUpgradeReasonIndex == EDenyActionIndex::NotEnoughBuilder) {
        ShopGameMode::OpenInstantGemUpgradeScreenForced();
        // Lets OnCloseGemInstantUpgradeScreen press again on the player's behalf. The refusal is
        // still raised and logged below.
        m_IsWaitingGemInstantUpgrade = true;
    }
    RaiseShortage(m_CannotUpgradeReasonIndex);
    LogRefusal(m_CannotUpgradeReasonIndex);
}

void UpgradeConfirmScreen::OnBuilderCountUpdated(const CEventPlayer_BuilderCountUpdated&) {
    if (m_IsScreenOpen) EvaluateEnoughResources();
}

void UpgradeConfirmScreen::OnCloseGemInstantUpgradeScreen(const CEventPlayer_OnCloseGemInstantUpgradeScreen&) {
    // With no builder free the flag stays set, so a later closing of the gem screen can still
    // confirm, as long as this screen has not been closed.
    if (!m_IsWaitingGemInstantUpgrade || InventoryBase::GetAvailableBuilderCount() <= 0) return;
    // Cleared before the press, because the press may set it again.
    m_IsWaitingGemInstantUpgrade = false;
    OnPressConfirmUpgrade();
}

}  // namespace mg
