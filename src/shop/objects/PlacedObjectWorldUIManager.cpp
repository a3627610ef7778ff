#include "shop/objects/PlacedObjectWorldUIManager.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

#include "core/ui/GivesWayToInterface.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "shop/objects/PlacedObjectWorldUI.h"

namespace mg {
namespace {

// The smallest box around every rectangle held, or none where one of them has a side that is not a number, which
// meets whatever it is held against and so cannot be boxed.
std::optional<Rect> BoxAround(const std::map<const void*, std::vector<Rect>>& held) {
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const auto& [owner, rects] : held) {
        for (const Rect& rect : rects) {
            if (glm::any(glm::isnan(rect.min)) || glm::any(glm::isnan(rect.max))) return std::nullopt;
            box = {glm::min(box.min, rect.min), glm::max(box.max, rect.max)};
        }
    }
    return box;
}

}  // namespace

PlacedObjectWorldUI& PlacedObjectWorldUIManager::GetPlacedObjectWorldUI() {
    PlacedObjectWorldUIManager& pool = *Instance();
    const auto free = std::ranges::find(pool.m_PlacedObjectWorldUIList, false, &Entry::isTaken);
    Entry& entry = free != pool.m_PlacedObjectWorldUIList.end() ? *free : pool.AddPlacedObjectUIPrefab();
    entry.isTaken = true;
    entry.label->OnEndUpgrade();
    return *entry.label;
}

void PlacedObjectWorldUIManager::GiveBack(Handle<PlacedObjectWorldUI>& handle) {
    PlacedObjectWorldUI* label = std::exchange(handle, nullptr);
    if (!label) return;
    label->GetNode().SetActive(false);
    // Through the tree, because Instance() would make a new pool during a tear-down.
    if (auto* pool = label->GetNode().GetInParents<PlacedObjectWorldUIManager>()) {
        Entry& entry = *std::ranges::find(pool->m_PlacedObjectWorldUIList, label, &Entry::label);
        entry = Entry{.label = label};
    }
}

void PlacedObjectWorldUIManager::SetCovers(const void* owner, std::vector<Rect> onScreen) {
    if (onScreen.empty()) {
        covers.erase(owner);
    } else {
        covers[owner] = std::move(onScreen);
    }
}

Rect PlacedObjectWorldUIManager::LastOnScreen(const PlacedObjectWorldUI& label) {
    const auto& list = Instance()->m_PlacedObjectWorldUIList;
    const auto entry = std::ranges::find(list, &label, &Entry::label);
    return entry != list.end() ? entry->onScreen.OnScreen() : Rect{};
}

void PlacedObjectWorldUIManager::Update() {
    constexpr float kFadePerSecond = 6;
    // A pop-up moves with its customer: the label beneath yields faster, and starts a little before it is reached.
    constexpr float kYieldPerSecond = 12;
    constexpr float kReach = 12;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    struct Shown {
        Node* group;
        float distance;
        Rect onScreen;
        KeptCover* cover;
    };
    std::vector<Shown> shown;
    shown.reserve(m_PlacedObjectWorldUIList.size());
    // The labels are this node's children, and nothing moves while they are placed.
    const ScreenRects onScreen(&GetNode());
    const Vec3 eye = camera->GetNode().Position();
    for (Entry& entry : m_PlacedObjectWorldUIList) {
        if (!entry.isTaken || !entry.label->GetNode().IsActiveInHierarchy()) continue;
        Node& group = entry.label->ShownGroup();
        const Rect rect = onScreen.Of(group, entry.onScreen);
        const float distance = glm::length(onScreen.PositionOf(group, entry.onScreen) - eye);
        shown.push_back({&group, distance, rect, &entry.cover});
    }
    std::ranges::sort(shown, {}, &Shown::distance);
    std::vector<Rect> kept;
    kept.reserve(shown.size());
    const auto meets = [](const Rect& onScreen, const std::vector<Rect>& others) {
        return std::ranges::any_of(others, [&](const Rect& other) { return !onScreen.Intersection(other).IsEmpty(); });
    };
    // A label clear of the box around all the covers is clear of each; most labels are far from every pop-up.
    const std::optional<Rect> aroundCovers = BoxAround(covers);
    const auto underCover = [&](const Rect& reach) {
        if (aroundCovers && reach.Intersection(*aroundCovers).IsEmpty()) return false;
        return std::ranges::any_of(covers, [&](const auto& held) { return meets(reach, held.second); });
    };
    // Whether a label overlaps one before it follows from the places and covers of the labels up to it, in this
    // order, alone. While those are what they were in the last frame, bit for bit, so is the answer.
    std::size_t asBefore = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Shown& label = shown[i];
        const Rect reach{label.onScreen.min - kReach, label.onScreen.max + kReach};
        const bool covered = label.cover->IsUnder(label.onScreen) || underCover(reach);
        if (asBefore == i && i < m_Decided.size() && m_Decided[i].covered == covered &&
            std::memcmp(&m_Decided[i].onScreen, &label.onScreen, sizeof(Rect)) == 0) {
            ++asBefore;
        }
        const bool overlaps = asBefore > i ? m_Decided[i].overlaps : covered || meets(label.onScreen, kept);
        if (i < m_Decided.size()) {
            m_Decided[i] = {label.onScreen, covered, overlaps};
        } else {
            m_Decided.push_back({label.onScreen, covered, overlaps});
        }
        CanvasGroup& fade = CanvasGroup::Of(*label.group);
        const float step = (covered ? kYieldPerSecond : kFadePerSecond) * Time::Delta();
        fade.m_Alpha = overlaps ? std::max(fade.m_Alpha - step, 0.f)
                                : std::min(fade.m_Alpha + kFadePerSecond * Time::Delta(), 1.f);
        if (!overlaps) kept.push_back(label.onScreen);
    }
    m_Decided.resize(shown.size());
}

PlacedObjectWorldUIManager::Entry& PlacedObjectWorldUIManager::AddPlacedObjectUIPrefab() {
    Node& node = GetNode().AddChild(fmt::format("PlacedObjectWorldUI{}", m_PlacedObjectWorldUIList.size()));
    node.SetActive(false);
    return m_PlacedObjectWorldUIList.emplace_back(Entry{.label = &node.Add<PlacedObjectWorldUI>()});
}

}  // namespace mg
