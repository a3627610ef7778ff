#pragma once

// One entry of the construction progress list: a job's picture, name and time left. It counts down by itself.

#include <variant>

#include "core/content/ShopEnums.h"
#include "core/ui/kit/Figures.h"

namespace mg {

class BuildProgressListScreen;
class PlacedObjectDisplay;
class RestockerObject;
class Tween;

struct BuildProgress {
    // The thing itself rather than its index, which changes when another object is removed.
    using Subject = std::variant<Handle<PlacedObjectDisplay>, Handle<RestockerObject>, EItemType>;

    Subject subject;
    Term name;
    const Sprite* icon = nullptr;
    int secondsPassed = 0;
    int seconds = 0;

    int GetTimeLeft() const { return seconds - secondsPassed; }
};

class BuildProgressUI final : public Component {
public:
    explicit BuildProgressUI(BuildProgressListScreen& list) : m_BuildProgressListScreen(list) {}

    void UpdateUI(BuildProgress progress);
    // One second passes.
    void UpdateTime();
    void OnPress();

private:
    void Build() override;
    void EvaluateBarAndTextUI();

    BuildProgressListScreen& m_BuildProgressListScreen;
    BuildProgress m_Progress;
    Tween* m_Anim = nullptr;
    UIImage* m_Image = nullptr;
    UIText* m_NameText = nullptr;
    kit::Bar* m_Bar = nullptr;
};

}  // namespace mg
