#pragma once

// Behaviours that concern the application as a whole.

#include <string>

#include "core/events/CSingleton.h"

namespace mg {

// Turns the back key into the quit prompt.
class CloseApp : public Component {
    void Update() override;
};

// The handler of a button that opens a web address.
class GoToWebsite : public Component {
public:
    void GoToLink();

    std::string m_WebLink;
};

// Where on-screen debug lines would go; the game shows none.
class DebugTextTest : public CSingleton<DebugTextTest> {
public:
    static void PrintText(std::string_view) {}
    static void PrintText2(std::string_view) {}

private:
    void Awake() override { KeepFirstInstance(); }
};

}  // namespace mg
