/*
 * Builds the sign with a text canvas on its face, and checks each frame whether the player's name
 * has changed.
 */
#include "shop/scenery/NameBoard.h"

#include <algorithm>

#include "core/player/CPlayerData.h"
#include "core/ui/kit/Kit.h"
#include "engine/render/Model.h"
#include "engine/text/Markup.h"
#include "engine/ui/Canvas.h"

namespace mg {
namespace {

constexpr float kUnitsPerMetre = 200;
// What player state holds until a name is chosen.
constexpr std::string_view kUnsetNames[] = {"", "Name", "PlayerName"};

}  // namespace

void NameBoard::Build() {
    using namespace kit;
    const Model& model = *Models::Get("world/NameBoard");
    model.Instantiate(GetNode());

    // The model must have this marker: it gives the text its place and size. A face 2 by 0.5
    // metres makes a label of 400 by 100 units.
    const ModelMarker& face = *model.FindMarker("Text");
    Node& canvas = GetNode().AddChild("Face");
    canvas.SetLocalPosition(face.position);
    const Vec2 size = Vec2(face.scale) * kUnitsPerMetre;
    auto layer = WorldLayer(canvas, kUnitsPerMetre);
    // The lettering must lie flat on the board instead of turning with the view.
    canvas.Get<Canvas>()->m_FacesCamera = false;
    m_Text = Label(layer).FontSize(88).OneLine().Tint(Palette::Brand).Size(size.x, size.y);
}

void NameBoard::Update() {
    const std::string& name = CPlayerData::GetPlayerName();
    // m_ShownName starts without a value, which differs even from an empty name, so the first
    // update sets the text.
    if (name == m_ShownName) return;
    m_ShownName = name;
    const bool isUnset = std::ranges::count(kUnsetNames, name) > 0;
    // Escaped, so that characters in a chosen name are shown and not read as markup.
    isUnset ? m_Text->SetText("Card Shop"_t) : m_Text->SetText(EscapeMarkup(name));
}

}  // namespace mg
