#pragma once

// Tells the game service what the achievements are called, and draws its list of them. Their titles, descriptions and
// pictures are those of the quests.

#include <vector>

#include "core/ui/GenericSliderScreen.h"
#include "core/ui/kit/Figures.h"

namespace mg {

struct AchievementRow;
struct CEventPlayer_OnLanguageChanged;
struct CEventPlayer_OnPressBackButton;

class AchievementsScreen final : public GenericSliderScreen {
private:
    void Build() override;
    void Start() override;
    void OnEnable() override;
    void OnLanguageChanged(const CEventPlayer_OnLanguageChanged&);
    void OnPressBackButton(const CEventPlayer_OnPressBackButton& evt);
    void Show(const std::vector<AchievementRow>& achievements);

    kit::Bar* m_EarnedBar = nullptr;
};

}  // namespace mg
