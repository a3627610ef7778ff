/*
 * Writes a painting as SVG text, coloured for one card set. ToSvg picks a Style by the set's name
 * and hands the parts to a Writer, which appends elements to one string. SVG paints later elements
 * over earlier ones, so the order of the calls is the stacking order: backdrop, ground shadow,
 * auras, then layers.
 */
#include "art/Svg.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace mg::art {
namespace {

constexpr double kGlossOpacity = 0.55;
constexpr double kCastShadowOpacity = 0.17;
constexpr double kGlowOpacity = 0.75;
constexpr double kGroundShadowOpacity = 0.42;

// A band around the silhouette.
struct Aura {
    double width;
    Colour colour;
    double opacity;
};

// The auras are drawn in list order, so the widest must come first or it would paint over the
// narrower ones.
struct Style {
    Colour (*colourOf)(Tone tone, Colour colour);
    std::vector<Aura> auras;
    bool isMirrored = false;
};

Colour Natural(Tone tone, Colour colour) {
    switch (tone) {
        case Tone::Shade: return Darker(colour);
        case Tone::Outline: return colour == kInk ? kInk : Mix(kInk, Multiply(colour, colour), 0.16);
        case Tone::Gloss: return Mix(colour, kWhite, 0.55 + 0.45 * Brightness(colour));
        default: return colour;
    }
}

// Golden light and violet shade.
Colour Twilight(Tone tone, Colour colour) {
    constexpr Colour kViolet = Rgb(0x7A3FE0);
    switch (tone) {
        case Tone::Fill: return Mix(colour, Mix(Rgb(0x2A0F78), Rgb(0xFFE9B8), Brightness(colour)), 0.18);
        case Tone::Shade: return Mix(Darker(colour), kViolet, 0.42);
        case Tone::Outline: return Rgb(0x35126B);
        case Tone::Gloss: return Rgb(0xFFF6B0);
        case Tone::CastShadow: return kViolet;
        default: return colour;
    }
}

// Only brightness survives, from indigo through sea blue to white, so it shows on a white face and on a black one.
Colour Spectral(Tone tone, Colour colour) {
    constexpr Colour kDeep = Rgb(0x241C66), kMiddle = Rgb(0x6FA8EC), kPale = Rgb(0xE9FFFB);
    // Natural runs first so that shades and outlines still differ from fills. A brightness of 0.15
    // or less gives level 0, about 0.52 gives 1 and about 0.89 or more gives 2; the clamp keeps
    // the share handed to Mix between 0 and 1.
    const double level = std::clamp((Brightness(Natural(tone, colour)) - 0.15) * 2.7, 0.0, 2.0);
    return level < 1 ? Mix(kDeep, kMiddle, level) : Mix(kMiddle, kPale, level - 1);
}

// Other names get natural colours with no auras and no mirroring.
Style StyleOf(const std::string& set) {
    if (set == "Destiny") return {Twilight, {{7, Rgb(0xFFE27A), 0.35}, {3, Rgb(0xFFD23F), 1}}, true};
    if (set == "Ghost") return {Spectral, {{9, Rgb(0x6FE8FF), 0.16}, {6, Rgb(0x6FE8FF), 0.3}, {2.5, Rgb(0xB8FFF6), 1}}};
    return {Natural};
}

class Writer {
public:
    template <typename... Args>
    void Write(fmt::format_string<Args...> format, Args&&... args) {
        fmt::format_to(std::back_inserter(m_Text), format, std::forward<Args>(args)...);
        m_Text += '\n';
    }

    void Fill(const std::string& path, Colour colour, double opacity) {
        Write(R"(<path fill="{}" fill-opacity="{:.2f}" d="{}"/>)", ToHex(colour), opacity, path);
    }

    // An ellipse that fades out towards its edge. It is drawn large and scaled down, or the rasteriser cuts corners.
    void Soft(const Bounds& bounds, Colour colour, double opacity) {
        Write(R"(<radialGradient id="g{0}" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="100">)"
              R"(<stop offset="0" stop-color="{1}" stop-opacity="{2:.2f}"/>)"
              R"(<stop offset="0.5" stop-color="{1}" stop-opacity="{3:.2f}"/>)"
              R"(<stop offset="1" stop-color="{1}" stop-opacity="0"/></radialGradient>)",
              ++m_Gradients, ToHex(colour), opacity, opacity * 0.7);
        // The radius of 100 is scaled to the bounds: a width of 50 gives 50 / 200 = 0.25 and so a
        // radius of 25. The text contains a closing bracket followed by a quote, which would end a
        // plain raw string, hence the svg delimiter.
        Write(R"svg(<circle r="100" fill="url(#g{})" transform="matrix({:.3f} 0 0 {:.3f} {:.1f} {:.1f})"/>)svg",
              m_Gradients, bounds.Size().x / 200, bounds.Size().y / 200, bounds.Centre().x, bounds.Centre().y);
    }

    void Layers(const std::vector<Layer>& layers, const Style& style) {
        for (const Layer& layer : layers) {
            const Colour colour = style.colourOf(layer.tone, layer.colour);
            // A glow uses only the layer's bounds, not its path. Gloss and cast shadows have a
            // fixed opacity and ignore the layer's own.
            switch (layer.tone) {
                case Tone::Glow: Soft(InsidePicture(layer.bounds), colour, layer.opacity * kGlowOpacity); break;
                case Tone::Gloss: Fill(layer.path, colour, kGlossOpacity); break;
                case Tone::CastShadow: Fill(layer.path, colour, kCastShadowOpacity); break;
                default: Fill(layer.path, colour, layer.opacity);
            }
        }
    }

    std::string Take() { return std::move(m_Text); }

private:
    // Shrinks a glow so that the edge of the picture does not cut it off.
    static Bounds InsidePicture(const Bounds& bounds) {
        const Point centre = bounds.Centre();
        // Each radius is cut to the distance from the centre to the nearer edge: a glow with
        // radius 40 whose centre is 25 from the left edge gets a horizontal radius of 25, and its
        // centre stays.
        const Point radii{std::min({bounds.Size().x / 2, centre.x, kPictureSize - centre.x}),
                          std::min({bounds.Size().y / 2, centre.y, kPictureSize - centre.y})};
        return {centre - radii, centre + radii};
    }

    std::string m_Text;
    // Numbers the gradients across the whole document, so backdrop and monster must share one
    // Writer: with equal ids one glow would take the other's gradient.
    int m_Gradients = 0;
};

}  // namespace

std::string ToSvg(const Library& library, const Painting& painting, const std::string& set) {
    const Style style = StyleOf(set);
    Writer svg;
    svg.Write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">)", kPictureSize);
    if (const Statement* backdrop = library.FindDrawing(set + "Backdrop")) {
        svg.Layers(PaintBackdrop(library, *backdrop), {Natural});
    }
    // In a mirrored style x becomes kPictureSize - x. The backdrop is written before this group
    // opens, so it is not mirrored.
    svg.Write(R"svg(<g transform="matrix({} 0 0 1 {} 0)">)svg", style.isMirrored ? -1 : 1,
              style.isMirrored ? kPictureSize : 0);
    svg.Soft(painting.groundShadow, kInk, kGroundShadowOpacity);
    for (const Aura& aura : style.auras) {
        svg.Fill(painting.silhouette.Grown(aura.width).ToSvgPath(), aura.colour, aura.opacity);
    }
    svg.Layers(painting.layers, style);
    svg.Write("</g></svg>");
    return svg.Take();
}

}  // namespace mg::art
