/*
 * Lays out the champion album: a hint, the card page and a row for turning pages. The sheet starts
 * hidden, and its root becomes the m_ScreenGroup.
 */
#include "cards/album/CollectionChampionScreen.h"

namespace mg {

void CollectionChampionScreen::Build() {
    using namespace kit;
    auto sheet = Sheet(Layer(GetNode(), UILayer::Screen), "Champion Album"_t, [this] { CloseScreen(); });
    m_ScreenGroup = sheet.root.Hidden();

    auto hint = Row(sheet.body, {.gap = 24, .padding = {24, 0}});
    Icon(hint, "icons/trophy", 132);
    Label(hint, "Finish a season high on the leaderboard to win a champion card."_t).Grow().AlignLeft();
    BuildPage(sheet.body, Color::Hex(0x8E2440));

    auto pages = Row(sheet.body, {.gap = 24});
    IconButton(pages, "icons/left", ButtonStyle::Neutral, [this] { OnPressPrevious(); }).Named("PreviousPage");
    m_PageText = Label(pages, TextStyle::Heading).Width(264);
    IconButton(pages, "icons/right", ButtonStyle::Neutral, [this] { OnPressNext(); }).Named("NextPage");
    // The large view hangs from the root, not the body, so it is no part of the column of rows.
    BuildLargeView(sheet.root);
}

}  // namespace mg
