/*
 * Keeps colours and recipes by name, makes a model when it is first asked for, and shares equal
 * meshes between models. Recipes and colours have to be added before a model that needs them is
 * made, because a finished model is not made again.
 */
#include "engine/render/recipe/RecipeBook.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/recipe/ModelMaker.h"

namespace mg::recipe {
namespace {

constexpr std::string_view kPiecePrefix = "pieces/";

bool IsSameVertex(const Vertex& a, const Vertex& b) {
    return a.position == b.position && a.normal == b.normal && a.color == b.color;
}

}  // namespace

void RecipeBook::AddColors(const Json& file) {
    // A later colour replaces an earlier one of the same name, whereas a repeated recipe is an
    // error.
    for (const auto& [name, color] : file.Members()) m_Palette[name] = color.As<Color>();
}

void RecipeBook::AddRecipes(const Json& file) {
    for (const auto& [name, recipe] : file.Members()) {
        if (!m_Recipes.emplace(name, recipe).second) recipe.Fail("another recipe has this name");
        // Pieces are left out of this list only; FindRecipe and Get still find them.
        if (!name.starts_with(kPiecePrefix)) m_ModelNames.push_back(name);
    }
}

const Json* RecipeBook::FindRecipe(std::string_view name) const {
    const auto found = m_Recipes.find(name);
    return found == m_Recipes.end() ? nullptr : &found->second;
}

const Model& RecipeBook::Get(std::string_view name) {
    if (const auto made = m_Models.find(name); made != m_Models.end()) return made->second;
    const Json* recipe = FindRecipe(name);
    if (!recipe) throw ContentError(fmt::format("there is no model \"{}\"", name));
    // If making the model throws, no entry is stored. References handed out stay valid, as a map
    // does not move its elements.
    return m_Models.emplace(name, MakeModel(*this, std::string(name), *recipe)).first->second;
}

const Mesh* RecipeBook::Share(Mesh mesh) {
    if (mesh.Indices().empty()) return nullptr;
    const auto isSame = [&mesh](const Mesh& other) {
        // Compares the sizes first, since VertexAt below is called on both meshes with the same
        // index.
        if (other.Indices() != mesh.Indices() || other.VertexCount() != mesh.VertexCount()) return false;
        for (std::size_t i = 0; i < mesh.VertexCount(); ++i) {
            if (!IsSameVertex(other.VertexAt(i), mesh.VertexAt(i))) return false;
        }
        return true;
    };
    const auto known = std::ranges::find_if(m_Meshes, isSame);
    // Models hold pointers to these meshes. A deque leaves its elements in place when it grows at
    // the end; a vector would not.
    return known != m_Meshes.end() ? &*known : &m_Meshes.emplace_back(std::move(mesh));
}

}  // namespace mg::recipe
