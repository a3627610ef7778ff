#pragma once

namespace mg {

// The shop floor, as far as a closing screen needs it.
class FloorTaps {
public:
    // Makes the floor ignore the pointer for a moment, so that a press on a button does not also tap what lies under
    // it.
    virtual void SetDontAllowTap() = 0;

protected:
    ~FloorTaps() = default;
};

}  // namespace mg
