#pragma once

// Where a player who left in the middle of a tutorial takes it up again. No screen is open and nothing is selected
// after a start, so a step that needs either gives way to one that fits the saved shop.

namespace mg {

struct TutorialPosition {
    int tutorial = 0;
    int step = 0;

    bool operator==(const TutorialPosition&) const = default;
};

// The first of the steps that need the bike selected.
inline constexpr TutorialPosition kOrderPosition{0, 22};

TutorialPosition ResumePosition(TutorialPosition saved);

}  // namespace mg
