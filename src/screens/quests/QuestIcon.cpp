/*
 * Draws a quest's picture and its corner mark, both scaled from one size: at 138 they measure
 * about 127 and 41.
 */
#include "screens/quests/QuestIcon.h"

#include "core/content/QuestData.h"
#include "core/ui/kit/Kit.h"

namespace mg {

void QuestIcon::Build() {
    using namespace kit;
    auto frame = Inset(Box(*GetNode().GetRect()).Size(m_Size));
    m_QuestIcon = Icon(frame, m_Size * 0.92f);
    m_QuestMiniIcon = Icon(frame, m_Size * 0.3f).At(Anchor::TopLeft, -9);
}

void QuestIcon::Show(const QuestData& quest) {
    m_QuestIcon->m_Sprite = quest.icon;
    m_QuestIcon->GetNode().SetLocalScale(quest.iconScale);
    m_QuestMiniIcon->m_Sprite = quest.iconMini;
    // Set both ways, since a reused icon may go from a quest without a mark to one with it.
    m_QuestMiniIcon->GetNode().SetActive(m_QuestMiniIcon->m_Sprite != nullptr);
}

}  // namespace mg
