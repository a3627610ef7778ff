/*
 * Keeps the top bar's numbers in step with currency and builder events. Start copies the player's
 * totals, and after that each record changes the bar's own values. Coins are rewritten in one go,
 * while gems and fame move by a fixed step per frame in Update until they reach their totals. A
 * jump skips the count and plays a pulse and a short sound instead. m_StopCoinGemTextLerp silences
 * the counters and holds their counts.
 */
#include "screens/hud/CurrencyManager.h"

#include "core/audio/SoundManager.h"
#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/events/ShopEvents.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "core/ui/ShopHold.h"
#include "engine/anim/Tween.h"
#include "engine/ui/UIText.h"
#include "screens/menu/MainMenuSlider.h"
#include "shop/ShopGameMode.h"

namespace mg {
namespace {

constexpr float kShortSoundSeconds = 0.05f;
// Out from under a notch, and still clear of what lies below the bar.
constexpr float kLoweredBarDrop = 36;

bool CanHireBuilder() {
    return InventoryBase::GetTotalBuilderCount() <
           InventoryBase::GetCreatedShelfCountLimit(EPlacedObjectIndex::Builder);
}

}  // namespace

// Other methods call these pointers without a check, so they must be set here, before the first
// OnEnable and Update.
void CurrencyManager::Awake() {
    m_Coin.setEnableSound = &SoundManager::SetEnableSound_CoinIncrease;
    m_Gem.setEnableSound = &SoundManager::SetEnableSound_GemIncrease;
    m_Fame.setEnableSound = &SoundManager::SetEnableSound_TamerPointIncrease;
}

void CurrencyManager::Start() {
    CPlayer_OnSetCoin(CEventPlayer_SetCoin(CPlayerData::m_CoinValue));
    Set(m_Gem, CPlayerData::m_GemAmount);
    Set(m_Fame, CPlayerData::m_FamePoint);
}

void CurrencyManager::OnEnable() {
    CEventManager::AddListener(this, &CurrencyManager::CPlayer_OnAddCoin);
    CEventManager::AddListener(this, &CurrencyManager::CPlayer_OnReduceCoin);
    CEventManager::AddListener(this, &CurrencyManager::CPlayer_OnSetCoin);
    CEventManager::AddListener(this, &CurrencyManager::CPlayer_OnAddGem);
    CEventManager::AddListener(this, &CurrencyManager::CPlayer_OnSetGem);
    CEventManager::AddListener(this, &CurrencyManager::CPlayer_OnAddFame);
    CEventManager::AddListener(this, &CurrencyManager::CPlayer_OnSetFame);
    CEventManager::AddListener(this, &CurrencyManager::CPlayer_OnGameDataFinishLoaded);
    CEventManager::AddListener(this, &CurrencyManager::OnBuilderCountUpdated);
}

void CurrencyManager::OnDisable() {
    CEventManager::RemoveListeners(this);
    // The sounds outlive the scene.
    for (Counter* counter : std::initializer_list<Counter*>{&m_Coin, &m_Gem, &m_Fame}) counter->setEnableSound(false);
}

void CurrencyManager::Update() {
    FollowOffsetSetting();
    for (Counter* counter : std::initializer_list<Counter*>{&m_Coin, &m_Gem, &m_Fame}) {
        // Runs even while counts are held, so the timer of a jump's sound still expires.
        StepShortSound(*counter);
        if (GameInstance::m_StopCoinGemTextLerp) counter->setEnableSound(false);
    }
    if (GameInstance::m_StopCoinGemTextLerp) return;
    UpdateCoinText();
    StepCount(m_Gem);
    StepCount(m_Fame);
}

void CurrencyManager::FollowOffsetSetting() {
    const Vec3 place(0, CPlayerData::m_EnableTopUIOffset ? -kLoweredBarDrop : 0, 0);
    if (m_Bar->LocalPosition() != place) m_Bar->SetLocalPosition(place);
}

// Whatever is neither Gold nor Gem gets the fame icon.
Node& CurrencyManager::IconOf(ECurrencyType currencyType) const {
    if (currencyType == ECurrencyType::Gold) return *m_Coin.icon;
    return *(currencyType == ECurrencyType::Gem ? m_Gem : m_Fame).icon;
}

void CurrencyManager::AddCoin(BigNumberValue coinValue, bool noLerp) {
    m_FinalCoin.AddValue(coinValue);
    if (noLerp) AnnounceJump(m_Coin);
    // While counts are held, an ordinary gain only raises m_FinalCoin, and Update writes it once
    // the hold ends. ReduceCoin does not wait.
    if (noLerp || !GameInstance::m_StopCoinGemTextLerp) UpdateCoinText();
}

void CurrencyManager::ReduceCoin(BigNumberValue coinValue, bool noLerp) {
    m_FinalCoin.ReduceValue(coinValue);
    if (noLerp) AnnounceJump(m_Coin);
    UpdateCoinText();
}

void CurrencyManager::CPlayer_OnSetCoin(const CEventPlayer_SetCoin& evt) {
    m_FinalCoin = evt.m_CoinValue;
    UpdateCoinText();
}

void CurrencyManager::UpdateCoinText() {
    // The exchange stores the new sum and returns the old one, so an unchanged sum is not written
    // again. m_CurrentCoin starts empty and equals nothing, which gets even a first sum of 0
    // written.
    if (std::exchange(m_CurrentCoin, m_FinalCoin) == m_FinalCoin) return;
    m_Coin.text->SetText(
        [coins = m_FinalCoin] { return "$" + GameInstance::GetBigNumberValueStringLongNumber(coins); });
}

void CurrencyManager::Add(CountingCounter& counter, int value, bool noLerp) const {
    // Summing in double keeps the addition from overflowing int before ToInt narrows it.
    counter.final = ToInt(double(counter.final) + value);
    // The step goes by the distance and not by the change: after a spend during a count-up they differ in sign.
    const int distance = counter.final - counter.current;
    // The extra 1 keeps short distances moving, since the division drops fractions: 10 / 150 is 0,
    // giving a step of 1. A distance of 300 gives 300 / 150 + 1 = 3. A distance of 0 gives -1,
    // which the next StepCount settles back on the total.
    counter.lerpAmount = noLerp ? 0 : distance / m_MaxLerpTime + (distance > 0 ? 1 : -1);
    if (!noLerp) return;
    Set(counter, counter.final);
    AnnounceJump(counter);
}

// Leaves lerpAmount alone. If a count was running, the next StepCount moves one step off, finds
// itself exactly one step away and snaps back to the value.
void CurrencyManager::Set(CountingCounter& counter, int value) {
    counter.current = counter.final = value;
    Write(counter, value);
}

void CurrencyManager::StepCount(CountingCounter& counter) {
    if (counter.lerpAmount == 0) return;
    Pulse(counter);
    counter.current += counter.lerpAmount;
    if (counter.lerpAmount > 0) counter.setEnableSound(true);

    // Snaps once no more than one step remains, so the count cannot overshoot. From 0 to 300 by 3,
    // the 99th frame reaches 297 and goes straight to 300.
    if (std::abs(counter.lerpAmount) >= std::abs(counter.final - counter.current)) {
        counter.lerpAmount = 0;
        counter.current = counter.final;
        counter.setEnableSound(false);
    }
    Write(counter, counter.current);
}

// Changes only the text; a running count overwrites it on its next step.
void CurrencyManager::Write(const Counter& counter, int amount) {
    counter.text->SetText([amount] { return GroupDigits(amount); });
}

void CurrencyManager::Pulse(const Counter& counter) { counter.scaler->Play(); }

void CurrencyManager::AnnounceJump(Counter& counter) {
    Pulse(counter);
    counter.setEnableSound(true);
    counter.soundTimer = 0;
}

void CurrencyManager::StepShortSound(Counter& counter) {
    // An empty timer means that no short sound is running. With frames of 0.02 s the sum reaches
    // 0.06 on the third, and the sound stops.
    if (!counter.soundTimer || (*counter.soundTimer += Time::Delta()) <= kShortSoundSeconds) return;
    counter.setEnableSound(false);
    counter.soundTimer.reset();
}

void CurrencyManager::CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) { UpdateBuilderText(); }

