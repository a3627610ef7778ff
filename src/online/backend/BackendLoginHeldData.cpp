// The values that only the server writes, read once at each login.

#include <limits>
#include <optional>

#include "core/events/AccountEvents.h"
#include "core/events/CEventManager.h"
#include "core/events/CurrencyEvents.h"
#include "core/flow/CGameManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/CSaveLoad.h"
#include "core/player/GameInstance.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/ui/UIText.h"
#include "online/backend/BackendLogin.h"
#include "online/backend/BackendSaveData.h"
#include "online/backend/SupportCommand.h"
#include "online/client/AnswerText.h"
#include "online/client/Call.h"
#include "online/services/OstrelAnalytic.h"
#include "wire/Functions.h"

namespace mg {
namespace {

using Destination = std::variant<int*, bool*, std::vector<int>*, std::vector<float>*, std::nullptr_t>;

// In the order in which they are asked for. The last three are acted on, not stored.
const std::pair<std::string, Destination> kHeldValues[] = {
    {"CoinAmount", &CPlayerData::m_CoinAmount},
    {"GemAmount", &CPlayerData::m_GemAmount},
    {"TotalGemAmount", &CPlayerData::m_TotalGemAdd},
    {"TotalCoinAmount", &CPlayerData::m_TotalCoinAmount},
    {"MegaBlastCount", &CPlayerData::m_MegaBlastCount},
    {"MICurrentCount", &CPlayerData::m_ServerMICurrentCountList},
    {"MITotalCount", &CPlayerData::m_ServerMITotalCountList},
    {"MIBoostTime", &CPlayerData::m_ServerMIBoostTimeList},
    {"HasRatedGame", &CPlayerData::m_HasRatedGame},
    {"ClaimedEarlySupporterReward", &CPlayerData::m_ClaimedEarlySupporterReward},
    {"CanClaimDailyReward", &BackendLogin::m_CanClaimDailyReward},
    {"DailyLoginCount", &CPlayerData::m_DailyLoginCount},
    {"DailyLoginCountLast", &CPlayerData::m_LastDailyLoginCount},
    {"DailyLoginCountAverage", &CPlayerData::m_AverageDailyLoginCount},
    {"LeaderboardVersion", &CPlayerData::m_LeaderboardVersion},
    {"LeaderboardLastMonthRanking", &CPlayerData::m_LeaderboardLastMonthRanking},
    {"LeaderboardLastMonthRankingDebug", &CPlayerData::m_LeaderboardLastMonthRankingDebug},
    {"IsDeletingAccount", &CPlayerData::m_IsDeletingAccount},
    {"CustomGemAdd", nullptr},
    {"CustomCall", nullptr},
    {"CustomMessage", nullptr},
};

void Store(const std::string&, std::nullptr_t) {}
void Store(const std::string& text, int* value) { *value = ReadInt(text); }
void Store(const std::string& text, float* value) { *value = ReadFloat(text); }
void Store(const std::string& text, bool* value) { *value = ReadInt(text) == 1; }

// "3_0_12_": every entry ends with the separator.
template <class Number>
void Store(const std::string& text, std::vector<Number>* list) {
    const auto parts = Split(text, '_');
    if (parts.size() < 2) return;
    list->resize(parts.size() - 1);
    for (std::size_t i = 0; i < list->size(); ++i) Store(parts[i], &(*list)[i]);
}

constexpr float kSaveAfterSupportCommand = 0.5f;

std::pair<int, int> VersionOfLocalSave() {
    return {CSaveLoad::m_SavedGame.m_SaveCycle, CSaveLoad::m_SavedGame.m_SaveIndex};
}

// The support command last carried out, with the version of the save before it, so that a run that ends between the
// save that holds it and the server's clearing does not have the next one carry it out again.
constexpr std::string_view kAppliedCommandFileName = "applied-support-command.json";

std::filesystem::path AppliedCommandFile() { return Paths::Data() / kAppliedCommandFileName; }

void NoteAppliedCommand(const std::string& command, std::pair<int, int> saveBefore) {
    if (Paths::Data().empty()) return;
    const nlohmann::json note{{"account", BackendLogin::m_PlayerBackendID},
                              {"command", command},
                              {"saveCycle", saveBefore.first},
                              {"saveIndex", saveBefore.second}};
    if (!Files::Replace(AppliedCommandFile(), note.dump())) Log::Warning("The support command could not be noted");
}

// The version of the save before the command, when this account's command was carried out by an earlier run.
std::optional<std::pair<int, int>> SaveBeforeNotedCommand(const std::string& command) {
    if (Paths::Data().empty()) return {};
    const auto note = nlohmann::json::parse(Files::Read(AppliedCommandFile()).value_or(""), nullptr, false);
    if (!note.is_object() || note.value("account", "") != BackendLogin::m_PlayerBackendID ||
        note.value("command", "") != command) {
        return {};
    }
    return std::pair{note.value("saveCycle", std::numeric_limits<int>::max()),
                     note.value("saveIndex", std::numeric_limits<int>::max())};
}

void ForgetAppliedCommand() {
    if (!Paths::Data().empty()) Files::Remove(AppliedCommandFile());
}

void GrantSupportGems(int gems) {
    if (gems <= 0) return;
    GameInstance::m_StopCoinGemTextLerp = true;
    CEventManager::QueueEvent(CEventPlayer_OpenGetGemScreen(gems, false));
    CEventManager::QueueEvent(CEventPlayer_AddGem(gems, false));
    BackendLogin::ResetCustomGemAdd();
}

}  // namespace

void BackendLogin::GetUserReadOnlyData(const std::string& backendID) {
    if (!PlayerLoginIsValid()) return;
    wire::GetReadOnlyData request{backendID};
    for (const auto& [key, destination] : kHeldValues) request.keys.push_back(key);
    m_HeldDataRetry.Sent();
    Call(request, ApplyReadOnlyData, [](const wire::Error& error) {
        m_HeldDataRetry.Failed();
        BackendClient::LogError(error);
        if (UIText* label = Instance()->m_Text) label->SetText(error.Report());
    });
}

void BackendLogin::ApplyReadOnlyData(const wire::PlayerData& held) {
    m_HeldDataRetry.Succeeded();
    const auto& data = held.data;
    for (const auto& [key, destination] : kHeldValues) {
        const auto found = data.find(key);
        if (found != data.end()) std::visit([&](auto value) { Store(found->second, value); }, destination);
    }
    if (data.contains("GemAmount")) {
        // The balance is shown as it is kept, whatever the server holds.
        CPlayerData::m_GemAmount = Clamp(CPlayerData::m_GemAmount, 0, CPlayerData::kMaxGems);
        CEventManager::QueueEvent(CEventPlayer_SetGem(CPlayerData::m_GemAmount));
        CallJournal::OnServerBalanceRead();
    }
    // Coming back withdraws a pending deletion.
    if (CPlayerData::m_IsDeletingAccount) Server_MarkDeletion(true);
    if (data.contains("CustomGemAdd")) GrantSupportGems(ReadInt(data.at("CustomGemAdd")));
    if (data.contains("CustomCall")) {
        HoldSupportCommand(data.at("CustomCall"));
    } else {
        // The server has cleared the command, though its answer may not have come.
        ForgetAppliedCommand();
    }
    OnFinishGetUserReadOnlyData();
}

// The orders about the cloud copy steer the comparison and are carried out at once. Any other command changes the
// shop, so it waits for the comparison to have chosen the state that it is to change.
void BackendLogin::HoldSupportCommand(const std::string& command) {
    if (command == "ForceCloudLoad" || command == "ForceOverwriteLocalSave") {
        RunSupportCommand(command);
        return SetCustomCall();
    }
    // Read again, after a restart, before the server has heard that it was carried out.
    if (m_AppliedSupportCommand == command) return;
    m_HeldSupportCommand = command;
}

void BackendLogin::ApplyHeldSupportCommand() {
    if (!m_HeldSupportCommand) return;
    const std::string command = *std::exchange(m_HeldSupportCommand, std::nullopt);
    m_AppliedSupportCommand = command;
    // A save later than the one before the command holds what it did; the server is only to clear it.
    if (const auto saveBefore = SaveBeforeNotedCommand(command); saveBefore && VersionOfLocalSave() > *saveBefore) {
        m_SaveBeforeSupportCommand = *saveBefore;
        return;
    }
    m_SaveBeforeSupportCommand = VersionOfLocalSave();
    NoteAppliedCommand(command, m_SaveBeforeSupportCommand);
    RunSupportCommand(command);
    // The command's records go round first.
    Instance()->After(kSaveAfterSupportCommand, [] { CGameManager::Instance()->SaveGameData(true); });
}

// Until a save holds what the command did, the server keeps it, so that a session that ends first gets it again.
void BackendLogin::ClearSupportCommandOnceSaved() {
    if (!m_AppliedSupportCommand || m_IsClearingSupportCommand || !PlayerLoginIsValid()) return;
    if (VersionOfLocalSave() == m_SaveBeforeSupportCommand) return;
    m_IsClearingSupportCommand = true;
    Call(
        wire::SetCustomCall{},
        [](const wire::FunctionResult&) {
            m_IsClearingSupportCommand = false;
            m_AppliedSupportCommand.reset();
            ForgetAppliedCommand();
        },
        [](const wire::Error& error) {
            m_IsClearingSupportCommand = false;
            // Tried again after the next save.
            m_SaveBeforeSupportCommand = VersionOfLocalSave();
            BackendClient::LogError(error);
        });
}

void BackendLogin::OnFinishGetUserReadOnlyData() {
    m_FinishGetUserReadOnlyData = true;
    if (BackendSaveData::m_CloudLoadDataComplete) OnLoadCloudDataComplete();
}

// Runs when the cloud step completes, and again if the server-held data, with its commands, comes after it.
void BackendLogin::OnLoadCloudDataComplete() {
    const bool dropsLocalRecord = std::exchange(m_ForceCloudLoad, false);
    // Without a cloud copy there is nothing to put in the local save's place.
    if (m_CloudCopy == CloudCopy::Absent) {
        CGameManager::m_ForceOverwriteLocalSave = false;
    } else if (dropsLocalRecord || CGameManager::m_ForceOverwriteLocalSave) {
        if (dropsLocalRecord) CSaveLoad::m_SavedGame = {};
        return CGameManager::LoadGameFromCloud();
    }
    if (m_FinishGetUserReadOnlyData) CheckGlobalLeaderboardVersion();
}

void BackendLogin::ResetCustomGemAdd() {
    if (!PlayerLoginIsValid()) return;
    Call(wire::SetCustomGemAdd{m_PlayerBackendID, "0"}, [](const wire::FunctionResult& result) {
        for (const std::string& line : result.logs) OstrelAnalytic::DebugPrint(line);
    });
}

void BackendLogin::SetCustomCall() {
    if (PlayerLoginIsValid()) Call(wire::SetCustomCall{});
}

void BackendLogin::GetUserReadOnlyDataSpecific(const std::string& backendID, const std::string& dataName) {
    if (!PlayerLoginIsValid()) return;
    const auto report = [backendID, dataName](const wire::PlayerData& held) {
        const bool found = held.data.contains(dataName);
        const std::string text = found ? held.data.at(dataName) : "";
        CEventManager::QueueEvent(
            CBackendEvent_GetUserReadOnlyDataSpecificCallback(found, backendID, dataName, text, ReadInt(text)));
    };
    Call(wire::GetReadOnlyData{backendID, {dataName}}, report, [report](const wire::Error&) { report({}); });
}

void BackendLogin::GetOtherUserReadOnlyData(const std::string& backendID, std::vector<std::string> keys, Node* caller) {
    Log::Message("Reading the data of player {}", backendID);
    if (!PlayerLoginIsValid()) return;
    Call(wire::GetReadOnlyData{backendID, std::move(keys)},
         [backendID, caller = Handle<Node>(caller)](const wire::PlayerData& held) {
             CEventManager::QueueEvent(CBackendEvent_GetOtherUserReadOnlyDataCallback(true, backendID, held, caller));
         });
}

}  // namespace mg
