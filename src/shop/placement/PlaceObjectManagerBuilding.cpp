// Building the object in hand: what it costs, why it may be refused, and how it joins the layout.

#include "core/audio/SoundManager.h"
#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/events/ShopEvents.h"
#include "core/events/TutorialEvents.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "online/backend/BackendLogin.h"
#include "shop/ShopGameMode.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/placement/PlacementPreview.h"

namespace mg {
namespace {

// What the step from level 0 asks for. A zero means that this currency is not needed.
struct BuildCost {
    BigNumberValue money;
    int fame = 0;
    int gems = 0;
};

// The one source of prices for the tests, the log and the charge, so that the player pays what was
// checked. A builder's gem price comes from the inventory instead of its shelf data.
BuildCost CostOf(const ShelfData& data) {
    const bool isBuilder = data.objectIndex == EPlacedObjectIndex::Builder;
    return {data.GetUpgradeMoneyCost(0), data.GetUpgradeFameCost(0),
            isBuilder ? InventoryBase::GetBuilderGemCost() : data.GetUpgradeGemCost(0)};
}

void LogCost(const BuildCost& cost, int requiredLevel) {
    Log::Message("cost {}", GameInstance::GetBigNumberValueStringLongNumber(cost.money));
    Log::Message("fame cost {}", cost.fame);
    Log::Message("gem cost {}", cost.gems);
    Log::Message("mainCounterLevelRequirement {}", requiredLevel);
    Log::Message("currentMainCounterLevel {}", InventoryBase::GetMainCounterLevel());
}

// Logs the reason and hands it back, so that a failed test can report and return in one statement.
template <class... Args>
EDenyActionIndex Deny(EDenyActionIndex reason, fmt::format_string<Args...> why, Args&&... args) {
    Log::Message(why, std::forward<Args>(args)...);
    return reason;
}

// The first test that fails decides.
EDenyActionIndex FindDenyReason(const ShelfData& data) {
    using enum EDenyActionIndex;
    const int requiredLevel = data.GetUpgradeMainCounterLevelRequirement(0);
    if (InventoryBase::GetMainCounterLevel() < requiredLevel) {
        return Deny(NotEnoughMainCounterLevel, "currentMainCounterLevel too low, require level {}", requiredLevel);
    }
    const int limit = InventoryBase::GetCreatedShelfCountLimit(data.objectIndex);
    const int created = InventoryBase::GetCreatedShelfCount(data.objectIndex);
    Log::Message("InventoryBase.GetCreatedShelfCount(m_ObjectIndex) : {}", created);
    // The limit is the highest count allowed, and the new object is not yet in it: with a limit of
    // 2, the third is refused.
    if (created >= limit) return Deny(MaxObjectCount, "Too many building, max is {}", limit);
    const BuildCost cost = CostOf(data);
    LogCost(cost, requiredLevel);
    // Having exactly the price is enough, here and in the fame and gem tests.
    if (!CPlayerData::m_CoinValue.IsMoreThanOrEqual(cost.money)) {
        return Deny(NotEnoughMoney, "Not enough money, need {}",
                    GameInstance::GetBigNumberValueStringLongNumber(cost.money));
    }
    if (CPlayerData::m_FamePoint < cost.fame) return Deny(NotEnoughFame, "Not enough fame, need {}", cost.fame);
    if (CPlayerData::m_GemAmount < cost.gems) return Deny(NotEnoughGem, "Not enough gem, need {}", cost.gems);
    // Has to stay the last test. OnPressConfirmCreateBuilding answers NotEnoughBuilder by opening
    // the gem screen, which makes sense only if level, limit and currencies have already passed.
    if (const int free = InventoryBase::GetAvailableBuilderCount(); data.requireBuilder && free <= 0) {
        return Deny(NotEnoughBuilder,
                    "Not enough builder, current InventoryBase.GetTotalBuilderCount {} "
                    "InventoryBase.GetAvailableBuilderCount() {}",
                    InventoryBase::GetTotalBuilderCount(), free);
    }
    return None;
}

// Reasons that are not about a currency pass through without an event.
void AnnounceShortage(EDenyActionIndex reason) {
    const auto announce = [](ECurrencyType currency) {
        CEventManager::QueueEvent(CEventPlayer_NotEnoughCurrency(Ordinal(currency)));
    };
    if (reason == EDenyActionIndex::NotEnoughMoney) announce(ECurrencyType::Gold);
    if (reason == EDenyActionIndex::NotEnoughFame) announce(ECurrencyType::FamePoint);
    if (reason == EDenyActionIndex::NotEnoughGem) announce(ECurrencyType::Gem);
}

// Takes coins and fame but no gems, which are settled through Server_ValidateGemPurchase and
// reported by ApplyPaidObject. Fame has no event of its own for spending here, so a cost of 5 is
// sent as an addition of -5.
void ChargeAndStartBuilding(PlacedObjectDisplay& object) {
    Log::Message("Start creating building");
    const BuildCost cost = CostOf(*object.GetShelfData());
    CEventManager::QueueEvent(CEventPlayer_ReduceCoin(cost.money, true));
    CEventManager::QueueEvent(CEventPlayer_AddFame(-cost.fame, true));
    object.StartShelfUpgrade();
}

void AnnouncePlaced(EPlacedObjectIndex kind) {
    using enum EPlacedObjectIndex;
    if (kind == SmallShelf || kind == SmallTable) {
        CEventManager::QueueEvent(CEventPlayer_TutorialGoNextCondition(ETutorialGoNextCondition::StartCreateShelf));
    } else if (kind == Builder) {
        CEventManager::QueueEvent(CEventPlayer_TutorialGoNextCondition(ETutorialGoNextCondition::StartCreateBuilder));
    }
    CEventManager::QueueEvent(CEventPlayer_OnPlacedNewShelf(kind));
}

}  // namespace

void PlaceObjectManager::OnPressConfirmCreateBuilding() {
    // While a gem purchase is pending, a second press would request the same object again.
    if (m_Mode != Mode::Create || m_IsWaitingGemCallback) return;
    CheckBuildingOverlap();
    // The order matters: EvaluateCreateNewObject is no mere test but builds or buys the object
    // when it can, so it must not run on a blocked place.
    if (!m_Preview->IsBlocked() && EvaluateCreateNewObject() == EDenyActionIndex::NotEnoughBuilder) {
        ShopGameMode::OpenInstantGemUpgradeScreenForced();
        m_IsWaitingGemInstantUpgrade = true;
    }
    SetDontAllowTap();
    SoundManager::GenericConfirm();
}

void PlaceObjectManager::OnCloseGemInstantUpgradeScreen(const CEventPlayer_OnCloseGemInstantUpgradeScreen&) {
    // The screen may also close when this manager did not ask for it, or without a builder having
    // become free; neither may build anything.
    if (!m_IsWaitingGemInstantUpgrade || InventoryBase::GetAvailableBuilderCount() <= 0) return;
    // Cleared before the retry, because that runs every test again and may set the flag anew.
    m_IsWaitingGemInstantUpgrade = false;
    OnPressConfirmCreateBuilding();
}

// Ends in one of three ways: a reason for refusal with nothing changed in the layout,
// WaitServerCallback while gems are being validated, or None once the object stands.
EDenyActionIndex PlaceObjectManager::EvaluateCreateNewObject() {
    const ShelfData& data = m_Preview->GetShelfData();
    // An object from storage has been paid for.
    if (InventoryBase::GetShelfLevel(data.objectIndex, false) == 0) {
        // All costs are tested before gems are requested, so a player short of coins or fame is
        // not sent to the gem purchase.
        if (const EDenyActionIndex reason = FindDenyReason(data); reason != EDenyActionIndex::None) {
            AnnounceShortage(reason);
            return reason;
        }
        if (const int gems = CostOf(data).gems; gems > 0) {
            // Set before the request goes out, so that an answer can't be overtaken by it and
            // leave the floor waiting.
            m_IsWaitingGemCallback = true;
            const PlacedObjectData& place = m_Preview->GetPlacedObjectData();
            // The four numbers describe the object completely, so it can be built without the
            // preview. ApplyPaidObject reads them by position: kind, orientation, x, y.
            const PaidEffect effect{std::string(kPaidObject),
                                    {place.m_ObjectIndex, place.m_OrientationIndex, place.m_CurrentCoordinateX,
                                     place.m_CurrentCoordinateY}};
            // The callback merely ends the wait, whatever the answer; the object itself is built
            // in ApplyPaidObject.
            BackendLogin::Server_ValidateGemPurchase(gems, effect,
                                                     {this, [this](const auto&) { m_IsWaitingGemCallback = false; }});
            return EDenyActionIndex::WaitServerCallback;
        }
    }
    CreateNewObject(m_Preview->GetPlacedObjectData());
    return EDenyActionIndex::None;
}

// The object is built where the player put it, also when the answer comes after a relaunch.
void PlaceObjectManager::ApplyPaidObject(const PaidOutcome& outcome, const std::vector<int>& args, bool mirrorsGems) {
    if (mirrorsGems) CEventManager::QueueEvent(CEventPlayer_AddGem(outcome.gems, true));
    Instance()->m_IsWaitingGemCallback = false;
    // Needs all four numbers in the order in which the purchase packed them; at() throws if one is
    // absent.
    Instance()->CreateNewObject({args.at(0), args.at(1), args.at(2), args.at(3)});
}

void PlaceObjectManager::CreateNewObject(const PlacedObjectData& place) {
    const auto kind = static_cast<EPlacedObjectIndex>(place.m_ObjectIndex);
    // The level decides what follows: 0 is a new object that must be paid for and built, while
    // anything higher comes from storage and stands at once.
    const int level = InventoryBase::GetShelfLevel(kind, true);
    CPlayerData::m_PlacedObjectDataList.push_back(place);
    // Spawned from the record just added to the player's data rather than from `place`, so the
    // record has to be there first.
    PlacedObjectDisplay& object = SpawnPlacedObject(CPlayerData::m_PlacedObjectDataList.back());
    InventoryBase::OnShelfPlaced(object.GetShelfIndex(), kind, level);
    object.UpdateLevelText(level);
    OnLayoutChanged();
    // Objects bought with gems come through here as well, so their coins and fame are taken only
    // now, after the purchase.
    if (level == 0) ChargeAndStartBuilding(object);

    ForceSelectPlacedObject(&object);
    ResumeCustomersUnlessDecorating();
    // Comes last, when the object is already listed, charged and selected, so listeners hear of a
    // finished placement.
    AnnouncePlaced(kind);
}

}  // namespace mg
