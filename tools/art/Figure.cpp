/*
 * Walks the statements of a drawing depth first and flattens them into one list of parts. Draw
 * passes a statement on to DrawShape or to DrawGroup, and DrawGroup calls Draw again for the
 * members of the group. Transform, colours, finish and opacity travel down in a Context, while the
 * parts and the hosts belong to the Composer and carry over from one statement to the next. The
 * order of statements therefore matters: a marking, join or cut changes the solid shape that was
 * drawn last before it.
 */
#include "art/Figure.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "art/Shapes.h"

namespace mg::art {
namespace {

constexpr int kDeepestNesting = 16;
constexpr double kRootReach = 1.25;

// The colours called a to e.
using Slots = std::array<std::optional<Colour>, 5>;

// What a statement inherits from the groups and pieces around it.
struct Context {
    Transform transform;
    Slots slots{};
    Finish finish = Finish::Solid;
    double opacity = 1;
    int depth = 0;
};

// The point that a statement turns and flips about: the first one that it gives.
Point Anchor(const Statement& statement) {
    // A lone number is passed over, so "30 4,5" gives 4,5. Without a pair the statement turns
    // about the origin.
    const auto point = std::ranges::find_if(statement.numbers, [](const Tuple& tuple) { return tuple.count > 1; });
    return point == statement.numbers.end() ? Point(0) : point->xy;
}

// A limb has no outline around its first point where it grows out of a part of its own colour.
Region Root(const Statement& statement) {
    if (statement.name != "limb") return {};
    const Tuple& start = statement.numbers[0];
    // A z of 8 gives a circle with a radius of 8 * 1.25 + 1 = 11.
    return Region({Ellipse(start.xy, Point(start.z * kRootReach + 1))});
}

// One transform for each copy that the statement asks for.
std::vector<Transform> Placements(const Statement& statement) {
    const Point anchor = Anchor(statement);
    std::vector<Transform> placements;
    for (int i = 0; i < statement.copies; ++i) {
        // The rightmost transform acts first: the anchor goes to the origin, where the flip and
        // then the turn happen, and then back with the copy's own offset. For "fan3,20" the copies
        // turn by 0, 20 and 40 degrees on top of the statement's own turn.
        placements.push_back(Transform::Move(anchor + statement.movePerCopy * static_cast<double>(i)) *
                             Transform::Turn(statement.turn + statement.turnPerCopy * i) *
                             Transform::Scale(statement.isFlipped ? -1 : 1, 1) * Transform::Move(-anchor));
        // The mirror is x = 0 of the surrounding group, not the anchor. Each mirror image follows
        // its original, so three paired copies make six placements.
        if (statement.isPaired) placements.push_back(Transform::Scale(-1, 1) * placements.back());
    }
    return placements;
}

// Good for one drawing only, since Compose moves the parts out and leaves the hosts as they are.
class Composer {
public:
    explicit Composer(const Library& library) : m_Library(library) {}

    Figure Compose(const Statement& drawing) {
        const Context context{.slots = Recolour(drawing, drawing, {})};
        for (const Statement& statement : drawing.body) Draw(statement, context);
        return std::move(m_Parts);
    }

private:
    // The context comes by value, so what a statement changes reaches its members but not its
    // siblings.
    void Draw(const Statement& statement, Context context) {
        if (++context.depth > kDeepestNesting) throw RecipeError(statement.place, "a piece contains itself");
        // Solid is the default and counts as "not given", so a plain member of a flat group is
        // flat too.
        if (statement.finish != Finish::Solid) context.finish = statement.finish;
        // An o50 shape in an o50 group comes out at 0.25.
        context.opacity *= statement.opacity;
        if (const std::optional<Region> shape = MakeShape(statement)) {
            DrawShape(statement, *shape, context);
        } else {
            DrawGroup(statement, context);
        }
    }

    // A piece is a group whose body and usual colours are written elsewhere.
    void DrawGroup(const Statement& statement, const Context& outer) {
        const Statement* group = statement.name == "at" ? &statement : m_Library.FindDrawing(statement.name);
        if (!group) throw RecipeError(statement.place, fmt::format("no shape or piece is called '{}'", statement.name));

        Context inner = outer;
        inner.slots = Recolour(statement, *group, outer.slots);
        const Point scale = statement.numbers.size() > 1 ? statement.numbers[1].xy : Point(1);
        for (const Transform& placement : Placements(statement)) {
            // A member is scaled about its own origin, moved to the anchor and then placed. Under
            // "at 10,0 2" its point 1,0 lands on 12,0, or on 8,0 with a flip.
            inner.transform =
                outer.transform * placement * Transform::Move(Anchor(statement)) * Transform::Scale(scale.x, scale.y);
            for (const Statement& member : group->body) Draw(member, inner);
        }
    }

