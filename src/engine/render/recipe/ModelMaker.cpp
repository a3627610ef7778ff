/*
 * Follows a recipe's lines and calls itself for the recipes that they use, passing a Setting down
 * by copy so that changes stay within the inner recipe. Shapes go to the setting's mesh, which is
 * the model's own or that of the part being made. Parts, markers and bounds gather in one Model
 * across all depths. Lines run in order, and a line with `on` finds only markers that were added
 * before it.
 */
#include "engine/render/recipe/ModelMaker.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <utility>

#include "engine/render/recipe/MeshBuilder.h"

namespace mg::recipe {
namespace {

// Uses and parts may nest 12 deep. The 13th level fails, which is what stops a recipe that uses
// itself.
constexpr int kDeepestUse = 12;

// What a recipe inherits from the line that uses it.
struct Setting {
    // Not owned: it points to a builder local to Make or AddPart, which outlives the calls that
    // use the setting.
    MeshBuilder* mesh;
    Mat4 placement{1};
    Palette colors{};
    // Mixed into every colour, by its alpha.
    Color wash = kClear;
    // Parts melt into the mesh, and markers are left out.
    bool isRigid = false;
    // Holds a single name, so an inner `without` replaces the one inherited.
    std::string omittedPart{};
    int depth = 0;
};

// Names go round by turns: with "red,blue", copies 0, 1 and 2 get red, blue and red.
const std::string& Subject(const Line& line, std::size_t copy) {
    if (line.subjects.empty()) line.Fail(fmt::format("expected a name after \"{}\"", line.verb));
    return line.subjects[copy % line.subjects.size()];
}

// Recipes are drawn about the origin, facing -z. These two lines move the finished model; a `use` ignores them.
std::optional<Mat4> FinalMove(const Line& line) {
    if (line.verb == "footprint") {
        if (line.sizes.size() != 2) line.Fail("expected a width and a depth");
        // `footprint 2 4` moves by (1, 0, 2), so a model centred on the origin then spans 0 to 2
        // in x and 0 to 4 in z.
        return glm::translate(Mat4(1), Vec3(line.sizes[0], 0, line.sizes[1]) / 2.f);
    }
    if (line.verb == "facing") {
        if (Subject(line, 0) != "+z") line.Fail("expected \"+z\"");
        // Flipping both x and z is a half turn, not a mirroring, so faces keep their order of
        // corners.
        return glm::scale(Mat4(1), Vec3(-1, 1, -1));
    }
    return {};
}

// Serves for one model, since Make moves the result out.
class ModelMaker {
public:
    explicit ModelMaker(RecipeBook& book) : m_Book(book) {}

    Model Make(std::string name, const Json& recipe) {
        MeshBuilder mesh(Undersides::Drop);
        Setting setting{&mesh};
        // A pass of its own, so these lines work wherever they stand in the recipe. If there are
        // several, the last one written acts on the model first.
        for (const Json& text : recipe.Items()) setting.placement *= FinalMove(Line(text)).value_or(Mat4(1));
        Follow(recipe, setting);

        m_Model.name = std::move(name);
        // Has to come before the check below, because Finish is what fills the bounds. The mesh is
        // null if the recipe makes nothing but parts.
        m_Model.mesh = Finish(mesh, Vec3(0));
        if (m_Model.bounds.IsEmpty()) recipe.Fail("makes nothing");
        return std::move(m_Model);
    }

private:
    void Follow(const Json& recipe, const Setting& setting) {
        for (const Json& text : recipe.Items()) {
            const Line line(text);
            if (FinalMove(line)) continue;
            // Counts on across all origins, so subjects given by turns do not start again at each
            // marker.
            std::size_t copy = 0;
            // The origins are listed before the line adds anything, so a marker line placed on its
            // own name does not chase the markers that it makes.
            for (const Mat4& origin : Origins(line, setting)) {
                for (const Mat4& placement : line.Placements()) {
                    Add(line, Subject(line, copy++), origin * placement, setting);
                }
            }
        }
    }

    // A line is placed from its recipe's origin, or from each marker so far of the name that follows `on`.
    std::vector<Mat4> Origins(const Line& line, const Setting& setting) const {
        const Option* on = line.Find("on");
        if (!on) return {setting.placement};
        std::vector<Mat4> origins;
        for (const ModelMarker& marker : m_Model.Markers(on->word)) {
            // Markers are stored already placed within the model, so the setting's placement is
            // not applied again. They keep a yaw only; any other tilt is lost.
            const Mat4 turned = glm::translate(Mat4(1), marker.position) * glm::mat4_cast(Euler(0, marker.yaw, 0));
            origins.push_back(glm::scale(turned, marker.scale));
        }
        if (origins.empty()) line.Fail(fmt::format("there is no marker \"{}\"", on->word));
        return origins;
    }

