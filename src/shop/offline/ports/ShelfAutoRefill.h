#pragma once

// The automatic refill, which time away runs too. The refill screen plays this role.

namespace mg {

class ShelfAutoRefill {
public:
    // Refills the next shelf in turn from storage.
    virtual void RunShelfAutoRefill() = 0;

protected:
    ~ShelfAutoRefill() = default;
};

}  // namespace mg
