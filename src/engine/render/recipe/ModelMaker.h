#pragma once

// Follows one recipe, and those that it uses, line by line.

#include "engine/render/recipe/RecipeBook.h"

namespace mg::recipe {

// Throws a ContentError that names the file and the line at fault.
Model MakeModel(RecipeBook& book, std::string name, const Json& recipe);

}  // namespace mg::recipe
