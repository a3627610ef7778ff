/*
 * Grants the boosts and runs the cooldown of each button. The Open methods and the
 * finished-advertisement event meet in GivePowerup, which starts the cooldown, raises the use
 * counts and then calls Grant. The coin and stock gifts are worked out in their Open methods and
 * kept in members, which Grant only reads. DelayResetWatchAd hides a button, waits and decides
 * whether it may come back, and StartAllCooldowns does this for all buttons once the backend data
 * has loaded or the tutorial is finished.
 */
#include "screens/boosts/WatchAdScreen.h"

#include <algorithm>

#include "core/content/InventoryBase.h"
#include "core/content/Settings.h"
#include "core/events/FlowEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/TutorialEvents.h"
#include "core/player/CPlayerData.h"
#include "engine/base/Random.h"
#include "engine/storage/Paths.h"
#include "online/ads/AdManager.h"
#include "online/backend/BackendLogin.h"
#include "online/services/OstrelAnalytic.h"
#include "screens/hud/GemReward.h"
#include "shop/ShopGameMode.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg {
namespace {

// Recent use, in all and for each boost. A boost's own count is its extra cooldown in seconds.
constexpr int kUseStep = 100, kMostUse = 1800;
// Starting from a count of 0, the first use waits just the base time, the second 90 seconds more,
// and the eleventh and later ones 900 more.
constexpr int kBoostUseStep = 90, kMostBoostUse = 900;
constexpr int kCoinGiftParticles = 100;
constexpr int kStockGiftBatch = 500;

// The setting is an amount per level of the main counter: 50 at level 4 gives 200.
BigNumberValue ForEachCounterLevel(std::string_view setting) {
    auto amount = BigNumberValue::FromFloat(Settings::Get<float>(setting));
    amount.MultiplyValue(static_cast<float>(InventoryBase::GetMainCounterLevel()));
    return amount;
}

bool HasGemGiftsLeft() {
    // Read from the file once, at the first call, and kept for as long as the program runs.
    static const int perDay = Json::Load(Paths::Content() / "rewards.json")["gemGift"]["timesPerDay"].As<int>();
    return CPlayerData::m_TotalWatchAdGemCount < perDay;
}

void Restart(Node& effect) {
    // An effect still active from its last use would not notice being switched on again, so it is
    // switched off first.
    effect.SetActive(false);
    effect.SetActive(true);
}

}  // namespace

void WatchAdScreen::OnEnable() {
    CEventManager::AddListener(this, &WatchAdScreen::OnFinishBackendDataLoading);
    CEventManager::AddListener(this, &WatchAdScreen::TutorialFinished);
    CEventManager::AddListener(this, &WatchAdScreen::OnFinishedOstrelWatchAd);
}

void WatchAdScreen::OnDisable() { CEventManager::RemoveListeners(this); }

void WatchAdScreen::OpenScreen() { GivePowerup(AdIndex::kCustomerRush); }

void WatchAdScreen::OpenReduceRestockTimeScreen() { GivePowerup(AdIndex::kRestockTime); }

void WatchAdScreen::OpenMoneyBoostScreen() {
    m_MoneyBoostGainAmount = ForEachCounterLevel("coinGiftPerLevel");
    GivePowerup(AdIndex::kCoinGift);
}

void WatchAdScreen::OpenGemBoostScreen() { GivePowerup(AdIndex::kGemGift); }

void WatchAdScreen::OpenInventoryBoostScreen() {
    std::vector<EItemType> candidates = InventoryBase::GetShownItemType();
    std::erase_if(candidates, std::not_fn(InventoryBase::IsItemTypeUnlocked));
    // With nothing unlocked to give, the press has no effect and costs no cooldown.
    if (candidates.empty()) return;
    std::ranges::sort(candidates);
    m_InventoryBoostItemType = candidates[Random::Range(0, static_cast<int>(candidates.size()))];

    BigNumberValue units = ForEachCounterLevel("stockGiftWorthPerLevel");
    units.DivideValue(InventoryBase::GetItemCost(m_InventoryBoostItemType, 0));
    // The gift's worth divided by the item's cost gives units, which are rounded to whole batches
    // of 500 and never fall below one batch. A worth of 12000 at a cost of 10 gives 1200 units,
    // 2.4 batches, and so 1000 items; 100 units would round to 0 and are raised to 500.
    const int batches = RoundToInt(static_cast<float>(units.ToInt()) / kStockGiftBatch);
    m_InventoryBoostItemCount = kStockGiftBatch * std::max(batches, 1);
    GivePowerup(AdIndex::kStockGift);
}

