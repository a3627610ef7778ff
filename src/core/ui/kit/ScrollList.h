#pragma once

// The scrolling part of a list screen, made and bound to the screen in one call:
//
//     auto sheet = Sheet(Layer(GetNode(), UILayer::Screen), "Quests"_t, [this] { CloseScreen(); });
//     m_ScreenGroup = sheet.root;
//     ScrollList<QuestRow>(sheet.body, *this, {.rows = 42});
//
// Without a row type nothing is pooled: whatever the view adds to `columns[0]` is shown and scrolled through.

#include <vector>

#include "core/ui/kit/Widget.h"

namespace mg {
class GenericSliderScreen;
}

namespace mg::kit {

struct ListOptions {
    // The size of the pool. Its rows are named "Row0", "Row1" and so on.
    int rows = 0;
    int columns = 1;
    float gap = 24;
    Insets padding{0, 12};
};

struct List {
    // Clips, and takes up what its column has to spare.
    Box viewport;
    // Side by side; the first is the screen's m_VerticalLayoutGrp.
    std::vector<Node*> columns;
    // The column that moves, for what else should scroll along.
    Box content;
};

List ScrollList(Parent parent, GenericSliderScreen& screen, const ListOptions& options = {},
                const Template& makeRow = {});

template <std::derived_from<Component> Row>
List ScrollList(Parent parent, GenericSliderScreen& screen, const ListOptions& options) {
    return ScrollList(parent, screen, options, [](Node& row) { row.Add<Row>(); });
}

}  // namespace mg::kit
