#pragma once

// Where a sprite's picture comes from. Sources keep no pixels: the atlas does, at the sizes in use.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/storage/Bitmap.h"

namespace mg {

class SpriteSource {
public:
    static std::unique_ptr<SpriteSource> ForName(std::string_view name);
    static std::unique_ptr<SpriteSource> ForPng(std::string bytes);
    // Bytes known to be a PNG picture of this size.
    static std::unique_ptr<SpriteSource> ForDecodedPng(std::string bytes, Int2 size);
    // A file known to hold a PNG picture of this size, read only when drawn.
    static std::unique_ptr<SpriteSource> ForDecodedPngFile(std::filesystem::path file, Int2 size);

    virtual ~SpriteSource() = default;
    virtual bool Exists() const = 0;
    // Zero when the picture cannot be read.
    virtual Vec2 Size() const = 0;
    // Whether it gains detail when made larger than its own size.
    virtual bool IsScalable() const { return true; }
    // The picture at about this size.
    virtual Bitmap Draw(Int2 size) const = 0;
};

}  // namespace mg