    void DrawShape(const Statement& statement, const Region& shape, const Context& context) {
        if (statement.colours.size() > 1) {
            throw RecipeError(statement.place, fmt::format("a shape has one colour, but here are '{}' and '{}'",
                                                           statement.colours[0], statement.colours[1]));
        }
        const bool isLine = statement.name == "line";
        Finish finish = context.finish;
        // A flat line leaves the hosts alone, so a marking after it still goes to the solid shape
        // before it.
        if (isLine && finish == Finish::Solid) finish = Finish::Flat;
        if (statement.name == "glow") finish = Finish::Glow;
        // Cleared once for the statement and not for each copy, so that all its copies become
        // hosts together.
        if (finish == Finish::Solid) m_Hosts.clear();

        // The colour of a join or cut is resolved but not used; ink spares it the error that an
        // empty slot 'a' would raise.
        const std::string usual = isLine || finish == Finish::Join || finish == Finish::Cut ? ToHex(kInk) : "a";
        const Colour colour =
            Resolve(statement.colours.empty() ? usual : statement.colours[0], statement, context.slots);

        for (const Transform& placement : Placements(statement)) {
            Add({shape.Transformed(context.transform * placement), colour, context.opacity}, finish, statement);
            if (finish == Finish::Solid)
                m_Parts.back().root = Root(statement).Transformed(context.transform * placement);
        }
    }

    void Add(const Patch& patch, Finish finish, const Statement& statement) {
        // Taken before the part is pushed, when the size is the index that it will get. An index
        // also outlasts the growth of m_Parts, which a pointer would not.
        if (finish == Finish::Solid) m_Hosts.push_back(m_Parts.size());
        if (finish == Finish::Solid || finish == Finish::Flat || finish == Finish::Glow) {
            m_Parts.push_back({patch, finish});
            return;
        }
        if (m_Hosts.empty())
            throw RecipeError(statement.place, "'in', 'join' and 'cut' need a solid shape before them");
        // Each host takes the markings and cuts, but only the last one takes a join, which would
        // otherwise be added to every copy.
        for (size_t index : m_Hosts) {
            Part& host = m_Parts[index];
            if (finish == Finish::Marking) host.markings.push_back(patch);
            if (finish == Finish::Cut) host.region = host.region - patch.region;
            if (finish == Finish::Join && index == m_Hosts.back()) host.region = host.region | patch.region;
        }
    }

    // Each slot takes the colour that the use gives, else the drawing's usual one, else stays as it is.
    Slots Recolour(const Statement& use, const Statement& drawing, const Slots& outer) const {
        Slots slots = outer;
        for (size_t i = 0; i < std::max(use.colours.size(), drawing.colours.size()); ++i) {
            if (i == slots.size()) throw RecipeError(use.place, "too many colours");
            // Resolving against the outer slots, not the half-filled new ones, lets a use swap
            // colours: "b a" puts the outer b in slot a and the outer a in slot b.
            slots[i] = Resolve((i < use.colours.size() ? use : drawing).colours[i], use, outer);
        }
        return slots;
    }

    Colour Resolve(const std::string& word, const Statement& statement, const Slots& slots) const {
        // Signs come off from the end, so "a+-" is the darker tone of the lighter a.
        if (word.ends_with('+') || word.ends_with('-')) {
            const Colour base = Resolve(word.substr(0, word.size() - 1), statement, slots);
            return word.back() == '+' ? Lighter(base) : Darker(base);
        }
        if (word.size() == 1 && word[0] >= 'a' && word[0] <= 'e') {
            if (const std::optional<Colour>& colour = slots[word[0] - 'a']) return *colour;
            throw RecipeError(statement.place, fmt::format("nothing has given a colour for '{}'", word));
        }
        if (const Colour* named = m_Library.FindColour(word)) return *named;
        if (const std::optional<Colour> hex = ParseHex(word)) return *hex;
        throw RecipeError(statement.place, fmt::format("'{}' is no colour, number or option", word));
    }

    const Library& m_Library;
    Figure m_Parts;
    // The parts made by the latest solid shape, which markings, joins and cuts apply to.
    std::vector<size_t> m_Hosts;
};

}  // namespace

Figure Compose(const Library& library, const Statement& drawing) { return Composer(library).Compose(drawing); }

}  // namespace mg::art
