/*
 * Turns a tagged text into glyph clusters that depend on neither font size nor line width, and
 * keeps the results. On a cache miss the tags are parsed, the text becomes UTF-16 with a colour
 * for each unit, line ends are marked, and the text is split into runs that HarfBuzz shapes one by
 * one. Indexes into the UTF-16 text tie these steps together: HarfBuzz hands them back as cluster
 * values, which then look up colours and breaks. The cache, the line breaker and the shaping
 * buffer are shared statics without a lock, so calls must not overlap.
 */
#include "engine/text/ShapedText.h"

#include <hb.h>
#include <unicode/brkiter.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/base/Owned.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"

namespace mg {
namespace {

constexpr std::size_t kCacheCapacity = 2048;

// A stretch of UTF-16 units that one font shapes in one direction.
struct Run {
    int start = 0;
    int end = 0;
    FontId font = Fonts::kMain;
    hb_script_t script = HB_SCRIPT_COMMON;
    std::uint8_t level = 0;
};

// Characters such as ASCII digits, spaces and many combining marks belong to no one script and
// take on that of the run around them.
bool IsOwnScript(hb_script_t script) { return script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED; }

icu::BreakIterator& LineBreaker() {
    static const auto breaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createLineInstance(icu::Locale("en@lb=strict"), status));
        if (U_FAILURE(status)) throw std::runtime_error("The line-breaking rules are not installed");
        return made;
    }();
    return *breaker;
}

class Shaper {
public:
    Shaper(const StyledText& styled, const std::string& language) : m_Language(language) {
        Decode(styled);
        FindBreaks();
        for (const Run& run : SplitIntoRuns()) ShapeRun(run);
    }

    ShapedText Take() { return std::move(m_Result); }

private:
    // Colour changes come as byte offsets into the UTF-8 text, so each stretch is converted
    // separately and m_Colors grows with it. They must ascend and fall between characters, since a
    // character cut in two does not decode. With "Hi all" and red from byte 3, units 0 to 2 get no
    // colour and 3 to 5 get red.
    void Decode(const StyledText& styled) {
        std::size_t from = 0;
        std::optional<Color> color;
        const auto appendUpTo = [&](std::size_t to) {
            m_Text += icu::UnicodeString::fromUTF8(std::string_view(styled.plain).substr(from, to - from));
            // Fills just the units that were added, which is why a stretch is appended before
            // `color` moves on.
            m_Colors.resize(m_Text.length(), color);
            from = to;
        };
        for (const auto& change : styled.colors) {
            appendUpTo(change.start);
            color = change.color;
        }
        appendUpTo(styled.plain.size());
    }

    void FindBreaks() {
        m_Breaks.assign(m_Text.length() + 1, ShapedText::Break::Never);
        icu::BreakIterator& breaker = LineBreaker();
        breaker.setText(m_Text);
        // The first call to next() moves past position 0, so the checks below can look at the unit
        // before `at`.
        for (int at = breaker.next(); at != icu::BreakIterator::DONE; at = breaker.next()) {
            if (breaker.getRuleStatus() >= UBRK_LINE_HARD) {
                m_Breaks[at] = ShapedText::Break::Forced;
            } else if (!IsInsideKoreanWord(at) && !IsInsideKatakanaWord(at)) {
                m_Breaks[at] = ShapedText::Break::Allowed;
            }
        }
    }

    // The standard rules break between any two syllables; Korean readers expect whole words.
    bool IsInsideKoreanWord(int at) const {
        return at < m_Text.length() && ScriptOf(m_Text[at]) == HB_SCRIPT_HANGUL && !u_isUWhiteSpace(m_Text[at - 1]);
    }

    // Likewise for Japanese loan words and names. The block, unlike the script, includes the long-vowel mark.
    bool IsInsideKatakanaWord(int at) const {
        const auto isKatakana = [this](int i) { return ublock_getCode(m_Text[i]) == UBLOCK_KATAKANA; };
        return at < m_Text.length() && isKatakana(at - 1) && isKatakana(at);
    }

    static hb_script_t ScriptOf(char32_t character) {
        return hb_unicode_script(hb_unicode_funcs_get_default(), character);
    }

    std::vector<Run> SplitIntoRuns() const {
        UErrorCode status = U_ZERO_ERROR;
        const Owned<UBiDi, ubidi_close> bidi(ubidi_open());
        // The first strongly directional character sets the direction of a paragraph; left to
        // right applies if there is none.
        ubidi_setPara(bidi.get(), m_Text.getBuffer(), m_Text.length(), UBIDI_DEFAULT_LTR, nullptr, &status);

        std::vector<Run> runs;
        for (int at = 0; at < m_Text.length(); at = runs.back().end) {
            const char32_t character = m_Text.char32At(at);
            // Steps over a surrogate pair as one character, so no run ends in the middle of it.
            Run next{at, m_Text.moveIndex32(at, 1), Fonts::For(character, m_Language), ScriptOf(character),
                     ubidi_getLevelAt(bidi.get(), at)};
            if (runs.empty() || !Continues(runs.back(), next, character)) {
                runs.push_back(next);
                continue;
            }
            runs.back().end = next.end;
            // A run that opens with neutral characters gets its script from the first letter: "12
            // abc" starts as common and ends up Latin.
            if (IsOwnScript(next.script)) runs.back().script = next.script;
        }
        return runs;
    }

