#pragma once

// A scene with the core managers alone, on a virtual clock and in a folder of its own. Everything above the core is
// played by a stand-in that notes what it is asked.

#include <gmock/gmock.h>

#include "core/CoreManagers.h"
#include "core/events/BackendEvents.h"
#include "core/events/CEventManager.h"
#include "core/flow/CGameManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/CSaveLoad.h"
#include "core/player/GameInstance.h"
#include "core/player/SaveFormat.h"
#include "core/ports/BackendSession.h"
#include "core/ports/CloudSave.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "support/TempFolder.h"

namespace mg {

struct FakeBackend : BackendSession, CloudSave {
    std::string GetPlayerBackendID() const override { return "me"; }
    void SetGameStartTimestamp() override { ++timestamps; }
    bool HasMeasuredTimeAway() const override { return hasMeasuredTimeAway; }
    void RestartGame() override { ++restarts; }
    void LoadAllCloudFiles() override {}
    void UploadFile(const std::string&) override {
        if (const auto bytes = CSaveLoad::GetLocalSaveFileAsByteArray()) uploads.push_back(DecodeSave(*bytes).value());
    }
    void ReleaseCloudFileLock() override {}
    void CloudLoadSuccess() override { isLoadComplete = true; }
    void SaveOtherGameData() override {}
    void SaveCloudData() override {}

    int timestamps = 0;
    int restarts = 0;
    bool isLoadComplete = false;
    bool hasMeasuredTimeAway = false;
    std::vector<CGameData> uploads;
};

class CoreGame : public testing::Test {
protected:
    CoreGame() {
        Time::SetUtcClock([this] { return m_Now; });
        Port<BackendSession>::Bind(m_Backend);
        Port<CloudSave>::Bind(m_Backend);
        Scene::Define("Start", AddCoreManagers);
    }
    ~CoreGame() override {
        Scene::Clear();
        Time::SetUtcClock({});
    }

    // Runs until the save has been read, which is before a scene change is allowed.
    void Boot() {
        Scene::LoadNow("Start");
        Run(0.3f);
    }
    // The same, and on to where saves are allowed.
    void BootAndSettle() {
        Boot();
        GameInstance::m_CanStartLoadingScreen = GameInstance::m_FinishedSavefileLoading = true;
        Run(0.5f);
    }

    void Run(float seconds) {
        constexpr float kFrame = 0.05f;
        for (int frames = RoundToInt(seconds / kFrame); frames > 0; --frames) {
            m_Now = AddSeconds(m_Now, kFrame);
            Time::BeginFrame(kFrame);
            Scene::Step();
        }
    }
    template <class Record>
    void Deliver(Record record) {
        CEventManager::QueueEvent(record);
        Run(0.05f);
    }

    // The fame tells one save from another.
    static CGameData SaveOf(std::string account, int index, int fame) {
        return {.m_SaveIndex = index,
                .m_LastLoginBackendID = std::move(account),
                .m_FamePoint = fame,
                .m_CoinValue = BigNumberValue{.value = 7}};
    }
    std::filesystem::path MainFile() const { return m_Folder / CSaveLoad::m_FileName; }
    std::filesystem::path BackupFile() const { return m_Folder / CSaveLoad::m_BackupFileName; }
    static void Write(const std::filesystem::path& file, std::string_view bytes) {
        ASSERT_TRUE(Files::Replace(file, bytes));
    }
    CGameData OnDisk() const { return DecodeSave(Files::Read(MainFile()).value()).value(); }

    TempFolder m_Folder;
    DataFolder m_Data{m_Folder.Path()};
    DateTime m_Now = *ParseIsoTime("2026-01-15T10:00:00Z");
    FakeBackend m_Backend;
};

}  // namespace mg
