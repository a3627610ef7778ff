/*
 * Builds a prompt once and then restyles it for one of two states: an invitation to tap, or a
 * locked notice with the level needed. The manager decides which state applies and where the
 * prompt stands. The arrow is separate from both, and each restyling hides it.
 */
#include "shop/rooms/UnlockableRoomText.h"

#include "core/content/InventoryBase.h"
#include "core/ui/GivesWayToInterface.h"
#include "core/ui/kit/Kit.h"
#include "engine/anim/Animation.h"
#include "engine/render/Sprite.h"

namespace mg {
namespace {

constexpr int kHighestNamedLevel = 100;
// Rooms are chosen with the camera far out.
constexpr float kInvitingScale = 1.35f;
// To the left on the screen, so that both of a new shop's prompts are whole in the first view.
constexpr Vec3 kLockedShift{-0.75f, 0, -0.75f};

// Rises by 42 in 0.4 seconds and is back at 0 after 0.8, so the loop closes without a jump.
const auto kBob = AnimationClip("Bob").Position("", {{0, 0}, {0.4f, {0, 42, 0}}, {0.8f, 0}}).Loop();

}  // namespace

void UnlockableRoomText::Build() {
    using namespace kit;
    Node& canvas = GetNode().AddChild("Canvas");
    auto column = Column(WorldLayer(canvas, 120), {.gap = 12, .align = Align::Center}).At(Anchor::Bottom);

    // Starts hidden; the bobbing begins when ShowArrowIndicator enables the node.
    m_ArrowIndicator = Icon(column, "icons/hint_arrow", 192).Hidden();
    m_ArrowIndicator->Add<Animation>(kBob).PlayOnEnable();
    auto plate = Column(column, {.padding = {24, 12, 24, 18}, .align = Align::Center}).Named("Plate");
    m_Plate = Backdrop(plate, Palette::Smoke, kPanelRadius);
    m_Icon = Icon(plate, 72);
    m_Text = Label(plate).Tint(kWhite).MaxWidth(300);
    column.GetNode().Add<GivesWayToInterface>(plate.GetNode());
}

// Sets scale, shift, icon, colour and text in both states, so nothing of the previous state
// lingers when a prompt is reused for another room.
void UnlockableRoomText::ShowUnlockRoomText(bool canUnlockNewRoom) {
    ShowArrowIndicator(false);
    GetNode().SetLocalScale(canUnlockNewRoom ? kInvitingScale : 1);
    GetNode().Find("Canvas")->SetLocalPosition(canUnlockNewRoom ? Vec3(0) : kLockedShift);
    m_Icon->m_Sprite = Sprites::Get(canUnlockNewRoom ? "icons/door" : "icons/lock");
    m_Plate->m_Color = canUnlockNewRoom ? kit::Palette::Confirm : kit::Palette::Smoke;
    if (canUnlockNewRoom) return m_Text->SetText("Tap to unlock room"_t);
    // The next level is the one that allows another room: at level 4 the text asks for 5. The
    // clamp keeps the number shown between 2 and 101.
    const int level = Clamp(InventoryBase::GetMainCounterLevel(), 1, kHighestNamedLevel);
    m_Text->SetText("Main Counter level XXX required"_t, level + 1);
}

}  // namespace mg
