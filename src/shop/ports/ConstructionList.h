#pragma once

// The list of the builds and upgrades under way.

namespace mg {

class ConstructionList {
public:
    virtual void OpenList() = 0;
    virtual void CloseList() = 0;

protected:
    ~ConstructionList() = default;
};

}  // namespace mg
