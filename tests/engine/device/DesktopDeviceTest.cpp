/*
 * Runs the desktop device on a temporary folder, with the UTC clock replaced by a time that the
 * tests move by hand. Launch acts as a new start of the program: the device is made afresh while
 * the files of earlier launches stay, so what a later launch still knows must have been stored.
 * Answers come through callbacks during Poll, which the helpers call once after asking.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/device/DesktopDevice.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "support/TempFolder.h"

namespace mg {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class DesktopDeviceTest : public testing::Test {
protected:
    DesktopDeviceTest() {
        Time::SetUtcClock([this] { return m_Now; });
        Launch();
    }
    // The clock reads m_Now through this fixture, so it has to be taken back before the fixture is
    // gone.
    ~DesktopDeviceTest() override { Time::SetUtcClock({}); }

    void Launch(DesktopOptions options = {}, const std::string& installation = "one") {
        // MakeDesktopDevice is given no folder, so the one of this installation has to be in place
        // before it runs.
        m_Data.emplace(m_Folder / installation);
        m_Device = MakeDesktopDevice(options);
    }

    void SignIn() {
        m_Device->SignIn();
        m_Device->Poll();
    }

    template <class T>
    DeviceResult<T> Ask(void (Device::*operation)(Device::OnResult<T>)) {
        std::optional<DeviceResult<T>> answer;
        (*m_Device.*operation)([&](const DeviceResult<T>& result) { answer = result; });
        // An answer must wait for Poll and not come from inside the call. If Poll brings none
        // either, value() throws and the test fails.
        EXPECT_FALSE(answer);
        m_Device->Poll();
        return answer.value();
    }

    DeviceError Report(const std::string& id, double percentage) {
        // Starts out as an error, so a callback that does not come counts as a failed report.
        DeviceError answer = "no answer";
        m_Device->ReportAchievement(id, percentage, [&](const DeviceError& error) { answer = error; });
        m_Device->Poll();
        return answer;
    }

    TempFolder m_Folder;
    DateTime m_Now = *ParseIsoTime("2026-01-15T10:00:00Z");
    std::optional<DataFolder> m_Data;
    // Declared last and so destroyed first, while the data folder and the temporary folder still
    // exist.
    std::unique_ptr<Device> m_Device;
};

TEST_F(DesktopDeviceTest, IdentitiesLastAndDifferBetweenInstallations) {
    const auto identities = [this](const std::string& installation) {
        Launch({}, installation);
        EXPECT_TRUE(Ask(&Device::LoadServerCredentials).error);
        SignIn();
        const ServerCredentials credentials = Ask(&Device::LoadServerCredentials).value;
        return std::vector{m_Device->UniqueIdentifier(), m_Device->LocalPlayerId(), credentials.serverAuthCode,
                           credentials.signature};
    };
    const auto first = identities("one");
    EXPECT_EQ(identities("one"), first);
    // Pointwise compares place by place: each of the four values has to differ, not just the lists
    // as a whole.
    EXPECT_THAT(identities("two"), testing::Pointwise(testing::Ne(), first));
}

TEST_F(DesktopDeviceTest, ADamagedSecretFailsTheSignInAndIsNotReplaced) {
    const fs::path file = m_Folder / "one/device/game-service.secret";
    ASSERT_TRUE(Files::Replace(file, "abc"));
    DeviceError heard;
    m_Device->SetAuthListener([&](AuthStatus, const DeviceError& error) { heard = error; });
    SignIn();
    EXPECT_TRUE(heard);
    EXPECT_FALSE(m_Device->IsSignedIn());
    EXPECT_EQ(Files::Read(file), "abc");
}

TEST_F(DesktopDeviceTest, AchievementsOnlyRiseAndAreConfirmedOnceStored) {
    EXPECT_TRUE(Report("A", 100));
    SignIn();
    EXPECT_FALSE(Report("A", 250));
    // A lower value is accepted without an error but changes nothing. The 250 before it counts as
    // 100, which is what the next launch shows.
    EXPECT_FALSE(Report("A", 10));
    {
        // Makes each file operation it is asked about fail until the block ends, so B is refused
        // and must still be at 0 after the relaunch.
        const Files::FaultInjection fullDisk([](auto, const fs::path&) { return true; });
        EXPECT_TRUE(Report("B", 100));
    }

    Launch();
    SignIn();
    std::vector<double> shown;
    m_Device->DefineAchievements({{"B"}, {"A"}});
    m_Device->SetAchievementsView([&](const std::vector<AchievementRow>& rows) {
        for (const auto& row : rows) shown.push_back(row.progress.percentage);
    });
    m_Device->ShowAchievements({});
    m_Device->Poll();
    EXPECT_THAT(shown, ElementsAre(0, 100));
}

TEST_F(DesktopDeviceTest, NotificationsOutlastTheRunAndAreReplacedById) {
    m_Device->ScheduleNotification({"van", "old", "", 10}, {});
    m_Device->ScheduleNotification({"shelf", "cancelled", "", 10}, {});
    Launch();
    m_Device->ScheduleNotification({"van", "new", "", 60}, {});
    m_Device->CancelNotification("shelf");
    Launch();

    // Counted from the same moment, the old notice would be due after 10 seconds and the new one
    // after 60. Silence at 59 shows that the old one is gone.
    m_Now += std::chrono::seconds(59);
    m_Device->Poll();
    EXPECT_THAT(Ask(&Device::GetDeliveredNotifications).value, IsEmpty());
    m_Now += std::chrono::seconds(1);
    m_Device->Poll();
    EXPECT_THAT(Ask(&Device::GetDeliveredNotifications).value, ElementsAre(Field(&Notification::title, "new")));
    EXPECT_THAT(Ask(&Device::GetScheduledNotifications).value, IsEmpty());
}

TEST_F(DesktopDeviceTest, LinksAndNotificationsReachTheDesktopVerbatimAndOnlyWithAWindow) {
    for (const char* program : {"xdg-open", "notify-send"}) {
        ASSERT_TRUE(Files::Replace(m_Folder / program, "#!/bin/sh\nprintf '[%s]' \"$@\" >> \"$0.heard\"\n"));
        fs::permissions(m_Folder / program, fs::perms::owner_all);
    }
    setenv("PATH", m_Folder.Path().c_str(), 1);

    for (const bool hasWindow : {false, true}) {
        Launch({.hasWindow = hasWindow});
        m_Device->OpenUrl("https://example.com/?a=$(id); b");
        m_Device->OpenUrl("file:///etc/passwd");
        m_Device->RequestNotificationPermission({}, {});
        m_Device->ScheduleNotification({"van", "-Van", "is back", 5}, {});
        m_Now += std::chrono::seconds(5);
        m_Device->Poll();
    }
    while (wait(nullptr) > 0) continue;

    EXPECT_EQ(Files::Read(m_Folder / "xdg-open.heard"), "[https://example.com/?a=$(id); b]");
    // The two dashes end the options, so a title that starts with a dash is taken as text. One
    // entry in each file also shows that the round without a window started nothing.
    EXPECT_EQ(Files::Read(m_Folder / "notify-send.heard"), "[--app-name=Marrowgate][--][-Van][is back]");
}

}  // namespace
}  // namespace mg
