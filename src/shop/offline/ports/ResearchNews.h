#pragma once

// What the time-away report asks about the item research. The research list plays this role.

namespace mg {

class ResearchNews {
public:
    virtual bool IsItemUpgradedDuringOffline() const = 0;
    // Forgets it, once it has been reported.
    virtual void ResetUpgradedState() = 0;

protected:
    ~ResearchNews() = default;
};

}  // namespace mg