void CurrencyManager::OnBuilderCountUpdated(const CEventPlayer_BuilderCountUpdated&) {
    UpdateBuilderText();
    ShowBuilderButton(CanHireBuilder());
}

void CurrencyManager::UpdateBuilderText() {
    m_BuilderCountText->SetText(
        fmt::format("{} / {}", InventoryBase::GetAvailableBuilderCount(), InventoryBase::GetTotalBuilderCount()));
}

void CurrencyManager::ShowBuilderButton(bool canHire) {
    m_BuilderPlusBtn->SetActive(canHire);
    m_BuilderInfoBtn->SetActive(!canHire);
}

// The hire limit is checked again at the press instead of going by the button shown. If no builder
// can be hired, the buttons are corrected and the progress list opens.
void CurrencyManager::OnPressPlusBtn(PlusButton index) {
    // The bar lies over every screen and page, so it first clears the way, unless the player is being led elsewhere.
    if (!CPlayerData::m_HasFinishedTutorial || GameInstance::m_UnlockShopRoomMode) return;
    ShopHold::DismissAll();
    if (!GameInstance::m_CanDragMainMenuSlider) return;

    if (index != PlusButton::Builder) {
        const EShopItem offer = index == PlusButton::Fame ? EShopItem::FoilBasicPack : EShopItem::Gold1;
        return ShopGameMode::OpenShopScreenAndHighlightItem(offer, false);
    }
    MainMenuSlider::Instance()->SetFocusedScreen(MenuPage::Shop);
    if (CanHireBuilder()) return ShopGameMode::OpenBuildObjectScreen(EPlacedObjectIndex::Builder);
    ShowBuilderButton(false);
    ShopGameMode::OpenBuildProgressListScreen();
}

}  // namespace mg
