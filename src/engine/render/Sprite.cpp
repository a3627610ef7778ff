/*
 * Keeps one process-wide table of sprites by name, each with a source that measures and draws it.
 * Get makes an entry at the first request, whether or not there is a picture; the From functions
 * put a new sprite under a name even when it has one. Measuring waits for the first call of Size,
 * which Rasterize makes before it draws.
 */
#include "engine/render/Sprite.h"

#include <list>
#include <map>

#include "engine/base/Log.h"
#include "engine/render/sprites/Resize.h"
#include "engine/render/sprites/SpriteSource.h"

namespace mg {
namespace {

// A name can be given a new picture, but a sprite that was handed out is never freed.
struct Registry {
    // A list, because growing it never moves the sprites that callers point to.
    std::list<Sprite> sprites;
    std::map<std::string, const Sprite*, std::less<>> byName;

    const Sprite* Add(std::string_view name, std::unique_ptr<SpriteSource> source) {
        // The right side runs first, so a sprite that fails to be made leaves no null entry under
        // the name.
        return byName[std::string(name)] = &sprites.emplace_back(std::string(name), std::move(source));
    }
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

Sprite::Sprite(std::string name, std::unique_ptr<SpriteSource> source)
    : m_Name(std::move(name)), m_Source(std::move(source)) {}

// Defined here because unique_ptr needs the complete SpriteSource to delete it.
Sprite::~Sprite() = default;

Vec2 Sprite::Size() const {
    if (!m_Size) {
        // Zero is kept as well, so a missing picture is measured and logged once.
        m_Size = m_Source->Size();
        if (*m_Size == Vec2(0)) Log::Error("The sprite \"{}\" is missing or cannot be read", m_Name);
    }
    return *m_Size;
}

bool Sprite::Exists() const { return m_Source->Exists(); }

bool Sprite::IsScalable() const { return m_Source->IsScalable(); }

Bitmap Sprite::Rasterize(Int2 size) const { return Resize(Size() == Vec2(0) ? Bitmap() : m_Source->Draw(size), size); }

const Sprite* Sprites::Get(std::string_view name) {
    if (name.empty()) return nullptr;
    Registry& registry = TheRegistry();
    const auto found = registry.byName.find(name);
    return found != registry.byName.end() ? found->second : registry.Add(name, SpriteSource::ForName(name));
}

bool Sprites::Exists(std::string_view name) { return !name.empty() && Get(name)->Exists(); }

const Sprite* Sprites::FromPng(std::string_view name, std::string bytes) {
    auto source = SpriteSource::ForPng(std::move(bytes));
    // Bytes that give no size are dropped before Add, so the name keeps its earlier sprite.
    return source->Size() == Vec2(0) ? nullptr : TheRegistry().Add(name, std::move(source));
}

const Sprite* Sprites::FromDecodedPng(std::string_view name, std::string bytes, Int2 size) {
    return TheRegistry().Add(name, SpriteSource::ForDecodedPng(std::move(bytes), size));
}

const Sprite* Sprites::FromDecodedPngFile(std::string_view name, std::filesystem::path file, Int2 size) {
    return TheRegistry().Add(name, SpriteSource::ForDecodedPngFile(std::move(file), size));
}

}  // namespace mg
