#pragma once

// How content names a picture or a model. The asset is only made when it is asked for, so the tables load without any
// art. Both convert to the pointer that the engine takes, which is null for an empty name.

#include <string>

namespace mg {

struct Model;
class Sprite;

struct SpriteRef {
    std::string name;

    const Sprite* Get() const;
    operator const Sprite*() const { return Get(); }
};

struct ModelRef {
    std::string name;

    const Model* Get() const;
    operator const Model*() const { return Get(); }
    const Model* operator->() const { return Get(); }
};

}  // namespace mg
