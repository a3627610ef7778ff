/*
 * Draws monsters as SVG text, turns that into pixels and saves it as PNG. RenderAll shares the
 * monsters out among threads, each of which works out a painting once and colours it for every set
 * of its monster. RenderSheet works on one thread and copies the chosen pictures into a grid.
 * Failures from SDL become exceptions.
 */
#include "art/Pictures.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "art/Svg.h"

namespace mg::art {
namespace {

constexpr int kSheetColumns = 7;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership of the surface, and turns a null one into an exception with SDL's message.
Surface Checked(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(fmt::format("cannot draw a picture: {}", SDL_GetError()));
    return {surface, SDL_FreeSurface};
}

Surface Rasterise(const std::string& svg) {
    // The stream reads straight from the string without copying it, so the string has to last
    // until the picture is loaded.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    return Checked(IMG_LoadSizedSVG_RW(source.get(), kPictureSize, kPictureSize));
}

void Save(const Surface& surface, const std::filesystem::path& file) {
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

// Each worker takes the next index from the shared counter until none is left. An exception ends
// only its own worker; get() throws it again here, and the remaining futures wait for their
// threads before the counter goes out of scope.
void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0 when the number is unknown.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t i = next++; i < count; i = next++) work(i);
        });
    }
    for (std::future<void>& worker : workers) worker.get();
}

}  // namespace

void RenderAll(const Library& library, const std::filesystem::path& folder, bool keepSvg) {
    std::filesystem::create_directories(folder);
    // The encoder sets itself up on first use, which threads must not race for.
    IMG_Init(IMG_INIT_PNG);
    InParallel(library.Monsters().size(), [&](size_t i) {
        const Monster& monster = library.Monsters()[i];
        const Painting painting = PaintMonster(library, *library.FindDrawing(monster.name));
        for (const std::string& set : monster.sets) {
            const std::string key = set + "_" + monster.name;
            const std::string svg = ToSvg(library, painting, set);
            if (keepSvg) std::ofstream(folder / (key + ".svg")) << svg;
            Save(Rasterise(svg), folder / (key + ".png"));
        }
    });
}

std::vector<std::string> RenderSheet(const Library& library, const std::string& set,
                                     const std::vector<std::string>& words, const std::filesystem::path& file) {
    std::vector<const Monster*> chosen;
    for (const Monster& monster : library.Monsters()) {
        // The label looks like "file.art:12 name", so a word can match the file as well as the
        // monster.
        const std::string label = library.FindDrawing(monster.name)->place + " " + monster.name;
        const bool isWanted = std::ranges::any_of(words, [&](auto& word) { return label.find(word) != label.npos; });
        if (isWanted && (set.empty() || std::ranges::count(monster.sets, set))) chosen.push_back(&monster);
    }
    if (chosen.empty()) throw std::runtime_error("no monster matches");

    // Rounds up: 7 pictures need (7 + 6) / 7 = 1 row and 8 need 2.
    const int rows = (static_cast<int>(chosen.size()) + kSheetColumns - 1) / kSheetColumns;
    const Surface sheet = Checked(SDL_CreateRGBSurfaceWithFormat(0, kSheetColumns * kPictureSize, rows * kPictureSize,
                                                                 24, SDL_PIXELFORMAT_RGB24));
    // The sheet has no alpha, so this colour shows wherever a picture is transparent.
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 0xC9, 0xDC, 0xE4));

    std::vector<std::string> names;
    for (const Monster* monster : chosen) {
        const Painting painting = PaintMonster(library, *library.FindDrawing(monster->name));
        // The first set exists, since Library::Read refuses a monster without sets.
        const Surface picture = Rasterise(ToSvg(library, painting, set.empty() ? monster->sets[0] : set));
        // Counted before the name is added: index 8 goes to column 1 of row 1, at 256,256.
        const int index = static_cast<int>(names.size());
        SDL_Rect cell{index % kSheetColumns * kPictureSize, index / kSheetColumns * kPictureSize};
        SDL_BlitSurface(picture.get(), nullptr, sheet.get(), &cell);
        names.push_back(monster->name);
    }
    Save(sheet, file);
    return names;
}

}  // namespace mg::art
