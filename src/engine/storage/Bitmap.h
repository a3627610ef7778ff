#pragma once

// A picture in memory, with PNG in and out.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mg {

struct Bitmap {
    static constexpr int kChannels = 4;
    static constexpr int kMaxSide = 8192;

    int width = 0;
    int height = 0;
    // RGBA, not premultiplied, top row first, no padding.
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    // Transparent black.
    Bitmap(int width, int height);

    bool IsEmpty() const { return pixels.empty(); }
    std::uint8_t* At(int x, int y) { return &pixels[Offset(x, y)]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[Offset(x, y)]; }
    void FlipVertically();

    // Safe on any bytes: gives nothing for what is no PNG or has a side longer than `maxSide`.
    static std::optional<Bitmap> DecodePng(std::string_view bytes, int maxSide = kMaxSide);
    static std::optional<Bitmap> LoadPng(const std::filesystem::path& file);
    // Empty for an empty bitmap.
    std::string EncodePng() const;
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

    bool operator==(const Bitmap&) const = default;

private:
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * kChannels; }
};

}  // namespace mg
