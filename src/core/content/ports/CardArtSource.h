#pragma once

// Where the card pictures that are not built in come from. The art cache plays this role.

#include <string>

namespace mg {

class Sprite;

class CardArtSource {
public:
    virtual ~CardArtSource() = default;

    // Null when the picture is neither in memory nor on disk; its download has then begun.
    virtual const Sprite* GetImage(const std::string& key) = 0;
};

}  // namespace mg
