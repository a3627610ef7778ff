#pragma once

// A label. It asks the layout for the room its text needs, and shrinks the text into whatever room it gets.

#include <functional>
#include <optional>
#include <string>

#include "engine/text/Localization.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/UIGraphic.h"

namespace mg {

class UIText final : public UIGraphic {
public:
    UIText() : UIGraphic(Kind::Text) {}

    // Shown as given, tags included; pass what a player typed through EscapeMarkup.
    void SetText(std::string text);
    // These three follow the language. `compose` runs again when it changes, so it captures by value.
    void SetText(const Term& term);
    void SetText(const Term& term, const TermValue& value);
    void SetText(std::function<std::string()> compose);

    const std::string& Text() const { return m_Text; }
    // Without its tags.
    std::string PlainText() const;

    const TextFormat& Format() const { return m_Format; }
    void SetFormat(const TextFormat& format);

    Vec2 PreferredSize(float widthLimit) const override;
    // The text as it fits the rectangle now, from the rectangle's bottom left corner.
    const TextLayout& GetLayout() const;

private:
    static void OnLanguageChanged();

    void Build() override;
    void Show(std::string text);
    void Invalidate();

    std::string m_Text;
    std::function<std::string()> m_Compose;
    TextFormat m_Format;
    mutable std::optional<TextLayout> m_Layout;
    mutable Vec2 m_LayoutBox{0};
};

}  // namespace mg
