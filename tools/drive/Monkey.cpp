#include "drive/Monkey.h"

#include "drive/Driver.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/UIPointer.h"

namespace mg::drive {
namespace {

class Monkey {
public:
    explicit Monkey(Driver& driver) : m_Driver(driver), m_Chance(Random::Range(0, std::numeric_limits<int>::max())) {}

    void Act() {
        const int roll = m_Chance.Range(0, 100);
        if (roll < 50) return Press(AnyButton(), 0.05f);
        if (roll < 55) return Press(AnyButton(), m_Chance.Range(0.3f, 2.f));
        if (roll < 77) return Press(AnyPoint(), 0.05f);
        if (roll < 89) return Drag();
        if (roll < 91) return m_Driver.Pinch(m_Chance.Range(0.5f, 2.f));
        if (roll < 95) return m_Driver.Back();
        if (roll < 97) return m_Driver.Type(roll % 2 ? "Mönkey <猿>\b" : "\n");
        m_Driver.Wait(m_Chance.Range(0.2f, 3.f));
    }

private:
    static bool IsFinal(Vec2 point) {
        const UIButton* button = UIPointer::ButtonAt(Flipped(point));
        if (!button) return false;
        const std::string& name = button->GetNode().Name();
        return name.starts_with("ConfirmQuit") || name.starts_with("ConfirmDelete");
    }

    Vec2 AnyPoint() { return Screen::Size() * Vec2{m_Chance.Range(0.f, 1.f), m_Chance.Range(0.f, 1.f)}; }

    Vec2 AnyButton() {
        const auto buttons = PressableButtons();
        return buttons.empty() ? AnyPoint() : buttons[m_Chance.Range(0, static_cast<int>(buttons.size()))].point;
    }

    // A button that is springing in may be somewhere else by the time the finger lands, so look again a frame later.
    bool IsSafe(Vec2 point) {
        if (IsFinal(point)) return false;
        m_Driver.Frame();
        return !IsFinal(point);
    }

    void Press(Vec2 point, float seconds) {
        if (IsSafe(point)) m_Driver.Hold(Target::At(point), seconds);
    }

    void Drag() {
        const Vec2 from = AnyPoint();
        const Vec2 to = AnyPoint();
        if (IsSafe(from)) m_Driver.Drag(from, to, m_Chance.Range(0.1f, 0.8f));
    }

    Driver& m_Driver;
    Generator m_Chance;
};

}  // namespace

void RunMonkey(Driver& driver, float seconds) {
    Monkey monkey(driver);
    for (const double end = Time::Elapsed() + seconds; Time::Elapsed() < end && !driver.HasQuit();) monkey.Act();
}

}  // namespace mg::drive
