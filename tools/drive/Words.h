#pragma once

// One line of a script, read word by word. Whatever is missing or malformed throws a DriveError.

#include <deque>
#include <string>
#include <string_view>

#include "drive/Targets.h"

namespace mg::drive {

class Words {
public:
    // Double quotes make one word, in which \" \\ \n and \b are escapes. Outside them, # starts a comment.
    explicit Words(std::string_view line);

    bool AtEnd() const { return m_Words.empty(); }
    void ExpectEnd() const;

    std::string NextText();
    double NextNumber();
    // A number that is not negative.
    double NextAmount();
    Vec2 NextPoint();
    Target NextTarget();

private:
    struct Word {
        std::string text;
        bool quoted;
    };
    std::deque<Word> m_Words;
};

}  // namespace mg::drive
