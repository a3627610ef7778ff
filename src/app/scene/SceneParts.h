#pragma once

// The scene while it is being built: the places that its areas hang their nodes from.

#include <array>

#include "engine/scene/Node.h"

namespace mg {

// The pager's pages, from left to right.
enum class MenuPage { Offers, Cards, Shop, Quests, Ranking, Profile, Count };

struct SceneParts {
    Node& Page(MenuPage page) const { return *pages[static_cast<int>(page)]; }

    // Managers.
    Node& root;
    // Everything in three dimensions.
    Node& world;
    // The screens' canvases. Their hit tests are switched off while a drag runs.
    Node& interface;
    // Each a full-screen rectangle, there once the main menu has been added.
    std::array<Node*, static_cast<int>(MenuPage::Count)> pages{};
};

// One for each area, in the order in which GameScene.cpp calls them.
void AddSessionScreens(SceneParts& scene);

}  // namespace mg