void WatchAdScreen::OnFinishedOstrelWatchAd(const CEventPlayer_FinishedOstrelWatchAd& event) {
    GivePowerup(event.m_AdIndex);
}

void WatchAdScreen::GivePowerup(int index) {
    // The cooldown reads the boost's count before this use raises it.
    OnCloseWatchAdScreen(index);
    CPlayerData::m_DailyBoostPowerupActivated =
        Clamp(CPlayerData::m_DailyBoostPowerupActivated + kUseStep, 0, kMostUse);
    // The index may come from an event, so it is checked against the list. One outside it still
    // adds to the total count, but matches no case in Grant.
    if (auto& uses = CPlayerData::m_DailyBoostPowerupActivatedList; index >= 0 && index < std::ssize(uses)) {
        uses[index] = Clamp(uses[index] + kBoostUseStep, 0, kMostBoostUse);
    }
    Grant(index);
}

void WatchAdScreen::Grant(int index) {
    switch (index) {
        case AdIndex::kCustomerRush:
            Restart(*m_CustomerBoostVFX);
            ShopGameMode::BoostCustomerChance();
            break;
        case AdIndex::kRestockTime:
            Restart(*m_RestockTimeBoostVFX);
            ShopGameMode::FinishWatchAdReduceRestockTime(0);
            break;
        case AdIndex::kCoinGift:
            CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gold, kCoinGiftParticles);
            CEventManager::QueueEvent(CEventPlayer_AddCoin(m_MoneyBoostGainAmount, false));
            OstrelAnalytic::FinishWatchAdGoldBoost();
            break;
        case AdIndex::kGemGift:
            // Counted at the press, before the backend answers. The gems are shown flying only
            // when ValidateGemPurchaseCallback gets a success on both of its flags.
            ++CPlayerData::m_TotalWatchAdGemCount;
            BackendLogin::Server_FinishWatchGemAd({std::string(kPaidReward), {}}, {this, ValidateGemPurchaseCallback});
            OstrelAnalytic::FinishWatchAdGemBoost();
            break;
        case AdIndex::kStockGift:
            InventoryBase::AddStock(m_InventoryBoostItemType, m_InventoryBoostItemCount);
            CEventManager::QueueEvent(
                CEventPlayer_ShowStockItemGained(m_InventoryBoostItemType, m_InventoryBoostItemCount));
            break;
    }
}

void WatchAdScreen::ValidateGemPurchaseCallback(const CBackendEvent_ValidateGemPurchaseCallback& answer) {
    if (answer.m_IsSuccess && answer.m_PurchaseSuccess) ShowGemsFlying(answer.m_Cost);
}

void WatchAdScreen::ApplyPaidReward(const PaidOutcome& outcome, const std::vector<int>&, bool mirrorsGems) {
    MirrorGrantedGems(outcome.gems, mirrorsGems);
}

void WatchAdScreen::OnCloseWatchAdScreen(int adIndex) {
    PlaceObjectManager::SetDontAllowTap();
    if (m_Boosts.contains(adIndex)) StartRoutine(DelayResetWatchAd(adIndex));
}

// The buttons start hidden, so without the backend, and during the tutorial, none shows.
void WatchAdScreen::StartAllCooldowns() {
    if (!CPlayerData::m_HasFinishedTutorial) return;
    // Two events lead here. A cooldown left running from the first would show its button before
    // the new one has ended.
    StopAllRoutines();
    for (const auto& [index, boost] : m_Boosts) StartRoutine(DelayResetWatchAd(index));
}

Routine WatchAdScreen::DelayResetWatchAd(int index) {
    const Boost boost = m_Boosts.at(index);
    boost.button->SetActive(false);
    co_await Seconds(boost.cooldownBase + static_cast<float>(CPlayerData::m_DailyBoostPowerupActivatedList.at(index)));
    // The restock button is not brought back, though GivePowerup can still grant its boost. The
    // gem gifts are checked after the wait, so uses made in the meantime count; with none left the
    // button stays hidden until a later cooldown finds some.
    boost.button->SetActive(index != AdIndex::kRestockTime && (index != AdIndex::kGemGift || HasGemGiftsLeft()));
}

}  // namespace mg
