/*
 * Tests the path from recipe text to finished picture. The recipe tests feed short recipes through
 * Read and Draw and inspect the composed shapes directly: their places, colours, areas and errors.
 * The picture tests go further and check rendered PNG pixels, then compare the names in the real
 * recipes with those in the card tables.
 */
#include <SDL_image.h>
#include <glm/geometric.hpp>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

#include "art/Figure.h"
#include "art/Pictures.h"
#include "support/TempFolder.h"

namespace mg::art {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Colour kRed = Rgb(0xFF0000), kBlue = Rgb(0x0000FF);

// The colours are read first, so that the recipes can use red and blue. The "sets" line ends
// without a line break, which keeps the recipes' own line numbers unchanged.
Library Read(const std::string& recipes) {
    Library library;
    library.Read("colours.art", "colour red #ff0000; colour blue #0000ff");
    library.Read("test.art", "sets Quellith Destiny Ghost; " + recipes);
    return library;
}

// The recipes must define Test, since what the lookup returns is dereferenced at once.
Figure Draw(const std::string& recipes) {
    const Library library = Read(recipes);
    return Compose(library, *library.FindDrawing("Test"));
}

class Picture {
public:
    explicit Picture(const std::filesystem::path& file) {
        const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
        if (!loaded) throw std::runtime_error("cannot read " + file.string());
        // The conversion puts each pixel's bytes in the order r, g, b, a, which lets At read them
        // as SDL_Color.
        m_Surface.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }

    int Width() const { return m_Surface->w; }
    // Counts on rows without padding, and on x and y inside the picture.
    SDL_Color At(int x, int y) const { return static_cast<const SDL_Color*>(m_Surface->pixels)[y * Width() + x]; }

private:
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    Surface m_Surface{nullptr, SDL_FreeSurface};
};

TEST(Recipes, PlaceTheirCopies) {
    // The dot's own centre is 3,-10. Scaled by 2 and moved by 20,20 it lands on 26,0; flipped, on
    // 17,10; turned by 90 degrees, on 30,23. In the nested case the inner group stretches x to 6,
    // the outer one moves it to 16, and pair adds the mirrored copy. With sym the mirrored half
    // belongs to the same shape, so there is one centre.
    const std::pair<std::string, std::vector<Point>> cases[] = {
        {"ball 10,5 2 pair", {{10, 5}, {-10, 5}}},
        {"ball 0,0 2 row3,4,-1", {{0, 0}, {4, -1}, {8, -2}}},
        {"dot 20,20 2", {{26, 0}}},
        {"dot 20,20 1 flip", {{17, 10}}},
        {"dot 20,20 1 r90", {{30, 23}}},
        {"dot 0,0 1 spin2", {{3, -10}, {-3, 10}}},
        {"at 10,0 pair { at 0,0 2,1 { dot } }", {{16, -10}, {-16, -10}}},
        {"poly 0,0 8,4 0,8 sym", {{0, 4}}},
    };
    for (const auto& [recipe, centres] : cases) {
        const Figure figure = Draw("piece dot; ball 3,-10 1; monster Test red; " + recipe);
        ASSERT_EQ(figure.size(), centres.size()) << recipe;
        for (size_t i = 0; i < centres.size(); ++i) {
            EXPECT_LT(glm::distance(figure[i].region.GetBounds().Centre(), centres[i]), 0.1) << recipe;
            EXPECT_GT(figure[i].region.Area(), 0) << recipe;
        }
    }
}

TEST(Recipes, ASlotTakesTheGivenColourThenTheUsualOneThenTheInheritedOne) {
    // The piece has a usual colour for its first slot only, so its second ball inherits the
    // monster's second colour, red. In the second use, "a-" gives the first slot a darker shade of
    // the monster's first colour, and blue fills the second slot.
    const Figure figure = Draw(R"(
        piece usual blue; ball 0,0 1; ball 0,0 1 b
        monster Test red red; usual; usual 0,0 1 a- blue)");
    ASSERT_EQ(figure.size(), 4u);
    EXPECT_EQ(figure[0].colour, kBlue);
    EXPECT_EQ(figure[1].colour, kRed);
    EXPECT_EQ(figure[2].colour, Darker(kRed));
    EXPECT_EQ(figure[3].colour, kBlue);
}

TEST(Recipes, JoinsCutsAndMarkingsChangeTheLatestSolidShape) {
    // The line comes after the second box but is not solid, so join, cut and in all reach past it
    // to that box. Its area becomes 100 + 100 - 4 = 196, while the first box keeps its 100.
    const Figure figure = Draw(R"(
        monster Test red; box 0,0 10 0
        box 50,0 10 0; line 1 0,0 9,9; box 60,0 10 0 join; box 50,0 2 0 cut; ball 50,0 3 blue in)");
    ASSERT_EQ(figure.size(), 3u);
    EXPECT_NEAR(figure[0].region.Area(), 100, 0.1);
    EXPECT_NEAR(figure[1].region.Area(), 196, 0.1);
    EXPECT_TRUE(figure[0].markings.empty());
    EXPECT_EQ(figure[1].markings.size(), 1u);
}

TEST(Recipes, MistakesNameTheirFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"bal 0,0 1", "no shape or piece is called 'bal'"},
        {"ball 0,0 1 rde", "'rde' is no colour"},
        {"ball 0,0 1 red piar", "a shape has one colour"},
        {"ball 0,0 1 b", "nothing has given a colour for 'b'"},
        {"ball 0,0", "'ball' needs at least 2"},
        {"ball 0,0 1 in", "'in', 'join' and 'cut' need a solid shape"},
        {"Test", "a piece contains itself"},
        {"at 0,0 { ball 0,0 1", "this group is never closed"},
        {"}", "no group is open"},
        {"piece Test", "'Test' is already drawn at test.art:1"},
        {"colour green #0f0", "expected 'colour NAME #rrggbb'"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_THAT([&] { Draw("monster Test red // a remark\n" + line); },
                    ThrowsMessage<RecipeError>(HasSubstr("test.art:2: " + message)));
    }
}

