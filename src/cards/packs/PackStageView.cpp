/*
 * Builds the node tree of a pack opening and the clips that move it. The clips find their nodes by
 * path, such as "Pack/Body/Top" or "Pile", so the names given while building and the paths in the
 * clips must change together. Build creates the CardOpeningVFX before the clips and the tear,
 * because PackOpenAnim keeps its pointer and BuildTear fills in its markers and effects. Later
 * siblings are drawn over earlier ones, so the order of creation is also the order of depth.
 */
#include "cards/face/CardOpeningVFX.h"
#include "cards/face/CardUI.h"
#include "cards/packs/CardTypeLabel.h"
#include "cards/packs/PackDraw.h"
#include "cards/packs/PackStage.h"
#include "cards/packs/RevealEffects.h"
#include "core/ui/kit/Kit.h"
#include "engine/anim/Animation.h"
#include "engine/render/Sprite.h"

namespace mg {
namespace {

using namespace kit;

constexpr float kPackWidth = 612, kPackHeight = 952;
constexpr float kCardWidth = 720;
// Where the pack tears, from its middle.
constexpr Vec3 kTearStart{276, 324, 0}, kTearEnd{-276, 324, 0}, kOffStage{-4000, 324, 0};
// Shared by the spark's arrival, the strip's flight, the wrapper's fall and the explosion, so that
// they stay together when it is changed.
constexpr float kTornAt = 0.42f;
// Into a flip: when the card stands on edge, and when its badge is stamped on.
constexpr float kFaceShowsAt = 0.24f, kStampedAt = 0.5f;
// One tilt for each card, the top card lying straight. With more cards than values here the rest
// would get a tilt of 0; with fewer the array would not compile.
constexpr float kPileTilts[PackDraw::kCardsPerPack] = {0, -3, 2.5f, -5.5f};

Vec3 Roll(float degrees) { return {0, 0, degrees}; }

// The idle loop of a closed pack, a hop with a wobble and then a rest from 1.3 to 1.8. The tracks
// with a single key hold no motion: they put back what PackOpenAnim has moved or faded, and hide
// the pile, so that the stage can be used for another pack.
AnimationClip PackDefaultAnim() {
    return AnimationClip("PackDefaultAnim")
        .Rotation(
            "Pack",
            {{0, 0}, {0.7f, 0}, {0.8f, Roll(4)}, {0.92f, Roll(-4)}, {1.04f, Roll(3)}, {1.16f, Roll(-2)}, {1.3f, 0}})
        .Scale("Pack", {{0, 1}, {0.6f, 1}, {0.72f, {1.05f, 0.96f, 1}}, {0.9f, {0.99f, 1.05f, 1}}, {1.3f, 1}})
        .Position("Pack", {{0, 0}, {0.9f, {0, 24, 0}}, {1.8f, 0}})
        .Position("Pack/Body/Top", {{0, 0}})
        .Rotation("Pack/Body/Top", {{0, 0}})
        .Alpha("Pack/Body/Top", {{0, 1}})
        .Alpha("Pack", {{0, 1}})
        .Alpha("Pile", {{0, 0}})
        .Loop();
}

// The spark runs along the seam and lifts the strip; then the wrapper drops and the cards spring out.
AnimationClip PackOpenAnim(CardOpeningVFX* vfx) {
    // The pile becomes visible at 0.2, while the wrapper still covers it: at a scale of 0.66 a
    // card is about 475 wide, against the pack's 612. It grows to full size only from 0.72, when
    // the wrapper is already falling. The clip holds a bare pointer to the effects, which must
    // live as long as it does; Build puts both on the same node.
    return AnimationClip("PackOpenAnim")
        .Rotation("Pack", {{0, 0}, {kTornAt, 0}, {1, Roll(-7)}})
        .Scale("Pack", {{0, 1}, {0.08f, {1.05f, 0.97f, 1}}, {0.3f, 1}})
        .Position("Pack", {{0, 0}, {kTornAt, 0}, {1, {0, -1500, 0}, Ease::InCubic}})
        .Alpha("Pack", {{0.85f, 1}, {1, 0}})
        .Rotation("Pack/Body/Top", {{0, 0}, {kTornAt, Roll(13), Ease::InQuad}, {0.9f, Roll(75), Ease::OutQuad}})
        .Position("Pack/Body/Top", {{0, 0}, {kTornAt, 0}, {0.9f, {-260, 1100, 0}, Ease::OutQuad}})
        .Alpha("Pack/Body/Top", {{0.65f, 1}, {0.9f, 0}})
        .Alpha("Pile", {{0, 0}, {0.2f, 1, Ease::Step}})
        .Position("Pile", {{0, {0, -50, 0}}, {0.35f, {0, -50, 0}}, {0.7f, {0, 200, 0}, Ease::OutCubic}, {1.05f, 0}})
        .Scale("Pile", {{0, 0.66f}, {0.72f, 0.66f}, {1.1f, 1, Ease::OutBack}})
        .Value("", [vfx](Node&, float share) { vfx->UpdateTrailNormalValue(share); },
               {{0, 0}, {kTornAt, 1, Ease::Linear}})
        .Event(0, [vfx] { vfx->SetTrailVFXVisibility(true); })
        .Event(kTornAt, [vfx] {
            // The trail's share reaches 1 at this same moment, so the spark is at the end of the
            // seam when it gives way to the explosion.
            vfx->HideTrailVFX();
            vfx->SetTrailVFXVisibility(false);
            vfx->SetOpenPackExplosionVFXVisibility(true);
        });
}

// A value track carries a float, so the side is a threshold: 0 shows the back and anything above
// it the face. The node must hold a CardUI.
void SetFaceUp(Node& card, float faceUp) { card.Get<CardUI>()->SetIsUnlocked(faceUp > 0); }

// A pose rather than a motion. It lays a card back in the pile, opaque and face down, whatever the
// flip or the exit has left behind.
AnimationClip CardDefaultAnim(float tilt) {
    return AnimationClip("CardDefaultAnim")
        .Position("", {{0, 0}})
        .Rotation("", {{0, Roll(tilt)}})
        .Scale("", {{0, 1}})
        .Alpha("", {{0, 1}})
        .Value("Card", SetFaceUp, {{0, 0}});
}

// The turn is faked by squeezing the width to 0.01 and widening it again. The face is swapped in
// one step at the narrowest point, where the change can't be seen. The clip starts from the card's
// own tilt, so it must get the same tilt as CardDefaultAnim or the card would jump.
AnimationClip CardFlipAnim(float tilt) {
    return AnimationClip("CardFlipAnim")
        .Rotation("", {{0, Roll(tilt)}, {kFaceShowsAt, Roll(4)}, {0.6f, 0, Ease::OutBack}})
        .Position("", {{0, 0}, {kFaceShowsAt, {0, 72, 0}}, {0.6f, 0}})
        .Scale("", {{0, 1},
                    {0.08f, 1.05f},
                    {kFaceShowsAt, {0.01f, 1.14f, 1}, Ease::InQuad},
                    {0.42f, 1.16f, Ease::OutQuad},
                    {0.66f, 1.04f}})
        .Value("Card", SetFaceUp, {{0, 0}, {kFaceShowsAt, 1, Ease::Step}});
}

// Takes over where the flip ends, straight and at a scale of 1.04, and keeps the face up. A change
// to the flip's last keys has to be repeated here.
AnimationClip CardExitAnim() {
    return AnimationClip("CardExitAnim")
        .Position("", {{0, 0}, {0.3f, {-1150, 240, 0}, Ease::InQuad}})
        .Rotation("", {{0, 0}, {0.3f, Roll(28), Ease::InQuad}})
        .Scale("", {{0, 1.04f}})
        .Alpha("", {{0.2f, 1}, {0.3f, 0}})
        .Value("Card", SetFaceUp, {{0, 1}});
}

// The badge stays invisible until 0.36, then shrinks from three times its size and hits at
// kStampedAt. Its time runs from when the badge is shown, as Build plays it on enable.
AnimationClip StampAnim() {
    return AnimationClip("Stamp")
        .Alpha("", {{0.36f, 0}, {0.42f, 1}})
        .Scale("", {{0.36f, 3}, {kStampedAt, 0.9f, Ease::InQuad}, {0.7f, 1, Ease::OutBack}});
}

AnimationClip ShakeAnim() {
    return AnimationClip("Shake").Position(
        "",
        {{0, 0}, {0.04f, {22, -14, 0}}, {0.1f, {-20, 12, 0}}, {0.16f, {14, 10, 0}}, {0.22f, {-8, -6, 0}}, {0.3f, 0}});
}

// An empty node that serves only as a position, measured from the parent's middle.
Node* Marker(Parent parent, Vec3 position) {
    Node* marker = Stack(parent).At(Anchor::Center);
    marker->SetLocalPosition(position);
    return marker;
}

}  // namespace

void PackStage::Build() {
    // The shake sits on the component's own node and the pack's clips on a group within it, so a
    // shake moves the whole stage without disturbing the tracks of the pack and the pile.
    Node& stage = Group(GetNode()).GetNode();
    m_ShakeAnim = &GetNode().Add<Animation>(ShakeAnim());
    m_OpeningVFX = &stage.Add<CardOpeningVFX>();

    // Made before the pile, so that the light stays behind the cards.
    m_CardRays = reveal::Rays(stage, 2100, kWhite).Hidden();
    m_CardRays->Add<PopIn>(0.3f);
    m_FoilCardGlow = reveal::FoilGlow(stage, 1900).Hidden();
    m_RareCardExplosion = reveal::Explosion(stage, 70, Palette::Coins).Hidden();
    m_RareCardExplosion->SetLocalScale(1.4f);
    BuildPile(Stack(stage).Named("Pile").GetNode());
    // Made after the pile, which it has to cover until the tear.
    BuildPack(Stack(stage).Named("Pack").GetNode());
    BuildTear(stage);
    m_PackAnim = &stage.Add<Animation>(PackDefaultAnim(), PackOpenAnim(m_OpeningVFX));

    // The upper right corner of a card: half its width is 360, so the badge's middle lies 108
    // inside the edge.
    Node* corner = Marker(stage, {252, 528, 0});
    m_OpeningVFX->m_NewCardExplosionVFX = reveal::Explosion(corner, 26, Palette::Fame).Hidden();
    m_OpeningVFX->m_NewCardExplosionVFX->SetLocalScale(0.45f);
    m_NewCardGrp = reveal::NewBadge(corner, 84).Tilted(-12).Hidden();
    m_NewCardGrp->Add<Animation>(StampAnim().Event(kStampedAt, [this] { m_OpeningVFX->PlayNewCardVFX(); }))
        .PlayOnEnable();

    m_CardTypeText =
        Make<CardTypeLabel>(stage, "CardType", kFaceShowsAt).At(Anchor::BottomEdge, {48, 0, 48, 228}).Hidden();
    m_Confetti = reveal::Confetti(stage).Hidden();

    auto hint = Column(stage, {.align = Align::Center}).At(Anchor::Bottom, 228).Named("TapHint");
    Icon(hint, "cards/reveal/tap", 192);
    hint.GetNode().Add<Pulse>();
    m_TapImage = hint;
}

// Each card gets a holder that carries the clips and, within it, a node named "Card" with the
// face. In the card clips the empty path means the holder and "Card" the face.
void PackStage::BuildPile(Node& pile) {
    for (int i = 0; i < PackDraw::kCardsPerPack; ++i) {
        auto holder = Stack(pile).Named(fmt::format("RevealCard{}", i));
        // The first card lies on top.
        holder.GetNode().SetSiblingIndex(0);
        CardUI* card = Make<CardUI>(holder, "Card", kCardWidth);
        // The card's data is read when the event fires and not while building, so a holder that is
        // used again announces the card it shows then.
        const auto flip =
            CardFlipAnim(kPileTilts[i]).Event(kFaceShowsAt, [this, card] { PlayFanfare(card->GetCardData()); });
        // Both lists grow together and keep the order of the draw, so one index finds a card and
        // its animation, although the siblings lie in reverse.
        m_CardList.push_back(card);
        m_CardAnimList.push_back(
            &holder.GetNode().Add<Animation>(CardDefaultAnim(kPileTilts[i]), flip, CardExitAnim()));
    }
}

// Bottom, strip and whole pack are pictures of equal size laid over each other, so the two parts
// line up without offsets. The strip's pivot follows from the seam: 0.06 of 612 lies 269 left of
// the middle and 0.84 of 952 lies 324 above it, close to kTearEnd.
void PackStage::BuildPack(Node& pack) {
    auto body = Stack(pack).Size(kPackWidth, kPackHeight).Named("Body");
    body.GetNode().Add<PopIn>(0.3f);
    m_PackImage = body;
    m_PackImageBtm = Icon(body, kFit).Size(kPackWidth, kPackHeight).Named("Bottom");
    // The strip swings about the end at which it still holds.
    m_PackImageTop = Icon(body, kFit).Size(kPackWidth, kPackHeight).Pivot(0.06f, 0.84f).Named("Top");
    // Last of the three, so it hides the two parts until it is switched off.
    auto whole = Icon(body, kFit).Size(kPackWidth, kPackHeight).Named("Whole");
    m_PackImageFull = whole;
    // Moved behind the pictures; at 1500 it reaches out past the pack on all sides.
    reveal::Glow(body, 1500, Palette::Coins.WithAlpha(0.4f)).GetNode().SetSiblingIndex(0);

    // Both foil layers hang under the whole pack and disappear with it. The list lets them be
    // switched as one.
    auto sheen = Icon(whole, "cards/pack/outline", kFit).Size(kPackWidth, kPackHeight).Tint(kWhite.WithAlpha(0.5f));
    sheen->m_Material = std::make_shared<UIMaterial>(
        UIMaterial{.texture = Sprites::Get("cards/reveal/sheen"), .speed = {0.3f, 0.1f}, .additive = true});
    m_FoilList = {sheen, reveal::Glitter(whole, {kPackWidth, kPackHeight})};
}

// Needs m_OpeningVFX, and runs after BuildPack so that the spark is drawn over the wrapper. The
// seam runs from right to left and stops 30 short of each edge, as half the pack is 306 wide.
void PackStage::BuildTear(Node& stage) {
    CardOpeningVFX& vfx = *m_OpeningVFX;
    vfx.m_TrailStartPos = Marker(stage, kTearStart);
    vfx.m_TrailEndPos = Marker(stage, kTearEnd);
    vfx.m_TrailHidePos = Marker(stage, kOffStage);
    vfx.m_OpenPackTrailVFX = reveal::SparkTrail(stage).Hidden();
    // Halfway along the seam, at {0, 324, 0}.
    vfx.m_ExplosionVFX = reveal::Explosion(Marker(stage, (kTearStart + kTearEnd) / 2.f), 50, Palette::Coins).Hidden();
}

}  // namespace mg
