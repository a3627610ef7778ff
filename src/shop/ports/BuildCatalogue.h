#pragma once

// The catalogue of objects to build.

#include "core/content/ShopEnums.h"

namespace mg {

class BuildCatalogue {
public:
    // Points at the row of `gotoObject`, unless that is None.
    virtual void OpenBuildObjectScreen(EPlacedObjectIndex gotoObject) = 0;

protected:
    ~BuildCatalogue() = default;
};

}  // namespace mg
