#pragma once

// Pictures for the interface. A sprite is only a name until it is drawn or measured, so asking for one is cheap, and
// the pointer stays good for the life of the process. The name says where the picture comes from:
//
//     "icons/coin"     content/sprites/icons/coin.svg
//     "model/<name>"   an icon rendered from that model
//     "art/<key>"      art/<key>.png, beside the content folder

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace mg {

struct Bitmap;
class SpriteSource;

class Sprite {
public:
    Sprite(std::string name, std::unique_ptr<SpriteSource> source);
    ~Sprite();

    const std::string& Name() const { return m_Name; }
    bool Exists() const;
    // The picture's own size in pixels. Zero when it is missing, which logs one error.
    Vec2 Size() const;
    // Whether it gains detail when made larger than that.
    bool IsScalable() const;
    // The picture, made afresh at this size.
    Bitmap Rasterize(Int2 size) const;

private:
    std::string m_Name;
    std::unique_ptr<SpriteSource> m_Source;
    mutable std::optional<Vec2> m_Size;
};

namespace Sprites {

// Null only for the empty name.
const Sprite* Get(std::string_view name);
bool Exists(std::string_view name);
// Makes a sprite from the bytes of a PNG file; Get then finds it by this name. Null when the bytes are no picture.
const Sprite* FromPng(std::string_view name, std::string bytes);
// The same for bytes that were decoded already, off the frame, to this size: nothing is decoded until it is drawn.
const Sprite* FromDecodedPng(std::string_view name, std::string bytes, Int2 size);
// The same for a file that holds such bytes, which is read only when the sprite is drawn.
const Sprite* FromDecodedPngFile(std::string_view name, std::filesystem::path file, Int2 size);

}  // namespace Sprites
}  // namespace mg
