#pragma once

// One row of the leaderboard.

#include <string>

#include "engine/scene/Component.h"

namespace mg {

class UIImage;
class UIText;

class LeaderboardUI : public Component {
public:
    // `rank` counts from 0; -1 is none.
    void UpdateUI(bool isPlayer, int rank, int point, const std::string& name);

    // The badge of a rank; empty below the hundredth place.
    static std::string BadgeSprite(int rank);

private:
    void Build() override;
    void BuildParts();

    UIImage* m_Background = nullptr;
    UIImage* m_RankingImage = nullptr;
    UIText* m_RankText = nullptr;
    UIText* m_ShopNameText = nullptr;
    UIText* m_PointText = nullptr;
};

}  // namespace mg
