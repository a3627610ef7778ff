#pragma once

namespace mg {

// The pager's pages, from left to right.
enum class MenuPage { Offers, Cards, Shop, Quests, Ranking, Profile, Count };

inline constexpr int kMenuPageCount = static_cast<int>(MenuPage::Count);

}  // namespace mg
