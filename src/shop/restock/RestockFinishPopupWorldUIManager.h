#pragma once

// The pool of restock pop-ups. It runs their clocks, because a pop-up is hidden until its first entry.

#include <vector>

#include "core/events/CSingleton.h"

namespace mg {

class RestockFinishPopupUI;

class RestockFinishPopupWorldUIManager : public CSingleton<RestockFinishPopupWorldUIManager> {
public:
    // A pop-up that is marked as taken.
    static RestockFinishPopupUI& GetWorldUI();

private:
    void Update() override;
    RestockFinishPopupUI& AddUIPrefab();

    std::vector<RestockFinishPopupUI*> m_WorldUIList;
};

}  // namespace mg
