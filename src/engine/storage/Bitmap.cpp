/*
 * Converts between PNG bytes and the RGBA pixel buffer with libpng's simplified API. LoadPng and
 * SavePng only put Files around the in-memory decode and encode, so failures arrive as nothing, an
 * empty string or false.
 */
#include "engine/storage/Bitmap.h"

#include <png.h>

#include <algorithm>

#include "engine/storage/Files.h"

namespace mg {

namespace {

// Frees what libpng attached to the image on each return path, including the early ones.
struct PngImage : png_image {
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(this); }
};

}  // namespace

// Offset reads the member width, which is declared and so set before pixels. A 2 by 3 bitmap gets
// (3 * 2 + 0) * 4 = 24 bytes.
Bitmap::Bitmap(int width, int height) : width(width), height(height), pixels(Offset(0, height)) {}

void Bitmap::FlipVertically() {
    const auto row = [this](int y) { return pixels.begin() + Offset(0, y); };
    // With 5 rows this swaps 0 with 4 and 1 with 3; the middle row stays.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
}

std::optional<Bitmap> Bitmap::DecodePng(std::string_view bytes, int maxSide) {
    PngImage image;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
    // The header alone gives the size, so an oversized picture is refused before its pixels are
    // allocated.
    if (std::max(image.width, image.height) > static_cast<png_uint_32>(maxSide)) return {};
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return {};
    return bitmap;
}

std::optional<Bitmap> Bitmap::LoadPng(const std::filesystem::path& file) {
    const auto bytes = Files::Read(file);
    return bytes ? DecodePng(*bytes) : std::nullopt;
}

std::string Bitmap::EncodePng() const {
    if (IsEmpty()) return {};
    PngImage image;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    // This is an upper bound; the write below sets size to the bytes used.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) return {};
    bytes.resize(size);
    return bytes;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    const std::string bytes = EncodePng();
    return !bytes.empty() && Files::Replace(file, bytes);
}

}  // namespace mg
