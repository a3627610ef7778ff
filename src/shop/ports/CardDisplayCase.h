#pragma once

// The screen on which single cards are put up for sale.

namespace mg {

class CardDisplayCase {
public:
    virtual void OpenDisplayCase() = 0;
    virtual bool IsDisplayCaseOpen() const = 0;

protected:
    ~CardDisplayCase() = default;
};

}  // namespace mg
