/*
 * Turns UTF-8 text into glyphs with pen positions around the block's centre. LayOutText decodes
 * the text, takes one line after another off the front with FirstLine, and sets each line against
 * x = 0 by its alignment. Only when all lines are known, and with them the block's size, does it
 * shift everything to the centre.
 */
#include "engine/ui/art/text_layout.h"

#include <algorithm>
#include <bit>

namespace fb {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr float kLinePitch = 1.3f;
/// From the middle of a line down to its baseline.
constexpr float kBaselineDrop = 0.34f;

bool IsIdeograph(char32_t character) { return character >= 0x2E80; }

bool CanBreakBetween(char32_t before, char32_t after) {
    // The space is listed too, so a break comes after a run of spaces and not within it.
    constexpr std::u32string_view kNeverFirst = U" ，。！？、：；）,.!?:;)";
    if (kNeverFirst.find(after) != kNeverFirst.npos) return false;
    return before == U' ' || IsIdeograph(before) || IsIdeograph(after);
}

/// The start of `text` that makes up its first line. A word longer than a line is cut.
std::u32string_view FirstLine(Font& font, std::u32string_view text, float maxWidth) {
    size_t lastBreak = 0;
    float width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\n') return text.substr(0, i);
        if (i > 0 && CanBreakBetween(text[i - 1], text[i])) lastBreak = i;
        width += font.GlyphFor(text[i]).advance;
        // A space may hang over the edge. Since i > 0, a line holds at least one character however
        // narrow `maxWidth` is, which keeps the caller's loop moving. With advances of 1 and a
        // width of 3.5, "ab cd" breaks before the c.
        if (i > 0 && width > maxWidth && text[i] != U' ') return text.substr(0, lastBreak > 0 ? lastBreak : i);
    }
    return text;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto lead = uint8_t(text[0]);
        const size_t ones = std::countl_one(lead);
        // Leaves the lead byte's payload: 0xE4 has three leading ones, and 0x0F keeps 4. The bytes
        // E4 B8 AD then give 0x138 and finally 0x4E2D.
        char32_t character = lead & (0x7F >> ones);
        size_t length = 1;
        for (; length < ones && length < text.size() && (uint8_t(text[length]) & 0xC0) == 0x80; ++length) {
            character = character << 6 | (text[length] & 0x3F);
        }
        // A lone continuation byte has one leading one and fails here. A sequence cut short yields
        // one replacement for all the bytes it consumed.
        const bool isWellFormed = ones == 0 || (ones >= 2 && ones <= 4 && length == ones);
        characters += isWellFormed ? character : kReplacement;
        text.remove_prefix(length);
    }
    return characters;
}

TextLayout LayOutText(Font& font, std::string_view text, float maxWidth, float alignment) {
    const std::u32string characters = DecodeUtf8(text);
    TextLayout layout;
    int lineCount = 0;
    for (std::u32string_view rest = characters; !rest.empty(); ++lineCount) {
        const std::u32string_view line = FirstLine(font, rest, maxWidth);
        rest.remove_prefix(line.size());
        // The line feed belongs to neither line. One at the very end of the text adds no empty
        // line.
        if (rest.starts_with(U'\n')) rest.remove_prefix(1);

        const size_t first = layout.glyphs.size();
        float width = 0;
        for (const char32_t character : line) {
            const Glyph& glyph = font.GlyphFor(character);
            if (glyph.size.x > 0) layout.glyphs.push_back({&glyph, {width, -lineCount * kLinePitch}});
            width += glyph.advance;
        }
        for (size_t i = first; i < layout.glyphs.size(); ++i) layout.glyphs[i].pen.x -= width * alignment;
        layout.size = {std::max(layout.size.x, width), 1 + lineCount * kLinePitch};
    }

    // Three lines are 3.6 high, so the first baseline lies at 1.3 - 0.34 = 0.96 above the centre.
    const Vec2 toCentre(layout.size.x * (alignment - 0.5f), (layout.size.y - 1) / 2 - kBaselineDrop);
    for (TextLayout::Placed& placed : layout.glyphs) placed.pen += toCentre;
    return layout;
}

}  // namespace fb
