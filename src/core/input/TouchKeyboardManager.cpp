/*
 * Collects one line of typed text at a time and answers with an event. StartInput claims the
 * keyboard and opens the field, Update edits and redraws the text each frame, and confirming or
 * cancelling goes through Answer, which queues the result and closes the field. The text is held
 * as UTF-8 bytes but counted and erased by character.
 */
#include "core/input/TouchKeyboardManager.h"

#include <algorithm>
#include <cctype>

#include "core/audio/SoundManager.h"
#include "core/events/CEventManager.h"
#include "core/events/ScreenEvents.h"
#include "core/ports/PlayAnalytics.h"
#include "engine/input/Input.h"
#include "engine/text/Markup.h"
#include "engine/ui/UIText.h"

namespace mg {
namespace {

constexpr int kDefaultMaxLength = 1000;
constexpr std::string_view kSpecialCharacters = "_,`";
constexpr std::string_view kHiddenCharacter = "•";
constexpr const char* kZeroWidthSpace = "\u200B";

// In UTF-8, every other byte continues a character.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

void TellAnalytics(const std::string& line) {
    if (Port<PlayAnalytics>::IsBound()) Port<PlayAnalytics>::Get().DebugLog(line);
}

}  // namespace

bool TouchKeyboardManager::StartInput(std::string_view startText, int maxLength, bool isHidden,
                                      bool doSpecialCharacterCheck) {
    TouchKeyboardManager& keyboard = *Instance();
    // A request made while another is running returns false and leaves the running one untouched.
    if (std::exchange(keyboard.m_IsWaitingInput, true)) return false;
    keyboard.m_MaxLength = maxLength > 0 ? maxLength : kDefaultMaxLength;
    keyboard.m_IsHidden = isHidden;
    keyboard.m_DoSpecialCharacterCheck = doSpecialCharacterCheck;
    // The start text passes the same filter and limit as typed text, so m_MaxLength must be set
    // first. It is added to inputText, which Close has left empty.
    keyboard.Type(startText);
    keyboard.ShowText();
    keyboard.m_FieldGroup->SetActive(true);
    return true;
}

// Queues no event, so a caller that waits for an answer gets none.
void TouchKeyboardManager::CancelInput() { Instance()->Close(); }

void TouchKeyboardManager::Update() {
    if (!m_IsWaitingInput) return;
    // Leaves before the typed text is read, so characters of the same frame are dropped.
    if (Input::TakeKey(Key::Escape)) return OnPressCancel();
    if (Input::TakeKey(Key::Backspace)) EraseLast();

    const std::string_view typed = Input::TypedText();
    // Text behind a line break is ignored. Without a break lineEnd is npos and the whole text is
    // taken.
    const std::size_t lineEnd = typed.find_first_of("\r\n");
    Type(typed.substr(0, lineEnd));
    ShowText();
    if (lineEnd != typed.npos || Input::TakeKey(Key::Enter)) OnPressDone();
}

void TouchKeyboardManager::Type(std::string_view characters) {
    for (const char byte : characters) {
        // A backspace is itself a control character, so it erases without being added: "ab\bc"
        // ends as "ac".
        if (byte == '\b') EraseLast();
        // The cast is needed because iscntrl is undefined for negative values, which bytes of
        // multi-byte characters can be.
        if (!std::iscntrl(static_cast<unsigned char>(byte))) inputText += byte;
    }
    while (Length() > m_MaxLength) EraseLast();
}

void TouchKeyboardManager::EraseLast() {
    while (!inputText.empty() && !StartsCharacter(inputText.back())) inputText.pop_back();
    // The loop has removed the continuation bytes and this takes the leading one: for "é" first
    // 0xA9, then 0xC3.
    if (!inputText.empty()) inputText.pop_back();
}

int TouchKeyboardManager::Length() const { return static_cast<int>(std::ranges::count_if(inputText, StartsCharacter)); }

void TouchKeyboardManager::ShowText() {
    std::string dots;
    for (int i = Length(); m_IsHidden && i > 0; --i) dots += kHiddenCharacter;
    // A label drops the blanks at its end, and the caret would not move past them.
    const char* guard = inputText.ends_with(' ') ? kZeroWidthSpace : "";
    // Only the label gets the escaping and the guard; inputText stays as typed.
    m_FieldText->SetText(m_IsHidden ? dots : EscapeMarkup(inputText) + guard);
    m_CountText->SetText(fmt::format("{} / {}", Length(), m_MaxLength));
}

void TouchKeyboardManager::OnPressDone() {
    std::string text = inputText;
    if (m_DoSpecialCharacterCheck) {
        // Turns "a_b,c" into "a b c". The replaced characters are single ASCII bytes, so no
        // multi-byte character is broken.
        for (const char special : kSpecialCharacters) std::ranges::replace(text, special, ' ');
    }
    // Hidden input reaches neither the log nor the analytics.
    if (!m_IsHidden) {
        const std::string line = "User typed in " + text;
        Log::Message("{}", line);
        TellAnalytics(line);
    }
    SoundManager::GenericConfirm();
    Answer(std::move(text));
}

void TouchKeyboardManager::OnPressCancel() {
    TellAnalytics("User canceled input");
    SoundManager::GenericCancel();
    // Sends an empty text, which a listener cannot tell from confirming an empty field.
    Answer({});
}

void TouchKeyboardManager::Answer(std::string text) {
    CEventManager::QueueEvent(CEventPlayer_WaitForKeyboardInput(std::move(text)));
    Close();
}

void TouchKeyboardManager::Close() {
    m_IsWaitingInput = false;
    // Needed because the next StartInput appends to whatever is left here.
    inputText.clear();
    m_FieldGroup->SetActive(false);
}

}  // namespace mg