TEST(Pictures, AreFittedOutlinedShadedAndStyledOnATransparentGround) {
    const TempFolder folder;
    // The ball lies far from the origin, so it can fill the picture only by being moved and
    // scaled. The blue marking reaches from 502 to 506, beyond the ball's edge at 503, and the
    // part outside must stay transparent.
    RenderAll(Read("monster Test red; ball 500,500 3; ball 504,500 2 blue in"), folder.Path());

    const Picture plain(folder / "Quellith_Test.png");
    ASSERT_EQ(plain.Width(), 256);
    EXPECT_EQ(plain.At(0, 0).a, 0);
    EXPECT_EQ(plain.At(128, 128).r, 255);
    EXPECT_LT(plain.At(128, 234).r, 240) << "the underside is shaded";
    EXPECT_EQ(plain.At(13, 127).a, 255);
    EXPECT_LT(plain.At(13, 127).r, 100) << "the outline is dark";
    EXPECT_EQ(plain.At(215, 120).b, 255);
    EXPECT_EQ(plain.At(252, 127).a, 0) << "a marking stays inside its shape";

    // Pixel 40 is the mirror image of pixel 215 in a width of 256, where the plain picture shows
    // the blue marking.
    const SDL_Color mirrored = Picture(folder / "Destiny_Test.png").At(40, 120);
    EXPECT_GT(mirrored.b, mirrored.r);
    const SDL_Color spectral = Picture(folder / "Ghost_Test.png").At(128, 128);
    EXPECT_GT(spectral.b, spectral.r);
}

TEST(Pictures, ThereIsOneForEveryCardOfTheTables) {
    const std::filesystem::path recipes = MG_ART_RECIPES;
    const std::map<std::string, std::vector<std::string>> setsOfTable{{"base", {"Quellith", "Destiny", "Ghost"}},
                                                                      {"korvane", {"Korvane"}},
                                                                      {"fantasy", {"FantasyRPG"}},
                                                                      {"cats", {"CatJob"}}};
    std::set<std::string> wanted{"Special_EarlyPlayer"}, drawn;
    for (const auto& [table, sets] : setsOfTable) {
        const auto json = nlohmann::json::parse(std::ifstream(recipes / "../cards" / (table + ".json")));
        for (const auto& monster : json.at("monsters")) {
            for (const std::string& set : sets) wanted.insert(set + "_" + monster.at("type").get<std::string>());
        }
    }
    const Library library = Library::Load(recipes);
    for (const Monster& monster : library.Monsters()) {
        for (const std::string& set : monster.sets) drawn.insert(set + "_" + monster.name);
    }
    // Compares both ways: a card without a drawing fails, and so does a drawing without a card.
    EXPECT_THAT(drawn, testing::ContainerEq(wanted));
}

}  // namespace
}  // namespace mg::art
