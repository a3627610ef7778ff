#pragma once

// A set of recipes with their palette, and the models made from them. docs/models.md describes the language.

#include <deque>
#include <map>

#include "engine/render/Model.h"
#include "engine/storage/Json.h"

namespace mg::recipe {

using Palette = std::map<std::string, Color, std::less<>>;

class RecipeBook {
public:
    void AddColors(const Json& file);
    void AddRecipes(const Json& file);

    const Palette& Colors() const { return m_Palette; }
    const Json* FindRecipe(std::string_view name) const;
    // In the order added, without the pieces that only serve other recipes.
    const std::vector<std::string>& ModelNames() const { return m_ModelNames; }

    // Made on first use and kept.
    const Model& Get(std::string_view name);
    // The book's one copy of this mesh; null for an empty mesh.
    const Mesh* Share(Mesh mesh);

private:
    Palette m_Palette;
    std::map<std::string, Json, std::less<>> m_Recipes;
    std::vector<std::string> m_ModelNames;
    std::map<std::string, Model, std::less<>> m_Models;
    std::deque<Mesh> m_Meshes;
};

}  // namespace mg::recipe
