#pragma once

// One line of the achievements list: golden with a trophy once earned, and until then with a lock.

#include "engine/scene/Node.h"

namespace mg {

class QuestIcon;
class UIImage;
class UIText;
struct AchievementRow;
struct QuestData;

class AchievementUI final : public Component {
public:
    void Show(const AchievementRow& achievement, const QuestData& quest);

private:
    void BuildParts();

    Node* m_EarnedGlow = nullptr;
    QuestIcon* m_Icon = nullptr;
    UIText* m_TitleText = nullptr;
    UIText* m_DescriptionText = nullptr;
    UIImage* m_Mark = nullptr;
};

}  // namespace mg
