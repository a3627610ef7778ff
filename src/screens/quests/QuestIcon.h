#pragma once

// A quest's picture, with a small mark on its corner for the kind of task.

#include "engine/scene/Node.h"

namespace mg {

class UIImage;
struct QuestData;

class QuestIcon final : public Component {
public:
    explicit QuestIcon(float size) : m_Size(size) {}

    void Show(const QuestData& quest);

private:
    void Build() override;

    float m_Size;
    UIImage* m_QuestIcon = nullptr;
    UIImage* m_QuestMiniIcon = nullptr;
};

}  // namespace mg
