/*
 * Input is fed first and a frame stepped after it, so each touch helper returns with its input
 * already handled. Drag() joins Press(), MoveBy() and Release(), and Tap() is a drag without any
 * way. The engine is shut down after each test, which takes the scene with it.
 */
#pragma once

// A fixture that steps the engine at 60 frames a second and touches the screen, and a listener that keeps records.

#include <gtest/gtest.h>

#include "core/events/CEventManager.h"
#include "core/input/TouchManager.h"
#include "core/ui/RaycasterManager.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace mg {

class TouchTest : public testing::Test {
protected:
    static constexpr float kFrame = 1 / 60.f;

    TouchTest() { Scene::Root().Spawn<RaycasterManager>("RaycasterManager"); }
    ~TouchTest() override { Engine::Shutdown(); }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::Step(kFrame);
    }
    static void Wait(float seconds) { Step(RoundToInt(seconds / kFrame)); }

    static void Press(Vec2 at) {
        Input::FeedDown(0, at);
        Step();
    }
    static void MoveBy(Vec2 way, int frames = 1) {
        const Vec2 from = Input::PointerPosition();
        for (int i = 1; i <= frames; ++i) {
            // Each point is reckoned from the start, not from the last point, so rounding does not
            // add up and the last frame lands on the full way.
            Input::FeedMove(0, from + way * static_cast<float>(i) / static_cast<float>(frames));
            Step();
        }
    }
    static void Release() {
        Input::FeedUp(0, Input::PointerPosition());
        Step();
    }
    static void Drag(Vec2 from, Vec2 way, int frames) {
        Press(from);
        MoveBy(way, frames);
        Release();
    }
    static void Tap(Vec2 at) { Drag(at, Vec2(0), 0); }
    static void Hit(Key key) {
        Input::FeedKey(key, true);
        Input::FeedKey(key, false);
        Step();
    }

    // Records what is sent after this call, so ask before the action. The list belongs to a new
    // component in the scene and lives as long as that does.
    template <class Record>
    static const std::vector<Record>& Heard() {
        struct Ear : Component {
            void Hear(const Record& record) { records.push_back(record); }
            std::vector<Record> records;
        };
        Ear& ear = Scene::Root().Spawn<Ear>("Ear");
        CEventManager::AddListener(&ear, &Ear::Hear);
        return ear.records;
    }

    // Set before the constructor's body runs, so the instance must exist without the fixture's
    // help.
    TouchManager& touch = *TouchManager::Instance();
};

}  // namespace mg
