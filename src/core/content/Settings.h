#pragma once

// Values that a developer or an operator sets rather than the player: switches, links, tuning.
// They are the members of content/settings/*.json, all in one namespace; settings.json in the data folder overrides
// any of them:
//
//     m_ForceFinishTutorial = Settings::Get<bool>("m_ForceFinishTutorial");

#include <string_view>

#include "engine/storage/Json.h"

namespace mg {

class Settings {
public:
    template <class T>
    static T Get(std::string_view name) {
        return Field(name).As<T>();
    }

    // Throws a ContentError for a name that no content file has.
    static Json Field(std::string_view name);
    // The value in the content, whatever the data folder says.
    static Json Default(std::string_view name);
    // Reads the files again; the first lookup reads them too.
    static void Load();
};

}  // namespace mg
