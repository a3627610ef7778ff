/*
 * Turns an operator's text into changes to the player's state. Fixed commands set flags directly,
 * while the rest are split at underscores and matched by name and number of parts. Coins, packs
 * and cards are checked first, because their numbers come straight from the text. Coins, fame,
 * packs and messages then leave as queued events, whereas cards go into the player data at once.
 */
#include "online/backend/SupportCommand.h"

#include <algorithm>

#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/events/ShopEvents.h"
#include "core/flow/CGameManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "online/backend/BackendLogin.h"
#include "online/client/AnswerText.h"

namespace mg {
namespace {

constexpr int kSkippedTutorialIndex = 5;
constexpr int kLargestGrant = 9'999;

// Zero is refused too, so an amount that is no number, which reads as 0, grants nothing.
bool IsGrantable(int amount) { return amount > 0 && amount <= kLargestGrant; }

void AddCoin(int mantissa, int notation) {
    // The cast accepts whatever number was sent, so IsMember has to turn away a notation that the
    // enum does not have.
    const auto step = static_cast<ENumberNotation>(notation);
    if (mantissa < 0 || !IsMember(step)) return;
    CEventManager::QueueEvent(CEventPlayer_AddCoin(BigNumberValue(step, static_cast<float>(mantissa)), false));
}

void AddCardPack(int amount, int packType, bool isFoil) {
    const auto packTypes = std::ssize(CPlayerData::m_CollectionCardPackCountList);
    // The pack type is an index into the count list as well as an enum value, so it must pass both
    // tests.
    if (!IsGrantable(amount) || packType < 0 || packType >= packTypes) return;
    if (!IsMember(static_cast<ECollectionPackType>(packType))) return;
    CEventManager::QueueEvent(
        CEventPlayer_CustomCallAddCardPack(packType, amount > 1, amount, isFoil, kCardPackGrantCode));
}

void AddCard(int amount, const CardData& card) {
    const auto& listed = InventoryBase::GetShownMonsterList(card.expansionType);
    const bool hasBorder = card.borderType >= ECardBorderType::Base && card.borderType <= ECardBorderType::FullArt;
    // The monster number was cast unchecked; requiring it to be in the expansion's shown list is
    // what rejects an unknown one.
    if (IsGrantable(amount) && hasBorder && std::ranges::count(listed, card.monsterType)) {
        CPlayerData::AddCard(card, amount);
    }
}

void RunWithParts(const std::vector<std::string>& parts) {
    // `count` is the number of arguments after the name. "AddFame_250" gives two parts, and 2 > 1
    // passes; "AddFame" alone gives one and is ignored. This test must come before `number`, which
    // indexes the parts without a check.
    const auto is = [&parts](std::string_view name, std::size_t count) {
        return parts[0] == name && parts.size() > count;
    };
    const auto number = [&parts](int index) { return ReadInt(parts[index]); };

    if (is("AddCoin", 2)) AddCoin(number(1), number(2));
    if (is("AddFame", 1)) CEventManager::QueueEvent(CEventPlayer_AddFame(number(1), false));
    if (is("AddCardPack", 3)) AddCardPack(number(1), number(2), number(3) > 0);
    if (is("AddCard", 5)) {
        AddCard(number(1), {ECardExpansionType::Quellith, static_cast<EMonsterType>(number(2)),
                            static_cast<ECardBorderType>(number(3)), number(4) == 1, number(5) == 1});
    }
    if (is("Message", 1)) CEventManager::QueueEvent(CBackendEvent_SendCustomMessage(parts[1]));
}

}  // namespace

void RunSupportCommand(const std::string& command) {
    if (command == "NewsletterReward") {
        // The exchange marks the reward as claimed and returns the earlier state, so a repeated
        // command does nothing more.
        if (!std::exchange(CPlayerData::m_ClaimedNewsletterGemReward, true)) GameInstance::m_StopCoinGemTextLerp = true;
    } else if (command == "SkipTutorial") {
        CPlayerData::m_HasFinishedTutorial = true;
        CPlayerData::m_TutorialIndex = kSkippedTutorialIndex;
    } else if (command == "ForceCloudLoad") {
        BackendLogin::m_ForceCloudLoad = true;
    } else if (command == "ForceOverwriteLocalSave") {
        CGameManager::m_ForceOverwriteLocalSave = true;
    } else if (command == "ForceRemoveAllShelf") {
        GameInstance::m_ForceRemoveAllPlacedShelf = true;
    } else {
        RunWithParts(Split(command, '_'));
    }
}

}  // namespace mg
