#pragma once

// The word lists from which random shop names are made.

#include <string>
#include <vector>

namespace mg {

struct Text_Asset {
    // content/names.json, read on first use.
    static const Text_Asset& Get();

    std::string GetRandomName() const;

    std::vector<std::string> m_RandomName1, m_RandomName2, m_RandomName3;
};

}  // namespace mg
