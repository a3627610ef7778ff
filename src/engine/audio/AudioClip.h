#pragma once

// A sound that sources can play. Its samples are synthesised off the main thread, and only if an output is open.

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundRecipe.h"

namespace mg {

class AudioClip {
public:
    // The recipe content/sounds/<resourceName>.json, such as "SFX/SFX_Popup". None if there is no such file; a broken
    // one throws a ContentError.
    static std::shared_ptr<AudioClip> Load(const std::string& resourceName);
    // The resource names of all sounds.
    static std::vector<std::string> ResourceNames();

    AudioClip(std::string name, SoundRecipe recipe);

    const std::string& Name() const { return m_Name; }
    const SoundRecipe& Recipe() const { return m_Recipe; }
    double Length() const { return m_Recipe.seconds; }

    // Left and right in turn. The first call starts the synthesis.
    const std::shared_future<std::vector<float>>& Samples();

private:
    std::string m_Name;
    SoundRecipe m_Recipe;
    std::shared_future<std::vector<float>> m_Samples;
};

}  // namespace mg
