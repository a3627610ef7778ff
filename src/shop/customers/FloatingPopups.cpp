#include "shop/customers/FloatingPopups.h"

#include <map>

#include "core/ui/GivesWayToInterface.h"
#include "core/ui/kit/Containers.h"
#include "engine/base/Time.h"
#include "shop/camera/GameCameraMovement.h"
#include "shop/objects/PlacedObjectWorldUIManager.h"

namespace mg {
namespace {

// What the pop-up's visible parts cover on the screen, with its parent's world matrix found already.
Rect OccupiedRect(const Node& node, const Mat4& parentToWorld) {
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    // A part's world matrix continues its parent's, the same products that Node::WorldMatrix takes from the root.
    // Each part's rectangle has been asked on the way down, so only its parent's arrangement needs settling.
    const auto add = [&](const Node& part, const Mat4& toWorld, auto&& self) -> void {
        if (const UIRect* rect = part.GetRect(); rect && rect->Graphic()) {
            const Rect shown = rect->WorldRect(toWorld, true);
            bounds = {glm::min(bounds.min, shown.min), glm::max(bounds.max, shown.max)};
        }
        for (const auto& child : part.Children()) {
            if (child->IsActiveSelf()) self(*child, toWorld * child->LocalMatrix(true), self);
        }
    };
    if (node.IsActiveSelf()) add(node, parentToWorld * node.LocalMatrix(), add);
    return bounds.IsEmpty() ? Rect{} : bounds;
}

}  // namespace

void FloatingPopups::Build() {
    const auto layer = kit::Layer(GetNode(), kit::UILayer::OverShop);
    for (int i = 0; i < m_Count; ++i) {
        Node& node =
            kit::Stack(layer).Named(fmt::format("Popup{}", i)).At(Anchor::Center).Pivot(0.5f, 0).Hidden().GetNode();
        m_MakePopup(node);
        if (node.ChildCount() > 0) node.Add<GivesWayToInterface>(node.Child(0));
        m_PopupUIList.push_back(node.Get<FloatingPopup>());
    }
}

void FloatingPopups::Start() {
    for (const FloatingPopup* popup : m_PopupUIList) popup->GetNode().GetRect()->Size();
}

FloatingPopup* FloatingPopups::ShowFirstFree(Node& caller, Vec3 offsetPos, float timeOffset) {
    for (FloatingPopup* popup : m_PopupUIList) {
        if (popup->GetNode().IsActiveSelf()) continue;
        popup->GetNode().SetActive(true);
        const GameCameraMovement& camera = *GameCameraMovement::Instance();
        Follow(m_ActivatedUIList.emplace_back(Shown{popup, caller, offsetPos + Vec3(0, m_OffsetY, 0), timeOffset}),
               camera, camera.GetSight());
        return popup;
    }
    return nullptr;
}

void FloatingPopups::HideAllUI() {
    for (FloatingPopup* popup : m_PopupUIList) popup->GetNode().SetActive(false);
    m_ActivatedUIList.clear();
}

void FloatingPopups::Update() {
    Advance();
    if (!m_KeepApart) return PlaceTogether({this});
    // The last pool to follow its callers this frame places them all.
    const bool allAdvanced = std::ranges::all_of(
        keptApart, [](const FloatingPopups* pool) { return pool->m_AdvancedFrame == Time::FrameCount(); });
    if (allAdvanced) PlaceTogether(keptApart);
}

void FloatingPopups::Advance() {
    // Moving the pop-ups moves no camera, so its sight is found once for all of them.
    const GameCameraMovement& camera = *GameCameraMovement::Instance();
    const Camera::Sight sight = camera.GetSight();
    for (Shown& shown : m_ActivatedUIList) {
        Follow(shown, camera, sight);
        shown.timer += Time::Delta();
        if (shown.timer >= kDelayHideTime && shown.popup->m_CanHide) shown.popup->GetNode().SetActive(false);
    }
    std::erase_if(m_ActivatedUIList, [](const Shown& shown) { return !shown.popup->GetNode().IsActiveSelf(); });
    m_AdvancedFrame = Time::FrameCount();
}

void FloatingPopups::OnEnable() {
    if (m_KeepApart && std::ranges::find(keptApart, this) == keptApart.end()) keptApart.push_back(this);
}

void FloatingPopups::OnDisable() {
    std::erase(keptApart, this);
    PlacedObjectWorldUIManager::SetCovers(this, {});
}

void FloatingPopups::PlaceTogether(const std::vector<FloatingPopups*>& pools) {
    constexpr float kGap = 4;
    constexpr int kMostMoves = 64;
    struct Entry {
        const Shown* shown;
        const FloatingPopups* pool;
    };
    // Newest first, so that older ones are the ones that move up.
    std::vector<Entry> entries;
    for (const FloatingPopups* pool : pools) {
        for (const Shown& shown : pool->m_ActivatedUIList | std::views::reverse) entries.push_back({&shown, pool});
    }
    std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return entry.shown->timer; });

    const auto overlap = [](const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); };
    std::vector<Rect> placed;
    std::map<const FloatingPopups*, std::vector<Rect>> covers;
    // The pop-ups of a pool share their layer, which no pop-up's move shifts: its world matrix is found once.
    std::vector<std::pair<const Node*, Mat4>> layers;
    const auto layerToWorld = [&layers](const Node& layer) -> const Mat4& {
        const auto found = std::ranges::find(layers, &layer, &std::pair<const Node*, Mat4>::first);
        return found != layers.end() ? found->second : layers.emplace_back(&layer, layer.WorldMatrix()).second;
    };
    for (const auto& [shown, pool] : entries) {
        Node& node = shown->popup->GetNode();
        Rect bounds = OccupiedRect(node, layerToWorld(*node.Parent()));
        float lift = 0;
        for (int moves = 0; pool->m_KeepApart && moves < kMostMoves; ++moves) {
            const auto below = std::ranges::find_if(placed, [&](const Rect& other) { return overlap(bounds, other); });
            if (below == placed.end()) break;
            const float step = below->max.y + kGap - bounds.min.y;
            bounds.min.y += step, bounds.max.y += step, lift += step;
        }
        if (lift > 0) node.SetPosition(node.Position() + Vec3(0, lift, 0));
        placed.push_back(bounds);
        // A pop-up that gives way to the interface itself covers nothing.
        if (!bounds.IsEmpty()) covers[pool].push_back(bounds);
    }
    for (const FloatingPopups* pool : pools) PlacedObjectWorldUIManager::SetCovers(pool, std::move(covers[pool]));
}

void FloatingPopups::Follow(const Shown& shown, const GameCameraMovement& camera, const Camera::Sight& sight) {
    if (!shown.caller) return;
    const Vec2 point = camera.GetScreenPoint(shown.caller->Position(), shown.offset, sight);
    shown.popup->GetNode().SetPosition({point, 0});
}

}  // namespace mg
