/*
 * Lays out the name field, the error line and the waiting notice, the last two hidden at first.
 * The field and its pencil button share one handler, which ignores presses while an edit is
 * pending.
 */
#include "core/ui/kit/Dialog.h"
#include "core/ui/kit/Kit.h"
#include "screens/settings/PlayerRenameUI.h"

namespace mg {

void PlayerRenameUI::Build() {
    using namespace kit;
    auto column = AsColumn(GetNode(), {.gap = 12});
    auto field = Inset(Row(column, {.gap = 12, .padding = {36, 12, 12, 12}})).Named("NameField");
    Pressable(field, [this] { OnEditNameButtonPress(); });
    m_NameText = Label(field, TextStyle::Title).Tint(Palette::Brand).OneLine().Grow();
    IconButton(field, "icons/pencil", ButtonStyle::Neutral, [this] { OnEditNameButtonPress(); }).Named("EditName");
    m_ErrorText = Label(column, TextStyle::Small).Tint(Palette::Danger).Hidden();
    m_UpdatingText = Waiting(column, "Updating..."_t).Hidden();
}

}  // namespace mg
