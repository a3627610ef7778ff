#pragma once

// The roots of the interface, and the groups that fade or lock a part of it.

#include <span>

#include "engine/ui/UIRect.h"

namespace mg {

// Its parent must not be part of another canvas. A screen canvas covers the picture and is drawn over the world, in
// rising order. A world canvas stands where its node does, at its node's scale, and takes no presses.
class Canvas final : public Component {
public:
    enum class Space { Screen, World };

    static constexpr float kHeight = 1920;
    // On a screen narrower than 9:16 the canvas keeps this width and grows higher instead.
    static constexpr float kMinWidth = 1080;

    explicit Canvas(int order = 0, Space space = Space::Screen) : m_Order(order), m_Space(space) {}

    // A screen canvas's size in units, and the pixels in one unit.
    static Vec2 Size();
    static float Scale();
    // The active canvases in drawing order: by order, then by age.
    static std::span<Canvas* const> All();
    static void FitAllToScreen();

    int SortOrder() const { return m_Order; }
    bool IsInWorld() const { return m_Space == Space::World; }

    // A world canvas that is drawn turned to the camera, whatever its node's rotation.
    bool m_FacesCamera = true;

private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;
    void FitToScreen();

    int m_Order;
    Space m_Space;
    std::uint64_t m_Age = 0;
};

// The hit tester of the screen canvas on its node. Without an enabled one, presses pass through that canvas.
class UIRaycaster final : public Component {
    void Build() override {
        UIRect& rect = UIRect::Of(GetNode());
        if (!rect.m_Raycaster) rect.m_Raycaster = this;
    }
};

class CanvasGroup final : public Component {
public:
    static CanvasGroup& Of(Node& node) {
        CanvasGroup* group = UIRect::Of(node).Group();
        return group ? *group : node.Add<CanvasGroup>();
    }

    float m_Alpha = 1;
    // Off: the buttons below do nothing, but still cover what lies under them.
    bool m_Interactable = true;
    // Off: presses pass through everything below.
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) {
        if (blocks != m_BlocksRaycasts) Node::NoteChange();
        m_BlocksRaycasts = blocks;
    }

private:
    void Build() override { UIRect::Of(GetNode()).m_Group = this; }
    // A new group stops presses as much as no group does; letting them through counts when it is set.
    bool MayChangeHits() const override { return false; }

    bool m_BlocksRaycasts = true;
};

}  // namespace mg