    static bool Continues(const Run& run, const Run& next, char32_t character) {
        if (run.level != next.level) return false;
        // Marks and joiners stay with their letter.
        if (next.script == HB_SCRIPT_INHERITED && Fonts::Has(run.font, character)) return true;
        return run.font == next.font &&
               (run.script == next.script || !IsOwnScript(run.script) || !IsOwnScript(next.script));
    }

    void ShapeRun(const Run& run) {
        static const Owned<hb_buffer_t, hb_buffer_destroy> reused(hb_buffer_create());
        hb_buffer_t* buffer = reused.get();
        const bool isRightToLeft = run.level % 2 == 1;
        hb_buffer_clear_contents(buffer);
        // Passing the whole text with a range lets HarfBuzz see the letters around the run, which
        // matters for joined scripts, and makes cluster values indexes into m_Text rather than
        // into the run.
        hb_buffer_add_utf16(buffer, reinterpret_cast<const std::uint16_t*>(m_Text.getBuffer()), m_Text.length(),
                            run.start, run.end - run.start);
        hb_buffer_set_direction(buffer, isRightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, run.script);
        hb_buffer_set_language(buffer, hb_language_from_string(m_Language.c_str(), -1));
        hb_shape(Fonts::ForShaping(run.font), buffer, nullptr, 0);
        // Right-to-left glyphs come out in visual order. Turning the clusters round restores
        // reading order, so cluster values rise and the next one marks where the current one ends.
        if (isRightToLeft) hb_buffer_reverse_clusters(buffer);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
        for (unsigned first = 0, last = 0; first < count; first = last) {
            while (last < count && infos[last].cluster == infos[first].cluster) ++last;
            const int end = last < count ? static_cast<int>(infos[last].cluster) : run.end;
            AddCluster(run, end, {infos + first, infos + last}, positions + first);
        }
        m_Result.hasTallScript |=
            run.script == HB_SCRIPT_THAI || run.script == HB_SCRIPT_DEVANAGARI || run.script == HB_SCRIPT_ARABIC;
    }

    void AddCluster(const Run& run, int end, std::span<const hb_glyph_info_t> infos,
                    const hb_glyph_position_t* positions) {
        const int start = static_cast<int>(infos.front().cluster);
        const bool isControl = u_charType(m_Text[start]) == U_CONTROL_CHAR;
        // A break that falls inside a cluster, as within a ligature, is dropped, and a colour
        // change there waits for the next cluster, because the break is looked up at the end and
        // the colour at the first unit.
        ShapedText::Cluster cluster{.firstGlyph = static_cast<int>(m_Result.glyphs.size()),
                                    .level = run.level,
                                    .isSpace = isControl || (end - start == 1 && u_isUWhiteSpace(m_Text[start])),
                                    .breakAfter = m_Breaks[end],
                                    .color = m_Colors[start]};
        constexpr float kEm = Fonts::kUnitsPerEm;
        for (std::size_t i = 0; i < infos.size() && !isControl; ++i) {
            // Spaces keep their advance but leave no glyph; control characters such as a newline
            // leave neither.
            if (!cluster.isSpace) {
                const Vec2 offset(cluster.advance + positions[i].x_offset / kEm, positions[i].y_offset / kEm);
                m_Result.glyphs.push_back({{run.font, static_cast<std::uint16_t>(infos[i].codepoint)}, offset});
                ++cluster.glyphCount;
            }
            cluster.advance += positions[i].x_advance / kEm;
        }
        m_Result.clusters.push_back(cluster);
    }

    const std::string& m_Language;
    icu::UnicodeString m_Text;
    // Both by UTF-16 unit; a break is the one before its unit.
    std::vector<std::optional<Color>> m_Colors;
    std::vector<ShapedText::Break> m_Breaks;
    ShapedText m_Result;
};

}  // namespace

std::shared_ptr<const ShapedText> Shape(std::string_view text) {
    static std::unordered_map<std::string, std::shared_ptr<const ShapedText>> cache;
    // Has to run before the lookup, because clearing afterwards would leave the reference `shaped`
    // dangling. Callers that still hold a result keep it alive.
    if (cache.size() >= kCacheCapacity) cache.clear();

    const std::string& language = Localization::CurrentLanguage();
    // The key is the language, a space and the text, put together by hand: formatting it cost more than the lookup.
    std::string key;
    key.reserve(language.size() + 1 + text.size());
    key.append(language).append(1, ' ').append(text);
    auto& shaped = cache[std::move(key)];
    if (!shaped) shaped = std::make_shared<ShapedText>(Shaper(ParseMarkup(text), language).Take());
    return shaped;
}

}  // namespace mg
