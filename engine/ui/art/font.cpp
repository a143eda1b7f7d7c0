/*
 * Finds a system font with Chinese characters and turns its glyphs into distance fields on demand.
 * The constructor opens the font through fontconfig and FreeType, and GlyphFor rasterises a
 * character at its first request and answers from the map afterwards. Rasterise thickens the
 * outline, renders it, converts the coverage and packs the field into the atlas. Glyph measures
 * are divided by the pixel size to give ems.
 */
#include "engine/ui/art/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/ui/art/distance_field.h"

namespace fb {

namespace {

// 0.1875 of 80 pixels is 15, a whole number, so field and `kFieldReach` agree exactly.
constexpr int kSpreadPixels = int(Font::kFieldReach * Font::kPixelsPerEm);
constexpr int kAtlasWidth = 2048;
// FreeType's outlines count in 64ths of a pixel, so one em is 64 * 80 = 5120 units.
constexpr float kFixedPointPerEm = 64.f * Font::kPixelsPerEm;
constexpr char32_t kSampleCharacter = U'铭';

// Stroke weight added, in ems. Chinese characters are dense and would clog at the weight that suits numbers.
constexpr char32_t kFirstDenseCharacter = 0x2E80;
constexpr float kDenseWeight = 0.032f;
constexpr float kOpenWeight = 0.085f;

// A unique_ptr that releases a C library's object with its own function, and skips null.
template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* resource) { Free(resource); })>;

struct FontFile {
    std::string path;
    int faceIndex = 0;
};

FontFile FindChineseFont() {
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const Owned<FcPattern, FcPatternDestroy> wanted(
        FcNameParse(reinterpret_cast<const FcChar8*>("WenQuanYi Micro Hei,sans\\-serif:lang=zh-cn:scalable=true")));
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    const Owned<FcFontSet, FcFontSetDestroy> fonts(FcFontSort(config.get(), wanted.get(), FcFalse, nullptr, &result));

    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcCharSet* characters = nullptr;
        FcChar8* path = nullptr;
        int faceIndex = 0;
        FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &characters);
        FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &path);
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &faceIndex);
        // Sorting only ranks the fonts by how well they match, so the sample character proves that
        // a candidate really has Chinese glyphs. The path belongs to the pattern and is copied
        // into the result before the font set is freed.
        if (path && characters && FcCharSetHasChar(characters, kSampleCharacter)) {
            return {reinterpret_cast<const char*>(path), faceIndex};
        }
    }
    throw std::runtime_error("No Chinese font was found: install the package fonts-wqy-microhei");
}

Bitmap CopyOf(const FT_Bitmap& source) {
    Bitmap copy{int(source.width), int(source.rows), 1, std::vector<uint8_t>(source.width * source.rows)};
    for (int row = 0; row < copy.height; ++row) {
        // Rows in FreeType's bitmap are `pitch` bytes apart, which can be more than the width, so
        // they are copied one by one.
        std::copy_n(source.buffer + row * source.pitch, copy.width, copy.pixels.begin() + row * copy.width);
    }
    return copy;
}

}  // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // Closing the library also closes the faces opened from it. This runs as well when the Font
    // constructor throws, since `_face` is already built by then.
    ~Face() { FT_Done_FreeType(library); }
};

Font::Font() : _face(std::make_unique<Face>()), _atlas(kAtlasWidth, 1, 1) {
    const FontFile file = FindChineseFont();
    if (FT_Init_FreeType(&_face->library) ||
        FT_New_Face(_face->library, file.path.c_str(), file.faceIndex, &_face->face) ||
        FT_Set_Pixel_Sizes(_face->face, 0, kPixelsPerEm)) {
        throw std::runtime_error("The font " + file.path + " cannot be read: install the package fonts-wqy-microhei");
    }
}

// Defined here because the unique_ptr needs the complete Face to delete it.
Font::~Font() = default;

const Glyph& Font::GlyphFor(char32_t character) {
    auto found = _glyphs.find(character);
    // Missing glyphs are stored too, so each is warned about once. References handed out stay
    // valid, as an unordered_map does not move its elements when it grows.
    if (found == _glyphs.end()) found = _glyphs.emplace(character, Rasterise(character)).first;
    return found->second;
}

Glyph Font::Rasterise(char32_t character) {
    const FT_UInt index = FT_Get_Char_Index(_face->face, character);
    if (index == 0 || FT_Load_Glyph(_face->face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
        Log::Warning("The font has no glyph for U+{:04X}", uint32_t(character));
        return {.isMissing = true};
    }
    const FT_GlyphSlot slot = _face->face->glyph;
    const float weight = character >= kFirstDenseCharacter ? kDenseWeight : kOpenWeight;
    // The advance widens by the added weight: a full em of 5120 units becomes 1.032 for a dense
    // character.
    Glyph glyph{.advance = slot->advance.x / kFixedPointPerEm + weight};

    // Emboldening grows a glyph to the right and upwards; moving it back down keeps all weights on one baseline.
    FT_Outline_Embolden(&slot->outline, FT_Pos(weight * kFixedPointPerEm));
    FT_Outline_Translate(&slot->outline, 0, -FT_Pos(weight / 2 * kFixedPointPerEm));
    // A space has no pixels but keeps its advance, and takes no room in the atlas.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) || slot->bitmap.width == 0) return glyph;

    glyph.region = _atlas.Add(MakeDistanceField(CopyOf(slot->bitmap), kSpreadPixels));
    glyph.size = glyph.region.size / float(kPixelsPerEm);
    // The field starts `kFieldReach` before the bitmap on both axes. With left 4, top 60 and 64
    // rows, the corner is (0.05, -0.05) less 0.1875, or (-0.1375, -0.2375). The cast keeps the
    // subtraction signed when a glyph reaches below the baseline.
    glyph.bottomLeft =
        Vec2(slot->bitmap_left, slot->bitmap_top - int(slot->bitmap.rows)) / float(kPixelsPerEm) - kFieldReach;
    return glyph;
}

}  // namespace fb
