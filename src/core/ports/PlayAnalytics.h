#pragma once

// The analytics hooks that hear of the player's earnings and of the end of a session.

#include <string>

#include "core/money/BigNumberValue.h"

namespace mg {

class PlayAnalytics {
public:
    virtual void AddGold(BigNumberValue amount) = 0;
    virtual void AddGem(int amount) = 0;
    virtual void AddFame(int amount) = 0;
    virtual void FirstSessionPlaytimeTillQuit() = 0;
    virtual void DebugLog(const std::string& log) = 0;

protected:
    ~PlayAnalytics() = default;
};

}  // namespace mg
