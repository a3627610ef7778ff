/*
 * Draws one leaderboard row in two stages: Build only sets the row's layout and height, and the
 * first UpdateUI creates the widgets through BuildParts before filling them. m_Background doubles
 * as the sign that the parts exist. Ranks count from 0 except in the text and the sprite names.
 */
#include "screens/season/LeaderboardUI.h"

#include "core/ui/kit/Kit.h"
#include "engine/render/Sprite.h"
#include "engine/text/Markup.h"
#include "screens/season/Season.h"

namespace mg {

using namespace kit;

namespace {

constexpr int kMedalCount = 3;
constexpr int kTopTen = 10;
constexpr Color kPlayerColor = Color::Hex(0xFFE9A8);

}  // namespace

void LeaderboardUI::Build() { AsRow(GetNode(), {.gap = 18, .padding = {18, 0, 30, 0}}).Height(120); }

// On first use: most of the pool's hundred rows are never shown.
void LeaderboardUI::BuildParts() {
    auto row = Card(Box(*GetNode().GetRect()));
    m_Background = GetNode().Find("Surface")->Get<UIImage>();
    auto badge = Icon(row, 102);
    m_RankingImage = badge;
    m_RankText = Label(badge).Outlined().OneLine().At(Anchor::Fill, 18);
    m_ShopNameText = Label(row, TextStyle::Heading).OneLine().AlignLeft().Grow();
    m_PointText = Label(row).Tint(Palette::Brand).OneLine();
}

// Ranks 0 to 2 have a sprite each, so rank 0 gives ranks/place1; 3 to 9 share top10 and 10 to 99
// share top100.
std::string LeaderboardUI::BadgeSprite(int rank) {
    if (rank < 0 || rank >= kRankedPlaces) return {};
    if (rank < kMedalCount) return fmt::format("ranks/place{}", rank + 1);
    return rank < kTopTen ? "ranks/top10" : "ranks/top100";
}

void LeaderboardUI::UpdateUI(bool isPlayer, int rank, int point, const std::string& name) {
    if (!m_Background) BuildParts();
    m_Background->m_Color = isPlayer ? kPlayerColor : Palette::Card;
    m_RankingImage->m_Sprite = Sprites::Get(BadgeSprite(rank));
    m_RankText->SetText(rank == kNoRank ? "-" : GroupDigits(rank + 1));
    // Medal places hide the number; the test for a negative rank keeps the "-" of kNoRank visible.
    m_RankText->SetEnabled(rank < 0 || rank >= kMedalCount);
    if (name.empty()) {
        m_ShopNameText->SetText("Tamer"_t);
    } else {
        m_ShopNameText->SetText(EscapeMarkup(name));
    }
    m_PointText->SetText("XXX pts"_t, point);
}

}  // namespace mg
