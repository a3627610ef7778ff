#pragma once

// The busy overlay, which covers everything while a spend or a reward waits for the server.

#include "core/events/CSingleton.h"

namespace mg {

class UpdatingServerScreen : public CSingleton<UpdatingServerScreen> {
public:
    static void OpenScreen();
    static void CloseScreen();

    bool m_IsActive = false;

private:
    void Build() override;

    Node* m_ScreenGrp = nullptr;
};

}  // namespace mg
