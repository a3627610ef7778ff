/*
 * Decides which of a fixed list of font families draws a character, and opens their files through
 * Fontconfig. A FontId is an index into that list, and Open keeps one Font per id for the rest of
 * the run. The HarfBuzz side of a Font is made at once, as even the question whether it has a
 * character needs it; the FreeType side waits until an outline is wanted.
 */
#include "engine/text/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <hb.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Owned.h"

namespace mg {
namespace {

enum : FontId { kSans = 1, kThai, kDevanagari, kArabic, kHanS, kHanT, kJapanese, kKorean, kSymbols, kMoreSymbols };

// Indexed by FontId, so the order must match the enum above; entry 0 is Fonts::kMain, which is why
// the enum starts at 1.
constexpr std::array kFamilies{"Quicksand",        "Noto Sans",         "Noto Sans Thai",    "Noto Sans Devanagari",
                               "Noto Sans Arabic", "Noto Sans CJK SC",  "Noto Sans CJK TC",  "Noto Sans CJK JP",
                               "Noto Sans CJK KR", "Noto Sans Symbols", "Noto Sans Symbols2"};

struct FontFile {
    std::string path;
    // A collection file holds several faces; this picks one.
    int faceIndex = 0;
};

// The system's nearest match when the family is not installed.
FontFile Locate(const char* family) {
    static const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const Owned<FcPattern, FcPatternDestroy> wanted(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger, FC_WEIGHT_BOLD, nullptr));
    // Fontconfig needs the unset properties filled in before it can match.
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Owned<FcPattern, FcPatternDestroy> match(FcFontMatch(config.get(), wanted.get(), &result));

    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) {
        throw std::runtime_error(fmt::format("The font {} is not installed", family));
    }
    // The path belongs to the matched pattern, so it is copied before the pattern is released.
    FontFile file{reinterpret_cast<const char*>(path)};
    // A pattern without an index leaves the 0 in place.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.faceIndex);
    return file;
}

class Font {
public:
    explicit Font(const char* family) : m_File(Locate(family)) {
        // HarfBuzz counts references: the font keeps its face and the face its bytes, so both
        // handles can go at the end of the constructor.
        const Owned<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(m_File.path.c_str()));
        const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(bytes.get(), m_File.faceIndex));
        m_Shaper.reset(hb_font_create(face.get()));
        hb_font_set_scale(m_Shaper.get(), Fonts::kUnitsPerEm, Fonts::kUnitsPerEm);
    }

    hb_font_t* Shaper() const { return m_Shaper.get(); }

    FT_Face Outlines() {
        if (m_Outlines) return m_Outlines.get();
        FT_Library library = nullptr;
        FT_Face face = nullptr;
        if (FT_Init_FreeType(&library) == 0) m_Library.reset(library);
        if (!library || FT_New_Face(library, m_File.path.c_str(), m_File.faceIndex, &face) != 0) {
            throw std::runtime_error("Cannot read the font " + m_File.path);
        }
        m_Outlines.reset(face);
        return face;
    }

private:
    FontFile m_File;
    Owned<hb_font_t, hb_font_destroy> m_Shaper;
    // Declared before the face so that it is destroyed after it: closing the library frees its
    // faces, and releasing one afterwards would touch freed memory.
    Owned<FT_LibraryRec_, FT_Done_FreeType> m_Library;
    Owned<FT_FaceRec_, FT_Done_Face> m_Outlines;
};

Font& Open(FontId id) {
    static std::array<std::optional<Font>, kFamilies.size()> fonts;
    // An id beyond the list throws here, before the unchecked accesses. When opening throws, the
    // slot stays empty and the next call tries again.
    if (!fonts.at(id)) fonts[id].emplace(kFamilies[id]);
    return *fonts[id];
}

FontId HanStyleOf(std::string_view language) {
    if (language == "zh-TW") return kHanT;
    if (language == "ja") return kJapanese;
    return language == "ko" ? kKorean : kHanS;
}

// Trying this one first saves opening the others.
FontId LikelyFont(char32_t character, FontId hanStyle) {
    UErrorCode status = U_ZERO_ERROR;
    switch (uscript_getScript(character, &status)) {
        case USCRIPT_THAI: return kThai;
        case USCRIPT_DEVANAGARI: return kDevanagari;
        case USCRIPT_ARABIC: return kArabic;
        case USCRIPT_HAN:
        case USCRIPT_HANGUL:
        case USCRIPT_HIRAGANA:
        case USCRIPT_KATAKANA: return hanStyle;
        case USCRIPT_CYRILLIC: return kSans;
        default: return Fonts::kMain;
    }
}

}  // namespace

FontId Fonts::For(char32_t character, std::string_view language) {
    // No font is searched for control characters; otherwise one of them could open the whole list
    // in vain.
    if (u_iscntrl(character)) return kMain;
    const FontId han = HanStyleOf(language);
    // The order is the preference, and a font is opened only when those before it lack the
    // character. Repeated entries cost just another lookup. Of the four Han styles, only the
    // language's own is tried.
    const FontId candidates[]{
        LikelyFont(character, han), kMain, kSans, han, kDevanagari, kArabic, kThai, kSymbols, kMoreSymbols};
    for (const FontId font : candidates) {
        if (Has(font, character)) return font;
    }
    return kMain;
}

bool Fonts::Has(FontId font, char32_t character) {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(ForShaping(font), character, &glyph);
}

hb_font_t* Fonts::ForShaping(FontId font) { return Open(font).Shaper(); }

FT_Face Fonts::ForOutlines(FontId font) { return Open(font).Outlines(); }

bool HasGlyphs(std::string_view text) {
    const auto units = icu::UnicodeString::fromUTF8(text);
    // Steps by whole characters: one beyond U+FFFF takes two units, and its second half must not
    // be looked up alone.
    for (int i = 0; i < units.length(); i = units.moveIndex32(i, 1)) {
        const char32_t character = units.char32At(i);
        const bool isInvisible =
            u_isUWhiteSpace(character) || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
        // For also answers kMain when no font has the character, so the answer has to be checked.
        if (!isInvisible && !Fonts::Has(Fonts::For(character, {}), character)) return false;
    }
    return true;
}

}  // namespace mg
