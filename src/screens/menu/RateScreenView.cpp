/*
 * Builds the three dialogs of the rating prompt on one layer and keeps their roots, between which
 * the screen logic switches. The buttons only call back into that logic.
 */
#include "core/ui/kit/Dialog.h"
#include "core/ui/kit/Kit.h"
#include "engine/storage/Json.h"
#include "engine/storage/Paths.h"
#include "screens/menu/RateScreen.h"

namespace mg {

void RateScreen::Build() {
    using namespace kit;
    using enum ButtonStyle;
    auto layer = Layer(GetNode(), UILayer::Notice, 11);
    // Shared by the yes and no steps. The opening question does not offer it, so both of its
    // answers lead on to another step.
    const Choice later{"Close", "No thanks"_t, Neutral, [this] { CloseScreen(); }};

    auto question = Dialog(layer, {"Quick Question"_t,
                                   "icons/heart",
                                   "Are you enjoying Marrowgate?"_t,
                                   {{"No", "Not really"_t, Neutral, [this] { GoToNoGroup(); }},
                                    {"Yes", "Yes!"_t, Confirm, [this] { GoToYesGroup(); }}}});
    m_QuestionGrp = question.root;

    auto yes = Dialog(layer, {"Thank You!"_t,
                              "icons/star",
                              "Would you rate the game? Here are some gems for your trouble."_t,
                              {later, {"Rate", "Rate the game"_t, Confirm, [this] { OnPressRate(); }}}});
    m_YesGrp = yes.root;
    // This number is only for display and is read once, while building. The amount shown as
    // received later comes from the server's reply.
    const int gems = Json::Load(Paths::Content() / "rewards.json")["rating"]["gems"].As<int>();
    Price(yes.body, Currency::Gems, Surface::Panel, TextStyle::Title)->Set(GroupDigits(gems));

    auto no = Dialog(layer, {"Tell Us More"_t,
                             "icons/mail",
                             "Sorry to hear that. What could we do better?"_t,
                             {later, {"Feedback", "Write to us"_t, Confirm, [this] { OnPressFeedback(); }}}});
    m_NoGrp = no.root;
}

}  // namespace mg
