#pragma once

namespace mg {

// The shop camera, for labels that fade when it is far away.
class CameraZoom {
public:
    virtual float GetExtraZoomOutAmount() const = 0;

protected:
    ~CameraZoom() = default;
};

}  // namespace mg
