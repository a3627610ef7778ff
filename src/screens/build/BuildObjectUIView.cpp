/*
 * Builds the card's widgets and hands the changeable ones to the members that the card's logic
 * fills. The bottom of the card has two alternatives, an offer with facts and a build button, and
 * a storage group with its own button; SetObjectInfo shows one of them. The card itself and both
 * buttons run the same press action.
 */
#include "core/ui/kit/Kit.h"
#include "screens/build/BuildObjectUI.h"
#include "screens/upgrade/CostRow.h"

namespace mg {
namespace {

using namespace kit;

// Returns the label, not the row, because the caller sets its text later for each object.
UIText* Fact(Parent row, std::string_view sprite) {
    auto fact = Row(row, {.gap = 6});
    Icon(fact, sprite, 48);
    return Label(fact, TextStyle::Quiet).FontSize(34).OneLine();
}

}  // namespace

void BuildObjectUI::Build() {
    const auto press = [this] { OnPressButton(); };
    auto card = Card(AsColumn(GetNode(), {.gap = 12, .padding = {18, 12, 18, 24}})).Height(612);
    Pressable(card, press);
    m_NameText = Label(card, TextStyle::Heading).FontSize(42).OneLine().Height(60);

    auto stage = Inset(Stack(card)).Grow();
    m_Image = Icon(stage, 276).At(Anchor::Center);

    m_LimitReachedGrp = Badge(stage, Palette::Smoke, "Limit reached"_t).holder.At(Anchor::Bottom, 12);

    // Starts hidden; OnPressInfoButton toggles it, and refilling the card closes it again.
    auto description = Group(stage).Named("Description").Hidden();
    Backdrop(description, Palette::Brand.WithAlpha(0.95f));
    m_DescriptionText = Label(description).FontSize(34).Tint(kWhite).At(Anchor::Fill, {18, 78, 18, 12});
    m_DescriptionGrp = description;

    // The outer stack takes the press, so the touch area is kMinPressable while the disc drawn
    // inside it is 60.
    auto info = Stack(stage).Named("Info").Size(kMinPressable).At(Anchor::TopRight, -18);
    Icon(Shape(info, Palette::Neutral, kRound).Size(60), "icons/info", 42);
    Pressable(info, [this] { OnPressInfoButton(); });

    auto offer = Column(card, {.gap = 12});
    m_PlaceObjectGrp = offer;
    auto facts = Row(offer, {.padding = {6, 0}, .justify = Align::Stretch}).Height(48);
    m_BuildTimeText = Fact(facts, "icons/clock");
    m_BuiltCountText = Fact(facts, "icons/shelf");
    auto build =
        Button(offer, "Build"_t, ButtonStyle::Confirm, press).Named("Build").MinSize(0, 0).Height(kMinPressable);
    m_BuildBtn = build;
    m_CostRow = Make<CostRow>(build, "Cost", Surface::Button, TextStyle::Body);
    // The lock row and the cost row are both children of the build button, and
    // EvaluateEnoughResources decides which of them has something to show.
    auto locked = Row(build, {.gap = 6}).At(Anchor::Fill, {12, 6, 12, 18});
    m_LockedGrp = locked;
    Icon(locked, "icons/lock", 60);
    m_UpgradeMainCounterLevelText = Label(locked, TextStyle::Small).Tint(Palette::Text).Grow().Height(90);

    auto stored = Column(card, {.gap = 12}).Hidden();
    m_InventoryAvailableGrp = stored;
    m_InventoryAvailableCountText = Label(stored, TextStyle::Quiet).FontSize(34).OneLine().Height(48);
    Button(stored, "Place"_t, ButtonStyle::Neutral, press).Named("Place").MinSize(0, 0).Height(kMinPressable);
}

}  // namespace mg
