#include "drive/Monkey.h"

#include <fmt/format.h>

#include "core/player/CGameData.h"
#include "core/player/CPlayerData.h"
#include "core/player/SaveValidation.h"
#include "drive/Driver.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/UIPointer.h"

namespace mg::drive {
namespace {

constexpr int kVehicleSlots = 5;
constexpr int kThingsToTry = 6;

// The save check covers the counts of stock, packs, cards and time boosts; the balances are the player's to lose.
void CheckPlayerState() {
    CGameData state;
    state.CopyFromPlayerState();
    if (const auto problem = FindSaveProblem(state)) throw DriveError(std::string(*problem));
    const std::pair<bool, std::string_view> faults[] = {
        {CPlayerData::m_CoinValue.value < 0, "coins"},
        {CPlayerData::m_GemAmount < 0, "gems"},
        {state.m_FamePoint < 0, "fame"},
    };
    for (const auto& [isNegative, what] : faults) {
        if (isNegative) throw DriveError(fmt::format("negative {}", what));
    }
}

class Monkey {
public:
    explicit Monkey(Driver& driver) : m_Driver(driver), m_Chance(Random::Range(0, std::numeric_limits<int>::max())) {}

    void Act() {
        const int roll = m_Chance.Range(0, 100);
        if (roll < 45) return Press(AnyButton(), 0.05f);
        if (roll < 50) return Press(AnyButton(), m_Chance.Range(0.3f, 2.f));
        if (roll < 57) return Flurry();
        if (roll < 69) return Press(AnyThing(), 0.05f);
        if (roll < 79) return Press(AnyPoint(), 0.05f);
        if (roll < 89) return Drag(roll % 2 ? AnyPoint() : AnyThing());
        if (roll < 91) return Pinch();
        if (roll < 95) return m_Driver.Back();
        if (roll < 97) return m_Driver.Type(roll % 2 ? "Mönkey <猿>\b" : "\n");
        m_Driver.Wait(m_Chance.Range(0.2f, 3.f));
    }

private:
    // Only the button under the finger as it lands can be clicked, and a frame begins with the presses: what is safe
    // now is safe for a finger that lands next.
    static bool IsSafe(Vec2 point) {
        const UIButton* button = UIPointer::ButtonAt(Flipped(point));
        if (!button) return true;
        const std::string& name = button->GetNode().Name();
        return !name.starts_with("ConfirmQuit") && !name.starts_with("ConfirmDelete");
    }

    Vec2 AnyPoint() { return Screen::Size() * Vec2{m_Chance.Range(0.f, 1.f), m_Chance.Range(0.f, 1.f)}; }

    Vec2 AnyButton() {
        const auto buttons = PressableButtons();
        return buttons.empty() ? AnyPoint() : buttons[m_Chance.Range(0, static_cast<int>(buttons.size()))].point;
    }

    // An object or a vehicle in view. The first objects of a layout are the ones with the most to them.
    Vec2 AnyThing() {
        const int objects = static_cast<int>(CPlayerData::m_PlacedObjectDataList.size());
        for (int tries = 0; tries < kThingsToTry && objects > 0; ++tries) {
            const std::string name = m_Chance.Range(0, 4) == 0
                                         ? fmt::format("Vehicle_{}", m_Chance.Range(0, kVehicleSlots))
                                         : fmt::format("Object_{}", m_Chance.Range(0, m_Chance.Range(0, objects) + 1));
            if (const auto point = Locate(Target::Name(name))) return *point;
        }
        return AnyPoint();
    }

    void Press(Vec2 point, float seconds) {
        if (IsSafe(point)) m_Driver.Hold(Target::At(point), seconds);
    }

    // Taps in consecutive frames, mostly on one spot, that give no screen the time to open or close.
    void Flurry() {
        Vec2 point = AnyButton();
        for (int taps = m_Chance.Range(2, 6); taps > 0 && IsSafe(point); --taps) {
            Input::FeedDown(0, Flipped(point));
            m_Driver.Frame();
            Input::FeedUp(0, Flipped(point));
            m_Driver.Frame();
            if (m_Chance.Range(0, 3) == 0) point = AnyButton();
        }
    }

    void Drag(Vec2 from) {
        const Vec2 to = AnyPoint();
        if (IsSafe(from)) m_Driver.Drag(from, to, m_Chance.Range(0.1f, 0.8f));
    }

    void Pinch() {
        const float factor = m_Chance.Range(0.5f, 2.f);
        if (std::ranges::all_of(Driver::PinchStart(factor), IsSafe)) m_Driver.Pinch(factor);
    }

    Driver& m_Driver;
    Generator m_Chance;
};

}  // namespace

void RunMonkey(Driver& driver, float seconds) {
    Monkey monkey(driver);
    for (const double end = Time::Elapsed() + seconds; Time::Elapsed() < end;) {
        monkey.Act();
        if (driver.HasQuit()) throw DriveError("the game has quit");
        CheckPlayerState();
    }
}

}  // namespace mg::drive
