#pragma once

// A pop-up that says or asks one thing: a picture, a sentence and a row of answers.

#include "core/ui/kit/Frames.h"

namespace mg::kit {

struct Choice {
    std::string name;
    Term text;
    ButtonStyle style;
    Action action;
};

struct DialogOptions {
    Term title;
    std::string_view sprite;
    Term message;
    std::vector<Choice> choices;
};

// It starts hidden. More content can go into `body`, between the message and the answers.
struct DialogFrame {
    Box root;
    Box body;
    Box answers;
};
DialogFrame Dialog(Parent layer, const DialogOptions& options);

// A turning ring with a few words, for as long as something is awaited.
Box Waiting(Parent parent, const Term& text);

}  // namespace mg::kit
