#pragma once

// A fixed pool of pop-ups over the shop. Each one that is shown follows its caller for a while, and is then free again.

#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace mg {

class GameCameraMovement;

class FloatingPopup : public Component {
public:
    // False keeps it up beyond its time.
    bool m_CanHide = true;
};

class FloatingPopups : public Component {
public:
    static constexpr float kDelayHideTime = 3;

    // `makePopup` adds a FloatingPopup to its node. They float `offsetY` above their callers, in world units. Pop-ups
    // that `keepApart` never cover each other, whichever pool they come from: older ones move up above newer ones. The
    // labels over the shop give way to all of them.
    FloatingPopups(int count, float offsetY, Template makePopup, bool keepApart = false)
        : m_Count(count), m_OffsetY(offsetY), m_MakePopup(std::move(makePopup)), m_KeepApart(keepApart) {}

    // Shows the first free pop-up, for the caller to fill; null when all are in use.
    template <std::derived_from<FloatingPopup> Popup>
    Popup* Show(Node& caller, Vec3 offsetPos, float timeOffset = 0) {
        return static_cast<Popup*>(ShowFirstFree(caller, offsetPos, timeOffset));
    }
    void HideAllUI();

private:
    struct Shown {
        FloatingPopup* popup;
        Handle<Node> caller;
        Vec3 offset;
        float timer;
    };

    void Build() override;
    // Measures the pop-ups while the game loads, so that the first one shown does not measure all of them.
    void Start() override;
    void Update() override;
    // After the customers and the camera have moved.
    UpdateOrder Order() const override { return UpdateOrder::Late; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

    FloatingPopup* ShowFirstFree(Node& caller, Vec3 offsetPos, float timeOffset);
    static void Follow(const Shown& shown, const GameCameraMovement& camera, const Camera::Sight& sight);
    // Follows the callers and hides the pop-ups whose time is up.
    void Advance();
    // Moves the pop-ups of these pools apart, once every one of them has followed its callers this frame, and tells
    // the labels where they show.
    static void PlaceTogether(const std::vector<FloatingPopups*>& pools);

    int m_Count;
    float m_OffsetY;
    Template m_MakePopup;
    bool m_KeepApart;
    std::vector<FloatingPopup*> m_PopupUIList;
    std::vector<Shown> m_ActivatedUIList;
    std::int64_t m_AdvancedFrame = -1;

    // The live pools that keep apart: they share the room over the shop.
    static inline std::vector<FloatingPopups*> keptApart;
};

}  // namespace mg
