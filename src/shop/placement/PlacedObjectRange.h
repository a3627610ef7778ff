#pragma once

namespace mg {

// How far a footprint reaches from its origin cell towards +x, -x, +y and -y. Each count includes the origin.
struct PlacedObjectRange {
    int m_RangeXX = 0;
    int m_RangeXXN = 0;
    int m_RangeYY = 0;
    int m_RangeYYN = 0;

    bool operator==(const PlacedObjectRange&) const = default;
};

}  // namespace mg
