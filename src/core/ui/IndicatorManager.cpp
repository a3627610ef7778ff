#include "core/ui/IndicatorManager.h"

#include <array>
#include <limits>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIPointer.h"
#include "engine/ui/UIText.h"

namespace mg {
namespace {

// In canvas units, before the arrow's scale: its picture, and how far it bobs each way.
constexpr float kArrowSize = 240, kBobReach = 20;
// How far the tip reaches over the edge that it points at, in canvas units; and how far into the parent it may go
// instead, as shares of the way to its middle.
constexpr float kTipOverlap = 6;
constexpr std::array kTipDepths{0.f, 0.25f, 0.5f};
// Off the middle of the side, as shares of the way to its ends: a tile's picture seldom lies in its middle.
constexpr std::array kSideShifts{0.f, -0.5f, 0.5f};
// Where a cramped row leaves no room for the whole arrow, a smaller one may still fit between its words.
constexpr std::array kSizes{1.f, 0.75f, 0.5f};

// Where the arrow's middle goes from the parent's middle, in canvas units, which way the arrow then points, and how
// large it is drawn against its given scale.
struct Spot {
    Vec2 offset;
    float degrees;
    float size = 1;
};

float Area(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y; }
bool SameRect(const Rect& a, const Rect& b) { return a.min == b.min && a.max == b.max; }

// The part of the screen that the parent's clipping ancestors let through.
Rect ClipOf(const Node& parent) {
    Rect clip{Vec2(0), Screen::Size()};
    for (const Node* above = &parent; above; above = above->Parent()) {
        const UIRect* rect = above->GetRect();
        if (rect && (rect->m_ClipsChildren || rect->m_MasksChildren)) clip = clip.Intersection(rect->WorldRect());
    }
    return clip;
}

// What is drawn after the parent and can be seen, as the next rows of its list: those would lie over the arrow.
std::vector<Rect> DrawnOver(const Node& parent) {
    std::vector<Rect> over;
    for (const Node* branch = &parent; branch->Parent() && !branch->Get<Canvas>(); branch = branch->Parent()) {
        const auto siblings = branch->Parent()->Children();
        for (auto later = siblings.begin() + branch->SiblingIndex() + 1; later < siblings.end(); ++later) {
            if (!(*later)->GetInChildren<UIGraphic>()) continue;
            if (const Rect seen = UIPointer::VisibleRect(**later); !seen.IsEmpty()) over.push_back(seen);
        }
    }
    return over;
}

// Where words can be seen on the parent's canvas: what their lines cover, not the room that they were given.
std::vector<Rect> TextsAround(const Node& parent) {
    const auto* canvas = parent.GetInParents<Canvas>();
    std::vector<Rect> texts;
    for (const UIText* text : (canvas ? canvas->GetNode() : parent).GetAllInChildren<UIText>()) {
        const Rect seen = UIPointer::VisibleRect(text->GetNode());
        if (text->Text().empty() || seen.IsEmpty()) continue;
        const Vec2 corner = text->GetRect().WorldRect().min;
        const Rect& lines = text->GetLayout().bounds;
        const Rect words{corner + lines.min * Canvas::Scale(), corner + lines.max * Canvas::Scale()};
        if (const Rect shown = words.Intersection(seen); !shown.IsEmpty()) texts.push_back(shown);
    }
    return texts;
}

}  // namespace

void ArrowIndicatorUI::SetPosY(float posYOffset) {
    m_PosYOffset = posYOffset;
    m_PlacedFor = {};
}

void ArrowIndicatorUI::SetScale(float scale) {
    m_Scale = scale;
    m_ArrowTransformGrp->SetLocalScale(scale);
    m_PlacedFor = {};
}

void ArrowIndicatorUI::Update() {
    const UIRect* parent = GetNode().Parent() ? GetNode().Parent()->GetRect() : nullptr;
    if (parent && !SameRect(parent->WorldRect(), m_PlacedFor)) FindRoom();
}

// The given offset above the parent first, then from above, below, the left and the right: at the edge, and failing
// that reaching further in; then the same with a smaller arrow. The first that is seen whole, above its neighbours,
// and hides no words wins; else the one that hides least.
void ArrowIndicatorUI::FindRoom() {
    const Node* holder = GetNode().Parent();
    if (!holder || !holder->GetRect()) {
        m_ArrowTransformGrp->SetLocalPosition({0, m_PosYOffset, 0});
        m_ArrowTransformGrp->SetLocalRotation(Euler(0, 0, 0));
        m_ArrowTransformGrp->SetLocalScale(m_Scale);
        return;
    }
    const Node& parent = *holder;
    m_PlacedFor = parent.GetRect()->WorldRect();
    const float scale = Canvas::Scale();
    const Vec2 middle = m_PlacedFor.Center(), half = m_PlacedFor.Size() / (2 * scale);
    std::vector<Spot> spots{{{0, m_PosYOffset}, 0}};
    for (const float size : kSizes) {
        const float reach = (kArrowSize / 2 + kBobReach) * m_Scale * size - kTipOverlap;
        for (int side = 0; side < 4; ++side) {
            for (const float depth : kTipDepths) {
                for (const float shift : kSideShifts) {
                    const Vec2 tip = half * (1 - 2 * depth) + reach, along = half * shift;
                    const std::array<Spot, 4> around{{{{along.x, tip.y}, 0, size},
                                                      {{along.x, -tip.y}, 180, size},
                                                      {{-tip.x, along.y}, 90, size},
                                                      {{tip.x, along.y}, -90, size}}};
                    spots.push_back(around[side]);
                }
            }
        }
    }

    const Rect clip = ClipOf(parent);
    const std::vector<Rect> texts = TextsAround(parent), over = DrawnOver(parent);
    const auto cost = [&](const Spot& spot) {
        const float length = kArrowSize * m_Scale * spot.size, bob = kBobReach * m_Scale * spot.size;
        const bool isUpright = spot.degrees == 0 || spot.degrees == 180;
        const Vec2 extent = (isUpright ? Vec2(length, length + 2 * bob) : Vec2(length + 2 * bob, length)) * scale / 2.f;
        const Vec2 at = middle + spot.offset * scale;
        const Rect body{at - extent, at + extent};
        float hidden = Area(body) - Area(body.Intersection(clip));
        for (const Rect& text : texts) hidden += Area(body.Intersection(text));
        for (const Rect& cover : over) hidden += Area(body.Intersection(cover));
        return hidden;
    };
    const Spot* best = spots.data();
    float least = std::numeric_limits<float>::max();
    for (const Spot& spot : spots) {
        const float hidden = cost(spot);
        if (hidden >= least) continue;
        best = &spot;
        least = hidden;
        if (hidden <= 0) break;
    }
    m_ArrowTransformGrp->SetLocalPosition({best->offset, 0});
    m_ArrowTransformGrp->SetLocalRotation(Euler(0, 0, best->degrees));
    m_ArrowTransformGrp->SetLocalScale(m_Scale * best->size);
}

void IndicatorManager::Awake() {
    if (!KeepFirstInstance()) return;
    m_ArrowIndicatorUIList.resize(kArrowCount);
    for (auto& arrow : m_ArrowIndicatorUIList) ReturnToPool(arrow);
}

void IndicatorManager::Update() {
    for (auto& arrow : m_ArrowIndicatorUIList) {
        if (!arrow || !arrow->GetNode().IsActiveInHierarchy()) ReturnToPool(arrow);
    }
}

void IndicatorManager::ShowArrowIndicator(Node& parent, float posYOffset, float scale) {
    IndicatorManager* manager = Instance();
    if (!manager) return;
    for (ArrowIndicatorUI* arrow : manager->m_ArrowIndicatorUIList) {
        if (!arrow || arrow->GetNode().IsActiveSelf()) continue;
        arrow->SetPosY(posYOffset);
        arrow->SetScale(scale);
        arrow->GetNode().SetParent(parent);
        arrow->GetNode().SetActive(true);
        arrow->FindRoom();
        return;
    }
}

void IndicatorManager::HideAllIndicator() {
    IndicatorManager* manager = Instance();
    if (!manager) return;
    for (auto& arrow : manager->m_ArrowIndicatorUIList) manager->ReturnToPool(arrow);
}

void IndicatorManager::ReturnToPool(Handle<ArrowIndicatorUI>& arrow) {
    // An arrow is destroyed with what it points at, as on a scene load.
    if (!arrow) arrow = GetNode().Spawn<ArrowIndicatorUI>("HintArrow");
    arrow->GetNode().SetActive(false);
    arrow->GetNode().SetParent(GetNode());
}

}  // namespace mg
