/*
 * Fills a pop-up with a picture, a message and one button for each choice, and returns it hidden;
 * also builds the row with the turning icon.
 */
#include "core/ui/kit/Dialog.h"

#include "core/ui/kit/Kit.h"

namespace mg::kit {

DialogFrame Dialog(Parent layer, const DialogOptions& options) {
    auto popup = Popup(layer, options.title);
    // A column of its own, so that content added later stays above the answers.
    auto body = Column(popup.body, {.gap = 24});
    Icon(body, options.sprite, 216);
    Label(body, options.message);
    auto answers = Row(popup.body, {.gap = 24});
    for (const Choice& choice : options.choices) {
        auto button = Button(answers, choice.text, choice.style, choice.action).Named(choice.name).MinSize(384, 132);
        // Several answers share the row's width; a single one does not spread.
        if (options.choices.size() > 1) button.Grow();
    }
    return {popup.root.Hidden(), body, answers};
}

Box Waiting(Parent parent, const Term& text) {
    auto row = Row(parent, {.gap = 12, .padding = 12});
    Icon(row, "icons/refresh", 48).Tint(Palette::QuietText).GetNode().Add<Spin>(240);
    Label(row, text, TextStyle::Quiet);
    return row;
}

}  // namespace mg::kit
