/*
 * Finds sound recipes on disk and turns each into samples on demand. Load just reads the recipe;
 * the costly synthesis waits for the first call of Samples.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/audio/Synthesizer.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Paths.h"

namespace mg {

namespace fs = std::filesystem;

namespace {

fs::path SoundsFolder() { return Paths::Content() / "sounds"; }
fs::path InstrumentsFile() { return SoundsFolder() / "instruments.json"; }

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& resourceName) {
    const fs::path file = SoundsFolder() / (resourceName + ".json");
    if (!Files::Exists(file)) return nullptr;
    // Read once, by the first Load that finds its file, and shared by later ones.
    static const Json instruments = Json::Load(InstrumentsFile());
    return std::make_shared<AudioClip>(resourceName, SoundRecipe::Read(Json::Load(file), instruments));
}

std::vector<std::string> AudioClip::ResourceNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(SoundsFolder())) {
        const fs::path& file = entry.path();
        if (file.extension() != ".json" || file == InstrumentsFile()) continue;
        // Gives the form that Load takes: "SFX/SFX_Popup.json" becomes "SFX/SFX_Popup".
        names.push_back(file.lexically_relative(SoundsFolder()).replace_extension());
    }
    // Folders are walked in no particular order.
    std::ranges::sort(names);
    return names;
}

AudioClip::AudioClip(std::string name, SoundRecipe recipe) : m_Name(std::move(name)), m_Recipe(std::move(recipe)) {}

const std::shared_future<std::vector<float>>& AudioClip::Samples() {
    // The future is valid from the first call on, so a clip is synthesised once. The thread gets
    // its own copy of the recipe.
    if (!m_Samples.valid()) m_Samples = std::async(std::launch::async, Synthesize, m_Recipe);
    return m_Samples;
}

}  // namespace mg
