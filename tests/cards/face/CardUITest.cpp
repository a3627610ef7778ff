/*
 * Checks that a single CardUI can be given one card after another and shows the right layout,
 * texts and art for each. SetUp starts a game and makes the view; the tests then call SetCardUI
 * and let frames pass with Play so that the art can load.
 */
#include "cards/CardsTest.h"
#include "cards/album/CollectionChampionScreen.h"
#include "core/ui/kit/Kit.h"

namespace mg {
namespace {

using enum ECardBorderType;
using ECardExpansionType::Destiny, ECardExpansionType::Ghost, ECardExpansionType::Korvane;
using enum EMonsterType;

class CardUITest : public CardsTest {
protected:
    void SetUp() override {
        Start(kSkipTutorial);
        m_View = kit::Make<CardUI>(kit::Layer(Scene::Root().AddChild(), kit::UILayer::Reveal), "Card", 500.f);
    }

    CardUI* m_View = nullptr;
};

TEST_F(CardUITest, OneViewShowsEachKindOfCardInItsLayout) {
    // The first shown text also labels the row in SCOPED_TRACE, so `shown` must not be empty,
    // while `hidden` may be.
    const struct {
        CardData card;
        std::string layout;
        std::vector<std::string> shown, hidden;
    } cases[] = {
        {Card(PiggyB, Silver, true), "NormalGrp", {"021", "Silver Edition", "Rare"}, {"Champion"}},
        {CollectionChampionScreen::CardOf(PiggyA), "FullArtGrp", {"012", "Champion"}, {"Silver Edition", "1,588"}},
        {Card(PiggyA, FullArt, true), "FullArtGrp", {"012", "1,588"}, {"Champion"}},
        {{Korvane, Alpha}, "NormalGrp", {"11989"}, {"Silver Edition"}},
        {{.expansionType = Destiny, .monsterType = PiggyA, .borderType = Gold, .isChampionCard = true},
         "NormalGrp",
         {"004", "Gold Edition", "Champion"},
         {}},
        {{Ghost, PiggyA, FullArt, false, true}, "BlackGhost", {"940"}, {"006"}},
        {{Ghost, PiggyA, FullArt}, "WhiteGhost", {"940"}, {}},
        {CollectionChampionScreen::CardOf(EarlyPlayer), "SpecialCardGrp", {"Special Event"}, {"940"}},
    };
    // The rows share one view, so what a row leaves behind is caught by the next: "Silver Edition"
    // from the first must be gone in the second.
    for (const auto& [card, layout, shown, hidden] : cases) {
        SCOPED_TRACE(layout + " " + shown.front());
        m_View->SetCardUI(card);
        Play("wait 0.1");
        EXPECT_FALSE(m_View->IsMissingArt());
        for (const char* name : {"NormalGrp", "FullArtGrp", "BlackGhost", "WhiteGhost", "SpecialCardGrp"}) {
            const Node* node = m_View->GetNode().FindDescendant(name);
            // A layout that isn't found counts as not shown. Exactly the named one of the five may
            // be active.
            EXPECT_EQ(node && node->IsActiveInHierarchy(), name == layout) << name;
        }
        for (const std::string& text : shown) EXPECT_TRUE(Shows(text)) << text;
        for (const std::string& text : hidden) EXPECT_FALSE(Shows(text)) << text;
    }
}

TEST_F(CardUITest, ItsArtArrivesEvenIfTheCardChangedOrTheViewWasHiddenMeanwhile) {
    m_View->SetCardUI({Korvane, Alpha});
    // Set before the first picture can arrive, so the view must end with the art of the later
    // card.
    m_View->SetCardUI({Korvane, Beta});
    EXPECT_TRUE(m_View->IsMissingArt());
    Play("wait 0.1");
    EXPECT_FALSE(m_View->IsMissingArt());

    m_View->SetCardUI({Korvane, Gamma});
    // Hidden before any frame passes, so the picture comes in while the node is inactive. No frame
    // runs between showing it again and the check.
    m_View->GetNode().SetActive(false);
    Play("wait 0.1");
    m_View->GetNode().SetActive(true);
    EXPECT_FALSE(m_View->IsMissingArt());
}

}  // namespace
}  // namespace mg
