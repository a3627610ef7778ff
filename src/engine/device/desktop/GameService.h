#pragma once

// The desktop's game service: one player, identified by a secret in the data folder, and that player's achievements.
// Copying the secret to another installation takes the account along.

#include <map>
#include <string>
#include <vector>

#include "engine/device/DeviceTypes.h"
#include "engine/device/desktop/StateFile.h"

namespace mg {

class GameService {
public:
    GameService();

    DeviceError SignIn();
    void SignOut() { m_Secret.clear(); }
    bool IsSignedIn() const { return !m_Secret.empty(); }
    // Why an operation that needs a player cannot be done.
    DeviceError SignInError() const;
    std::string PlayerId() const;
    DeviceResult<ServerCredentials> Credentials() const;

    void Define(std::vector<AchievementDescription> descriptions) { m_Descriptions = std::move(descriptions); }
    DeviceError Report(const std::string& id, double percentage);
    DeviceResult<std::vector<Achievement>> Achievements() const;
    DeviceResult<std::vector<AchievementDescription>> Descriptions() const;
    std::vector<AchievementRow> Rows() const;

private:
    double ProgressOf(const std::string& id) const;

    std::string m_Secret;
    std::vector<AchievementDescription> m_Descriptions;
    std::map<std::string, double> m_Progress;
    StateFile m_ProgressFile{"achievements.json"};
};

}  // namespace mg
