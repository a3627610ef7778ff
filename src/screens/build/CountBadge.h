#pragma once

// A red number on the corner of a button or a tab, hidden at 0.

#include "core/ui/kit/Widget.h"

namespace mg {

class CountBadge final : public Component {
public:
    void SetCount(int count);

private:
    void Build() override;

    UIText* m_Text = nullptr;
};

}  // namespace mg
