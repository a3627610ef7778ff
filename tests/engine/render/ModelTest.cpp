/*
 * Checks meshes, the text recipes that models are built from, and the models that ship as content.
 * The recipe tests write a small book as JSON, ask it for a model by name and compare volumes,
 * places and colours worked out by hand. The content tests go through the models by name and hold
 * them to triangle budgets and to the floor space that objects.json gives them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/Model.h"
#include "engine/render/recipe/RecipeBook.h"
#include "engine/storage/Paths.h"

namespace mg {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Gives the recipes two colours to name. The file name passed here is the one that fault messages
// must repeat.
recipe::RecipeBook BookOf(std::string_view recipes) {
    recipe::RecipeBook book;
    book.AddColors(Json::Parse(R"({"red": "#FF0000", "blue": "#0000FF"})", "palette.json"));
    book.AddRecipes(Json::Parse(recipes, "test.json"));
    return book;
}

// Positive only when the triangles face outwards, and exact only when they close the solid.
float Volume(const Mesh& mesh) {
    float sum = 0;
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.VertexAt(mesh.Indices()[i + k]).position; };
        // The signed volume of the tetrahedron between the triangle and the origin. Triangles
        // facing the origin count as negative, so in a closed solid the space outside it cancels
        // out, wherever it stands.
        sum += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return sum;
}

// A mesh keeps each normal and colour once: values that differ in any bit, as 0 and -0 do, stay apart.
TEST(Mesh, GivesBackEveryVertexToTheBit) {
    const std::vector<Vertex> vertices = {
        {{0, 0, 0}, {0, 1, 0}, Color::Hex(0xFF0000)},
        {{1, 0, 0}, {0, 1, 0}, Color::Hex(0x00FF00)},
        {{1, 2, -3}, {-0.f, 1, 0}, Color::Hex(0xFF0000)},
        {{0.1f, 0, 0}, {0, 1, 1e-30f}, Color::Hex(0xFF0000, 0.5f)},
    };
    const Mesh mesh(vertices, {0, 1, 2, 0, 2, 3});
    ASSERT_EQ(mesh.VertexCount(), vertices.size());
    const std::vector<Vertex> given = mesh.Vertices();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex one = mesh.VertexAt(i);
        // Compares bytes, as == would take 0 and -0 for equal.
        EXPECT_EQ(std::memcmp(&one, &vertices[i], sizeof(Vertex)), 0) << i;
        EXPECT_EQ(std::memcmp(&given[i], &vertices[i], sizeof(Vertex)), 0) << i;
    }
    EXPECT_EQ(mesh.TriangleCount(), 2);
    EXPECT_EQ(mesh.GetBounds().min, Vec3(0, 0, -3));
    EXPECT_EQ(mesh.GetBounds().max, Vec3(1, 2, 0));
}

TEST(ModelRecipe, SolidsAreClosedAndFaceOutwardsAlsoWhenMirrored) {
    // Volumes by hand: the mirrored box counts twice, 2 * 6 = 12; a box tapered to a point is a
    // pyramid, 2 * 2 * 3 / 3 = 4; a 40-sided disc of radius 1 has an area of 3.13, a little under
    // pi; the rod is 5 long with a section of 2; the prism is an L of area 3, 2 deep.
    const std::pair<std::string, float> cases[] = {
        {"box red 1 2 3", 6},
        {"box red 1 2 3 at 4 0 0 turn 10 20 30 mirror x", 12},
        {"box red 2 3 2 taper 0", 4},
        {"wedge red 1 2 3", 3},
        {"cylinder red 2 1 sides 40 toward -y", 3.13f},
        {"ball red 2 sides 40", 4.15f},
        {"rod red 2 at 1 1 1 to 1 4 5", 10},
        {"hoop red 5 1 sides 40", 6.26f},
        {"prism red 2 0 0 0 2 1 2 1 1 2 1 2 0", 6},
    };
    for (const auto& [line, volume] : cases) {
        // The line becomes a recipe of its own, used as a part, so its mesh is found among the
        // parts and not in the model's own mesh.
        auto book = BookOf(R"({"m": ["part P of solid"], "solid": [")" + line + R"("]})");
        EXPECT_NEAR(Volume(*book.Get("m").parts.at(0).mesh), volume, 0.03f) << line;
    }
}

TEST(ModelRecipe, UsedRecipesTakeColoursAndPlacesAndShareEqualParts) {
    auto book = BookOf(R"({
        "limb": ["box main 1"],
        "body": ["footprint 9 9", "part L,R of limb at -1 2 0 repeat 2 2 0 0", "marker Hat at 0 3 1 turn 0 30 0"],
        "a": ["facing +z", "use body main=blue at 0 0 2"],
        "b": ["use body main=blue rigid without R"]})");
    const Model& a = book.Get("a");
    EXPECT_EQ(a.mesh, nullptr);
    // L stands at (-1, 2, 0), moves by 2 along z to (-1, 2, 2), and facing +z turns the whole by
    // half a turn, to (1, 2, -2). The marker turns too: 30 + 180 = 210, which is -150.
    EXPECT_EQ(a.FindPart("L")->pivot, Vec3(1, 2, -2));
    // Equal parts must share one mesh, so this compares pointers and not contents.
    EXPECT_EQ(a.FindPart("L")->mesh, a.FindPart("R")->mesh);
    EXPECT_EQ(a.FindPart("L")->mesh->VertexAt(0).color, Color::Hex(0x0000FF));
    EXPECT_EQ(a.FindMarker("Hat")->position, Vec3(0, 3, -3));
    EXPECT_NEAR(a.FindMarker("Hat")->yaw, -150, 0.01f);

    const Model& b = book.Get("b");
    EXPECT_TRUE(b.parts.empty());
    // Rigid use leaves no parts. The box of L alone reaches from -1.5 to -0.5 in x and from 2 to 3
    // in y; with R the bounds would end at x = 1.5.
    EXPECT_EQ(b.bounds.max, Vec3(-0.5f, 3, 0.5f));
}

TEST(ModelRecipe, AFaultNamesItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"blob red 1", "unknown verb"},   {"box mauve 1", "unknown colour"},
        {"box red 1 at 1 2", "takes 3"},  {"box red 1 sideways", "unknown option"},
        {"cone red 1", "count of sizes"}, {"use nothing", "no recipe"},
        {"use m", "without end"},         {"box red 1 mirror q", "no axis"},
    };
    for (const auto& [line, problem] : cases) {
        // The faulty line comes second, hence m[1] below. Making the book must not throw: the
        // fault comes out when the model is asked for.
        auto book = BookOf(R"({"m": ["box red 1", ")" + line + R"("]})");
        EXPECT_THAT([&] { book.Get("m"); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("test.json"), HasSubstr("m[1]"), HasSubstr(problem))));
    }
}

TEST(Models, EveryRecipeMakesAModelWithinItsTriangleBudget) {
    const std::pair<std::string_view, int> budgets[] = {{"objects/", 360}, {"customers/", 350}, {"items/", 16}};
    // Goes through all names first, so that a model under none of the prefixes is built as well.
    for (const std::string& name : Models::Names()) EXPECT_NO_THROW(Models::Get(name)) << name;
    for (const auto& [prefix, budget] : budgets) {
        for (const std::string& name : Models::Names(prefix)) {
            EXPECT_LE(Models::Get(name)->TriangleCount(), budget) << name;
        }
    }
}

TEST(Models, EveryObjectAndItsBoxStayInsideTheFootprint) {
    constexpr float kCell = 0.5f, kSlack = 0.005f;
    for (const Json& object : Json::Load(Paths::Content() / "objects.json")["objects"].Items()) {
        const Vec2 cells = object["objectSize"].As<Vec2>();
        const std::string name = "objects/" + object["objectIndex"].As<std::string>();
        // Checks the object's own model and the box for its size; objects of equal size share a
        // box.
        for (const std::string& model : {name, fmt::format("boxes/{}x{}", cells.x, cells.y)}) {
            const Bounds& bounds = Models::Get(model)->bounds;
            EXPECT_GE(std::min(bounds.min.x, bounds.min.z), -kSlack) << model;
            // The footprint starts at the origin and runs to the positive side: 2 by 1 cells allow
            // 1 by 0.5 units.
            EXPECT_LE(bounds.max.x, cells.x * kCell + kSlack) << model;
            EXPECT_LE(bounds.max.z, cells.y * kCell + kSlack) << model;
        }
        const bool isShelf = object["objectType"].As<std::string>() == "Shelf";
        // Holds both ways: a shelf needs the marker, and other objects must not have it.
        EXPECT_EQ(Models::Get(name)->FindMarker("Pack") != nullptr, isShelf) << name;
    }
}

}  // namespace
}  // namespace mg