    void Add(const Line& line, const std::string& subject, const Mat4& placement, const Setting& setting) {
        if (line.verb == "use") {
            Follow(Recipe(line, subject), Within(line, placement, setting));
        } else if (line.verb == "part") {
            if (subject != setting.omittedPart) AddPart(line, subject, Within(line, placement, setting));
        } else if (line.verb == "marker") {
            if (!setting.isRigid) AddMarker(subject, placement);
        } else {
            const Option* top = line.Find("top");
            setting.mesh->Add(ShapeOf(line), placement, Paint(line, subject, setting),
                              Paint(line, top ? top->word : subject, setting));
        }
    }

    void AddPart(const Line& line, const std::string& name, Setting setting) {
        const Option* of = line.Find("of");
        if (!of) line.Fail("a part needs \"of\" and a recipe");
        // Within a rigid setting there is no separate part: its faces join the current mesh at
        // their full placement.
        if (setting.isRigid) return Follow(Recipe(line, of->word), setting);

        MeshBuilder mesh(Undersides::Keep);
        // Takes the position out of the placement, but leaves turn and scale in. A part at 0 2 0
        // gets a mesh built about the origin and the pivot (0, 2, 0).
        const Vec3 pivot = std::exchange(setting.placement[3], Vec4(0, 0, 0, 1));
        setting.mesh = &mesh;
        // Parts inside this one now melt into its mesh, so the model's list of parts stays flat.
        setting.isRigid = true;
        Follow(Recipe(line, of->word), setting);
        m_Model.parts.push_back({name, Finish(mesh, pivot), pivot});
    }

    void AddMarker(const std::string& name, const Mat4& placement) {
        // The columns are the placed axes. Their lengths give the scale, which is thus never
        // negative, and the yaw is the angle from +z towards +x: a forward of (1, 0, 0) gives 90
        // degrees.
        const Vec3 right = placement[0], up = placement[1], forward = placement[2];
        const Vec3 scale(glm::length(right), glm::length(up), glm::length(forward));
        m_Model.markers.push_back({name, placement[3], glm::degrees(std::atan2(forward.x, forward.z)), scale});
    }

    const Mesh* Finish(MeshBuilder& builder, Vec3 pivot) {
        const Mesh* mesh = m_Book.Share(builder.Take());
        if (mesh) {
            // The mesh's bounds are relative to its pivot, so the pivot is added back to get the
            // model's.
            m_Model.bounds.Include(pivot + mesh->GetBounds().min);
            m_Model.bounds.Include(pivot + mesh->GetBounds().max);
        }
        return mesh;
    }

    const Json& Recipe(const Line& line, const std::string& name) const {
        const Json* recipe = m_Book.FindRecipe(name);
        if (!recipe) line.Fail(fmt::format("there is no recipe \"{}\"", name));
        return *recipe;
    }

    Setting Within(const Line& line, const Mat4& placement, const Setting& outer) const {
        Setting inner = outer;
        if (++inner.depth > kDeepestUse) line.Fail("recipes use each other without end");
        inner.placement = placement;
        // Looked up in the outer setting, so `main=trim trim=main` swaps the two colours.
        for (const auto& [name, color] : line.colors) inner.colors[name] = ColorOf(line, color, outer);
        // Can only be switched on: what is used by a rigid recipe stays rigid.
        if (line.Find("rigid")) inner.isRigid = true;
        if (const Option* without = line.Find("without")) inner.omittedPart = without->word;
        if (const Option* wash = line.Find("wash")) {
            // The number becomes the alpha, which says how strong the wash is. It replaces an
            // inherited wash and does not add to it.
            inner.wash = ColorOf(line, wash->word, outer).WithAlpha(wash->numbers[0]);
        }
        return inner;
    }

    // "wood" is a colour of the setting or the palette; "wood*.8" is a darker one and "wood*1.2" a paler one.
    Color ColorOf(const Line& line, std::string_view text, const Setting& setting) const {
        const std::size_t star = text.find('*');
        const std::string_view name = text.substr(0, star);
        const auto shade = star == text.npos ? 1.f : ParseNumber(text.substr(star + 1));
        // The setting comes first, so a colour renamed by a `use` hides the palette's. A shade
        // that is no number matches nothing and ends in the failure below.
        for (const Palette* palette : {&setting.colors, &m_Book.Colors()}) {
            if (const auto found = palette->find(name); shade && found != palette->end()) {
                const Color color = found->second;
                // Both .8 and 1.2 give a share of 0.2, of black for the first and of white for the
                // second.
                return color.Mixed((*shade < 1 ? kBlack : kWhite).WithAlpha(color.a), std::abs(*shade - 1));
            }
        }
        line.Fail(fmt::format("unknown colour \"{}\"", text));
    }

    Color Paint(const Line& line, std::string_view text, const Setting& setting) const {
        const Color color = ColorOf(line, text, setting);
        // The wash's alpha is the amount to mix in; its colour takes on the alpha of the painted
        // one first.
        return color.Mixed(setting.wash.WithAlpha(color.a), setting.wash.a);
    }

    RecipeBook& m_Book;
    Model m_Model;
};

}  // namespace

Model MakeModel(RecipeBook& book, std::string name, const Json& recipe) {
    return ModelMaker(book).Make(std::move(name), recipe);
}

}  // namespace mg::recipe
