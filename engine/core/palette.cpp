/*
 * Turns a colour text into a `Color` by peeling it from the right: `Read` strips the last "*" or
 * "@" factor, reads what is left by calling itself, and then applies the factor. What remains
 * without a factor is either hex digits for `ReadHex` or a palette name, whose entry is read the
 * same way. Failures go through the cursor of the text at hand, so a bad palette entry is reported
 * at that entry.
 */
#include "engine/core/palette.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/core/assets.h"

namespace fb {
namespace {

constexpr int kLongestChainOfNames = 8;

// The length test comes first, so an empty text is never read past its end.
Color ReadHex(const DataCursor& at, std::string_view text) {
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if ((text.size() != 7 && text.size() != 9) || std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        at.Fail("expected \"#rrggbb\" or \"#rrggbbaa\"");
    // Without alpha digits the colour is opaque: "#ff8000" becomes 0xff8000ff.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

// Both ends share the colour's alpha, so it stays. A factor of 0.8 goes 80% of the way from black,
// 1.2 goes 20% of the way to white, and 2 or more is white.
Color Shaded(Color color, float factor) {
    return factor < 1 ? Lerp(kBlack.WithAlpha(color.a), color, factor)
                      : Lerp(color, kWhite.WithAlpha(color.a), factor - 1);
}

Color Read(const DataCursor& at, std::string_view text, int depth) {
    if (const size_t sign = text.find_last_of("*@"); sign != std::string_view::npos) {
        float factor = 0;
        const auto [end, error] = std::from_chars(text.data() + sign + 1, text.data() + text.size(), factor);
        if (error != std::errc() || end != text.data() + text.size())
            at.Fail(fmt::format("expected a number after \"{}\"", text[sign]));
        const Color color = Read(at, text.substr(0, sign), depth);
        return text[sign] == '*' ? Shaded(color, factor) : color.WithAlpha(color.a * Clamp01(factor));
    }
    if (text.starts_with('#')) return ReadHex(at, text);

    const Data* entry = Assets::Load("Palette").Find(text);
    if (!entry) at.Fail(fmt::format("the palette has no colour \"{}\"", text));
    // Entries that name each other would otherwise recurse without end.
    if (depth == kLongestChainOfNames) at.Fail(fmt::format("the colour \"{}\" refers to itself", text));
    const DataCursor atEntry(*entry, text);
    return Read(atEntry, atEntry.Text(), depth + 1);
}

}  // namespace

Color ReadColorText(const DataCursor& at) { return Read(at, at.Text(), 0); }

}  // namespace fb
