#pragma once

#include "core/ui/kit/Kit.h"

namespace mg {

// The installed version beside the latest: the two texts to fill in.
inline std::pair<UIText*, UIText*> VersionTiles(kit::Parent parent) {
    using namespace kit;
    auto row = Row(parent, {.gap = 24});
    const auto tile = [&row](const Term& caption, Color color) -> UIText* {
        auto column = Inset(Column(row, {.padding = 24})).Grow();
        Label(column, caption, TextStyle::Small);
        return Label(column, TextStyle::Title).Tint(color);
    };
    return {tile("Your version"_t, Palette::QuietText), tile("Latest version"_t, Palette::Confirm)};
}

}  // namespace mg
