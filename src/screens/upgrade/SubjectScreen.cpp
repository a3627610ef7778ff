/*
 * Builds and fills the part that pop-ups about one subject share: title, spotlit picture, level
 * line, description and stat bars. BuildSubject creates the widgets and keeps pointers to them,
 * and the two Show methods write through those pointers, so BuildSubject has to run first.
 */
#include "screens/upgrade/SubjectScreen.h"

#include "core/ui/kit/Kit.h"
#include "engine/base/Log.h"
#include "screens/upgrade/UpgradeBarUI.h"

namespace mg {

kit::Frame SubjectScreen::BuildSubject(int barCount, int step) {
    using namespace kit;
    const Frame popup = Popup(Layer(GetNode(), UILayer::Popup, step), {}, [this] { CloseScreen(); });
    m_ScreenGroup = popup.root;
    m_NameText = popup.title;

    auto header = Row(popup.body, {.gap = 24});
    m_Image = Icon(Spotlight(header, 372), 312).At(Anchor::Center);
    auto words = Column(header, {.gap = 12}).Grow();
    m_LevelText = Label(words, TextStyle::Heading).Tint(Palette::Brand).AlignLeft();
    m_DescriptionText = Label(words, TextStyle::Quiet).AlignLeft();

    // Bars are appended, so their index in the list is the order in which they were made.
    for (int i = 0; i < barCount; ++i) m_UpgradeFillBarList.push_back(Make<UpgradeBarUI>(popup.body, "Stat"));
    return popup;
}

void SubjectScreen::ShowSubject(const Term& name, const Sprite* icon, float iconScale, const Term& description) {
    m_NameText->SetText(name);
    m_Image->m_Sprite = icon;
    m_Image->GetNode().SetLocalScale(iconScale);
    m_DescriptionText->SetText(description);
    m_DescriptionText->GetNode().SetActive(!description.Key().empty());
}

// At the top level `text` and `level` go unused, and the fixed wording takes their place.
void SubjectScreen::ShowLevel(const Term& text, int level, bool isMaxLevel) {
    if (!isMaxLevel) return m_LevelText->SetText(text, level);
    Log::Message("Reached max level");
    m_LevelText->SetText("Level MAX"_t);
}

}  // namespace mg
