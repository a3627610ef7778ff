/*
 * Turns a sprite's name or PNG data into something that can report its size and draw itself. The
 * factories at the end choose the class and check nothing; failures show later, as an empty
 * picture of size zero. Unless the size was handed in or is fixed, asking for it costs a full
 * draw, and nothing is remembered between calls.
 */
#include "engine/render/sprites/SpriteSource.h"

#include <SDL_image.h>

#include <filesystem>
#include <functional>

#include "engine/render/Model.h"
#include "engine/render/sprites/ModelIcon.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"

namespace mg {
namespace {

constexpr std::string_view kModelPrefix = "model/";
constexpr std::string_view kArtPrefix = "art/";
constexpr float kModelIconSide = 256;

Vec2 SizeOf(const Bitmap& bitmap) { return {bitmap.width, bitmap.height}; }

class SvgFile : public SpriteSource {
public:
    explicit SvgFile(std::filesystem::path file) : m_File(std::move(file)) {}

    bool Exists() const override { return Files::Exists(m_File); }
    // A requested size of zero makes SDL_image use the drawing's own size.
    Vec2 Size() const override { return SizeOf(Draw(Int2(0))); }

    Bitmap Draw(Int2 size) const override {
        const auto text = Files::Read(m_File);
        if (!text || text->empty()) return {};
        // The stream reads straight from `text` without copying it, so `text` must outlive it.
        // Being declared first, it is destroyed last.
        const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
            SDL_RWFromConstMem(text->data(), static_cast<int>(text->size())), SDL_RWclose);
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y), SDL_FreeSurface);
        if (!surface) return {};
        Bitmap bitmap(surface->w, surface->h);
        // Converts from whatever format the surface has to bytes in the order R, G, B, A. The two
        // pitches are passed separately because surface rows may be padded.
        SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * Bitmap::kChannels);
        return bitmap;
    }

private:
    std::filesystem::path m_File;
};

// Pixels gain nothing from enlargement, so these sources ignore the size asked of Draw and return
// the picture as stored. Callers must do any resizing themselves.
class PngSource : public SpriteSource {
public:
    Vec2 Size() const override { return SizeOf(Draw(Int2(0))); }
    bool IsScalable() const override { return false; }
};

class PngFile : public PngSource {
public:
    explicit PngFile(std::filesystem::path file) : m_File(std::move(file)) {}

    bool Exists() const override { return Files::Exists(m_File); }
    Bitmap Draw(Int2) const override { return Bitmap::LoadPng(m_File).value_or(Bitmap()); }

private:
    std::filesystem::path m_File;
};

// Reports the size it was given without opening the file, and does not compare it with what Draw
// later reads.
class DecodedPngFile : public PngFile {
public:
    DecodedPngFile(std::filesystem::path file, Int2 size) : PngFile(std::move(file)), m_Size(size) {}

    Vec2 Size() const override { return m_Size; }

private:
    Vec2 m_Size;
};

class PngBytes : public PngSource {
public:
    explicit PngBytes(std::string bytes) : m_Bytes(std::move(bytes)) {}

    // The bytes are at hand even if they cannot be decoded; in that case Size is zero.
    bool Exists() const override { return true; }
    Bitmap Draw(Int2) const override { return Bitmap::DecodePng(m_Bytes).value_or(Bitmap()); }

private:
    std::string m_Bytes;
};

// Measured when it was decoded, so that asking its size decodes nothing.
class DecodedPngBytes : public PngBytes {
public:
    DecodedPngBytes(std::string bytes, Int2 size) : PngBytes(std::move(bytes)), m_Size(size) {}

    Vec2 Size() const override { return m_Size; }

private:
    Vec2 m_Size;
};

// Reports a nominal square of 256 but stays scalable, since the model is drawn afresh at each
// size. The icon is square, so Draw takes the longer side.
class ModelSource : public SpriteSource {
public:
    explicit ModelSource(std::string_view model) : m_Model(model) {}

    bool Exists() const override { return Models::Exists(m_Model); }
    Vec2 Size() const override { return Vec2(Exists() ? kModelIconSide : 0); }
    Bitmap Draw(Int2 size) const override {
        // A model that looks poor from the usual side has a recipe posed for its icon.
        const std::string posed = "icons/" + m_Model;
        return DrawModelIcon(*Models::Get(Models::Exists(posed) ? posed : m_Model), std::max(size.x, size.y));
    }

private:
    std::string m_Model;
};

}  // namespace

// The prefix picks the kind and is cut off: "model/chair" is the model "chair", "art/chair" is
// chair.png in the art folder, and plain "chair" is chair.svg among the sprites. Existence is not
// checked here.
std::unique_ptr<SpriteSource> SpriteSource::ForName(std::string_view name) {
    if (name.starts_with(kModelPrefix)) return std::make_unique<ModelSource>(name.substr(kModelPrefix.size()));
    if (name.starts_with(kArtPrefix)) {
        return std::make_unique<PngFile>(Paths::Art() / (std::string(name.substr(kArtPrefix.size())) + ".png"));
    }
    return std::make_unique<SvgFile>(Paths::Content() / "sprites" / (std::string(name) + ".svg"));
}

std::unique_ptr<SpriteSource> SpriteSource::ForPng(std::string bytes) {
    return std::make_unique<PngBytes>(std::move(bytes));
}

std::unique_ptr<SpriteSource> SpriteSource::ForDecodedPng(std::string bytes, Int2 size) {
    return std::make_unique<DecodedPngBytes>(std::move(bytes), size);
}

std::unique_ptr<SpriteSource> SpriteSource::ForDecodedPngFile(std::filesystem::path file, Int2 size) {
    return std::make_unique<DecodedPngFile>(std::move(file), size);
}

}  // namespace mg
