/*
 * Lays out a fixed board of card places and turns a pointer position back into a place on it.
 * Build creates all trays, cards and three invisible markers once; Prepare then sizes the board
 * and clears it for an opening, and Deal fills the places one at a time. Drawing and tapping share
 * the same u and v coordinates, so the constants for card centres and those for tap limits have to
 * be changed together.
 */
#include "cards/packs/CardGrid.h"

#include "cards/packs/PackDraw.h"
#include "cards/packs/PrizeCard.h"
#include "core/content/InventoryBase.h"
#include "core/ui/kit/Kit.h"
#include "engine/base/Log.h"

namespace mg {
namespace {

using namespace kit;

// The tap mapping reads the left four columns this much further left, which leaves a gutter between the two packs of a
// row. Its rows are bands of uneven height.
constexpr float kLeftPackShift = 0.11f;
constexpr float kBandHeight = 0.11f;
// The highest index RowAt can reach is 9, because 1 / 0.11 is 9.09, and that is the last entry
// here. A smaller band height needs a longer table.
constexpr int kRowOfBand[] = {0, 1, 1, 2, 2, 2, 3, 3, 4, 4};
constexpr float kLeftLimit = -0.25f, kRightLimit = 1.15f, kTopLimit = -0.15f, kBottomLimit = 1.1f;

// Evenly spaced rows of cards of this size lie wholly within their bands.
constexpr float kFirstRowV = -0.015f, kRowPitchV = 0.255f;
constexpr Vec2 kMarkerSpan{936, 860};
constexpr float kCardWidth = 108;
constexpr float kRowHeight = kRowPitchV * kMarkerSpan.y;
constexpr float kBoardWidth = (1 + kLeftPackShift) * kMarkerSpan.x;
// More rows leave no room for the packs' picture.
constexpr int kMostRowsWithHeading = 3;

float CentreU(int column) {
    return (column + 0.5f) / CardGrid::kColumns - (column < PackDraw::kCardsPerPack ? kLeftPackShift : 0);
}

float CentreV(int row) { return kFirstRowV + row * kRowPitchV; }

// A point on the board, for something to be centred on.
Box PointAt(Parent board, float u, float v) {
    auto point = Stack(board).Size(0).At(Anchor::TopLeft);
    // Adding the shift back puts u = -0.11, the left edge of column 0, at x = 0. The centre of row
    // 0 comes out half a row height below the board's top.
    point.GetNode().SetLocalPosition(
        {(u + kLeftPackShift) * kMarkerSpan.x, (kFirstRowV - v) * kMarkerSpan.y - kRowHeight / 2, 0});
    return point;
}

}  // namespace

void CardGrid::Build() {
    auto column = AsColumn(GetNode(), {.gap = 12, .align = Align::Center});
    auto heading = Row(column, {.gap = -132, .padding = {0, 0, 0, 48}});
    m_Heading = heading;
    for (const float tilt : {12.f, 0.f, -12.f}) m_PackImages.push_back(Icon(heading, kFit).Size(270, 420).Tilted(tilt));
    m_PackCountText = Label(heading).FontSize(108).Outlined().OneLine().At(Anchor::BottomRight, {0, 0, -72, 24});

    auto board = Stack(column).Width(kBoardWidth).Named("Board");
    m_MultiPackViewCardBlocker = board;
    // The whole board is one button and its callback carries no position, so the card that was hit
    // has to be found through IndexAt.
    Blocker(board).GetNode().Add<UIButton>().m_OnClick = m_OnTap;
    // These markers differ from one another in one axis only, which lets IndexAt read the board's
    // real width and height from their positions.
    m_TestPos = PointAt(board, 0, 0);
    m_TestPos2 = PointAt(board, 1, 0);
    m_TestPosBtm = PointAt(board, 0, 1);
    for (int first = 0; first < kCapacity; first += PackDraw::kCardsPerPack) {
        const float u = (CentreU(first % kColumns) + CentreU(first % kColumns + PackDraw::kCardsPerPack - 1)) / 2;
        auto place = PointAt(board, u, CentreV(first / kColumns));
        m_Trays.push_back(Shape(place, Palette::Dim, 20).Size(486, 180).At(Anchor::Center));
    }
    for (int i = 0; i < kCapacity; ++i) {
        auto place = PointAt(board, CentreU(i % kColumns), CentreV(i / kColumns));
        m_MultiOpenAllCardList.push_back(
            Make<PrizeCard>(place, fmt::format("GridCard{}", i), kCardWidth).At(Anchor::Center));
    }
    m_MoreCardsText = Label(column, TextStyle::Heading).Outlined().OneLine();
}

void CardGrid::Prepare(ECollectionPackType packType, int packCount, int cardCount) {
    // Rounds up to whole rows: 20 cards need 3 and keep the heading, 28 need 4 and lose it. Cards
    // beyond the capacity add no rows and are only counted in the text below the board.
    const int rows = std::min((cardCount + kColumns - 1) / kColumns, kRows);
    m_MultiPackViewCardBlocker->GetRect()->SetHeight(rows * kRowHeight);
    for (int i = 0; i < std::ssize(m_Trays); ++i) m_Trays[i]->SetActive(i * PackDraw::kCardsPerPack < cardCount);
    for (PrizeCard* view : m_MultiOpenAllCardList) view->Hide();

    m_Heading->SetActive(rows <= kMostRowsWithHeading);
    for (int i = 0; i < std::ssize(m_PackImages); ++i) {
        m_PackImages[i]->m_Sprite = InventoryBase::GetCollectedPackSprite(packType).fullSprite;
        // The middle picture is dropped for exactly two packs, so that the two tilted ones stand
        // for them.
        m_PackImages[i]->GetNode().SetActive(i != 1 || packCount != 2);
    }
    m_PackCountText->SetText(fmt::format("×{}", packCount));
    m_MoreCardsText->GetNode().SetActive(cardCount > kCapacity);
    m_MoreCardsText->SetText("XXX more cards went to your album"_t, cardCount - kCapacity);
}

// The index must stay below kCapacity even when more cards were drawn, since at() throws beyond
// it.
void CardGrid::Deal(int index, const CardData& card) { m_MultiOpenAllCardList.at(index)->Show(card); }

// Measuring against the markers makes the result independent of the board's place and scale on
// screen. The place returned may lie past the last card dealt, so the caller has to check it
// against its own list.
std::optional<int> CardGrid::IndexAt(Vec2 pointer) const {
    const Vec3 origin = m_TestPos->Position();
    const int column = ColumnAt((pointer.x - origin.x) / (m_TestPos2->Position().x - origin.x));
    const int row = RowAt((pointer.y - origin.y) / (m_TestPosBtm->Position().y - origin.y));
    Log::Message("indexX = {} indexY = {}", column, row);
    if (column < 0 || row < 0) return std::nullopt;
    return column + kColumns * row;
}

// Tries the shifted left pack first, then the unshifted columns. At u = 0.3275 the shifted value
// is 0.4375, giving column 3; at 0.5625 the first try gives 5, so the plain value decides and
// gives 4. A tap in the gutter, such as u = 0.45, counts as column 3, and one slightly past the
// right edge as the last column.
int CardGrid::ColumnAt(float u) {
    if (u <= kLeftLimit || u >= kRightLimit) return -1;
    const int inLeftPack = FloorToInt(kColumns * Clamp01(u + kLeftPackShift));
    return inLeftPack < PackDraw::kCardsPerPack ? inLeftPack : std::min(FloorToInt(kColumns * u), kColumns - 1);
}

// Taps slightly above or below the rows are clamped to the first or last one. For v = 0.495, the
// centre of row 2, the band is 4 and the table gives 2.
int CardGrid::RowAt(float v) {
    if (v <= kTopLimit || v >= kBottomLimit) return -1;
    return kRowOfBand[FloorToInt(Clamp01(v) / kBandHeight)];
}

}  // namespace mg
