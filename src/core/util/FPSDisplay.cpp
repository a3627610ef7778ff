#include "core/util/FPSDisplay.h"

#include "core/ui/kit/Kit.h"
#include "engine/base/Time.h"
#include "engine/ui/Canvas.h"

namespace mg {
namespace {

constexpr float kSmoothing = 0.1f;
constexpr float kPixelsFromTop = 150;
constexpr float kShareOfScreenHeight = 0.03f;
constexpr int kAboveEverything = 99;

}  // namespace

void FPSDisplay::Build() {
    using namespace kit;
    m_Label = Label(Layer(GetNode(), UILayer::System, kAboveEverything))
                  .FontSize(Canvas::Size().y * kShareOfScreenHeight)
                  .Tint(Color::Hex(0x00FF00))
                  .At(Anchor::TopRight, {0, kPixelsFromTop / Canvas::Scale()});
}

void FPSDisplay::Update() {
    deltaTime = Lerp(deltaTime, Time::Delta(), kSmoothing);
    m_Label->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
}

}  // namespace mg
