/*
 * Reads the recipe files into one shared book on first use, and looks up models, their parts and
 * their markers in it. Instantiating a model turns it into nodes: a root for the main mesh and a
 * child for each part.
 */
#include "engine/render/Model.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/render/recipe/RecipeBook.h"
#include "engine/scene/Node.h"
#include "engine/storage/Paths.h"

namespace mg {
namespace {

recipe::RecipeBook ReadBook() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(Paths::Content() / "models")) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // A directory is listed in no particular order, so sorting makes the files load in the same
    // order everywhere. The palette takes its turn by name among the rest.
    std::ranges::sort(files);

    recipe::RecipeBook book;
    for (const auto& file : files) {
        if (file.stem() == "palette") {
            book.AddColors(Json::Load(file));
        } else {
            book.AddRecipes(Json::Load(file));
        }
    }
    return book;
}

recipe::RecipeBook& Book() {
    // Built on the first call. If reading throws, nothing is kept and the next call reads again.
    static recipe::RecipeBook book = ReadBook();
    return book;
}

template <class T>
const T* FindNamed(const std::vector<T>& list, std::string_view name) {
    // The first of several equal names wins. The pointer leads into the list itself, so it lasts
    // only until the list changes or goes.
    const auto found = std::ranges::find(list, name, &T::name);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

void ModelMarker::Place(Node& node) const {
    // All three are relative to the node's parent, so the node lands on the marker when its parent
    // is the model's root.
    node.SetLocalPosition(position);
    node.SetLocalRotation(Euler(0, yaw, 0));
    node.SetLocalScale(scale);
}

const ModelPart* Model::FindPart(std::string_view partName) const { return FindNamed(parts, partName); }

const ModelMarker* Model::FindMarker(std::string_view markerName) const { return FindNamed(markers, markerName); }

std::vector<ModelMarker> Model::Markers(std::string_view markerName) const {
    // Filters a copy, so the result is the caller's own and keeps the model's order.
    std::vector<ModelMarker> named = markers;
    std::erase_if(named, [markerName](const ModelMarker& marker) { return marker.name != markerName; });
    return named;
}

int Model::TriangleCount() const {
    int count = mesh ? mesh->TriangleCount() : 0;
    for (const ModelPart& part : parts) count += part.mesh ? part.mesh->TriangleCount() : 0;
    return count;
}

Node& Model::Instantiate(Node& parent, std::string nodeName) const {
    Node& root = parent.AddChild(std::move(nodeName));
    // A model that is all parts still gets its root, which then draws nothing itself.
    if (mesh) root.Add<MeshRenderer>(mesh);
    for (const ModelPart& part : parts) {
        Node& node = root.AddChild(part.name);
        node.SetLocalPosition(part.pivot);
        node.Add<MeshRenderer>(part.mesh);
    }
    return root;
}

const Model* Models::Get(std::string_view name) { return &Book().Get(name); }

bool Models::Exists(std::string_view name) { return Book().FindRecipe(name) != nullptr; }

std::vector<std::string> Models::Names(std::string_view prefix) {
    std::vector<std::string> names = Book().ModelNames();
    // An empty prefix starts every name, so all of them stay.
    std::erase_if(names, [prefix](const std::string& name) { return !name.starts_with(prefix); });
    return names;
}

}  // namespace mg
