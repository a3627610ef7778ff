#include "engine/ui/UIText.h"

#include "engine/scene/Scene.h"
#include "engine/text/Markup.h"

namespace mg {

void UIText::Build() {
    UIGraphic::Build();
    Localization::Observe(&OnLanguageChanged);
}

void UIText::SetText(std::string text) {
    m_Compose = nullptr;
    Show(std::move(text));
}

void UIText::SetText(const Term& term) {
    SetText([term] { return Translate(term); });
}

void UIText::SetText(const Term& term, const TermValue& value) {
    SetText([term, value] { return Translate(term, value); });
}

void UIText::SetText(std::function<std::string()> compose) {
    m_Compose = std::move(compose);
    Show(m_Compose());
}

std::string UIText::PlainText() const { return ParseMarkup(m_Text).plain; }

void UIText::SetFormat(const TextFormat& format) {
    if (std::exchange(m_Format, format) != format) Invalidate();
}

Vec2 UIText::PreferredSize(float widthLimit) const { return MeasureText(m_Text, m_Format, widthLimit); }

const TextLayout& UIText::GetLayout() const {
    const Vec2 box = GetRect().Size();
    if (!m_Layout || box != m_LayoutBox) {
        m_Layout = LayOutText(m_Text, m_Format, box);
        m_LayoutBox = box;
    }
    return *m_Layout;
}

void UIText::OnLanguageChanged() {
    for (UIText* label : Scene::FindAll<UIText>()) {
        if (label->m_Compose) label->m_Text = label->m_Compose();
        // The same text may have other letter forms now.
        label->Invalidate();
    }
}

void UIText::Show(std::string text) {
    if (text == m_Text) return;
    // The layout asks a text for its room only where its rectangle fits its content; without wrapping that room is
    // the same at every width. Where it stays, so does every rectangle, and only the glyphs are set again: a
    // countdown or a sum that keeps its width moves nothing.
    const Placement& placement = GetRect().GetPlacement();
    const bool hasFixedSize = placement.width != kFit && placement.height != kFit;
    const bool keepsItsRoom =
        hasFixedSize || (!m_Format.wrap && MeasureText(m_Text, m_Format) == MeasureText(text, m_Format));
    m_Text = std::move(text);
    if (keepsItsRoom) {
        m_Layout.reset();
    } else {
        Invalidate();
    }
}

void UIText::Invalidate() {
    m_Layout.reset();
    GetRect().InvalidateContent();
}

}  // namespace mg
