#include "screens/upgrade/GemFinish.h"

#include "core/events/CEventManager.h"
#include "core/events/CurrencyEvents.h"
#include "core/flow/CGameManager.h"
#include "core/player/CPlayerData.h"
#include "online/backend/BackendLogin.h"

namespace mg {
namespace {

constexpr int kDearestFreeTutorialFinish = 4;

}  // namespace

int GemFinishPrice(int gems) {
    return !CPlayerData::m_HasFinishedTutorial && gems <= kDearestFreeTutorialFinish ? 0 : gems;
}

void SpendGems(const Component& owner, int gems, PaidEffect effect, std::function<void()> onPaid) {
    auto onAnswer = [onPaid = std::move(onPaid)](const CBackendEvent_ValidateGemPurchaseCallback& answer) {
        if (!answer.m_IsSuccess || !answer.m_PurchaseSuccess) return;
        Log::Message("Finished for {} gems", answer.m_Cost);
        onPaid();
    };
    // The job may have begun since the last save. Should the game end once the server has taken the gems and before
    // the next save, the relaunch must still find the job, or it has nothing to finish.
    if (!CGameManager::SaveLocalFileNow()) Log::Warning("The job to finish for {} gems could not be saved first", gems);
    BackendLogin::Server_ValidateGemPurchase(gems, std::move(effect), {&owner, std::move(onAnswer)});
}

}  // namespace mg
