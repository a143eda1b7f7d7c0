/*
 * Paints canvases into a list of triangles and measures those instead of comparing pictures, then
 * checks line breaking, UTF-8 decoding and the shipped templates and icons. Paint gives the bounds
 * of one node and leaves its triangles in painter, so PaintedArea must be called before the next
 * Paint clears them. The art cache is shared by the paintings of a test.
 */
#include "engine/core/assets.h"
#include "engine/scene/templates.h"
#include "engine/ui/art/icon.h"
#include "engine/ui/art/text_layout.h"
#include "engine/ui/draw/ui_pass.h"
#include "engine/ui/sprite.h"
#include "tests/support/engine_test.h"

namespace fb {
namespace {

class PaintingTest : public EngineTest {
protected:
    /// Paints one node in the middle of the screen, and gives the bounds of its triangles from there.
    Rect Paint(const std::string& node) {
        SceneObject* canvas = Spawn(R"({"components": {"Canvas": {}}, "children": {"Node": )" + node + "}}");
        painter.Clear();
        PaintCanvases(painter, art);
        // PaintCanvases is given no canvas to paint, so one left active would add its triangles to
        // the next painting.
        canvas->SetActive(false);
        // The inverted infinite bounds let the first vertex set both corners. They stay inverted
        // if nothing was painted.
        Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
        for (const PaintVertex& vertex : painter.Triangles())
            bounds = {glm::min(bounds.min, Vec2(vertex.position)), glm::max(bounds.max, Vec2(vertex.position))};
        return bounds.Moved(-Vec2(canvas->Position()));
    }

    float PaintedArea() const {
        const auto corners = painter.Triangles();
        float area = 0;
        for (size_t i = 0; i < corners.size(); i += 3) {
            const Vec3 first = corners[i].position;
            // Three corners in a row make a triangle, and half the length of the cross product of
            // two sides is its area. Overlapping triangles would count twice.
            area += Length(Cross(corners[i + 1].position - first, corners[i + 2].position - first)) / 2;
        }
        return area;
    }

    ArtCache art;
    Painter painter;
};

TEST_F(PaintingTest, AFillShowsItsShareFromTheRightSide) {
    // Bounds are relative to the centre of a 100 by 100 square, so a horizontal quarter covers x
    // from -50 to -25. The last radial case touches the whole square's bounds, and the area of
    // 6250 is what shows its share.
    const struct {
        const char* fill;
        float amount;
        Rect bounds;
    } kCases[] = {{"HORIZONTAL", 0.25f, {{-50, -50}, {-25, 50}}},
                  {"VERTICAL", 0.5f, {{-50, -50}, {50, 0}}},
                  {"RADIAL", 0.25f, {{0, 0}, {50, 50}}},
                  {"RADIAL", 0.625f, {{-50, -50}, {50, 50}}}};
    for (const auto& [fill, amount, expected] : kCases) {
        const Rect bounds = Paint(fmt::format(
            R"({{"rect": [0, 0, 100, 100], "sprite": "Disc", "components": {{"Image": {{"fill": "{}", "fillAmount": {}}}}}}})",
            fill, amount));
        EXPECT_NEAR(PaintedArea(), 10000 * amount, 1) << fill;
        EXPECT_LT(Distance(bounds.min, expected.min) + Distance(bounds.max, expected.max), 0.1f) << fill;
    }
}

TEST_F(PaintingTest, LongTextShrinksToItsRectangle) {
    // A rect without a size leaves the text at its natural width, which must be well above 200 for
    // the next check to prove any shrinking.
    EXPECT_GT(Paint(R"({"rect": [0, 0], "text": "收集铭牌收集铭牌"})").Size().x, 380);
    EXPECT_NEAR(Paint(R"({"rect": [0, 0, 200, 50], "text": "收集铭牌收集铭牌"})").Size().x, 200, 12);
    EXPECT_TRUE(log.warnings.empty()) << "a glyph is missing";
}

TEST_F(PaintingTest, LinesBreakBetweenChineseCharactersAndWordsButNotBeforePunctuation) {
    // Counts the glyphs at the height of the first one, so the text must not be empty.
    const auto firstLineLength = [&](std::string_view text, float width) {
        const TextLayout layout = LayOutText(art.font, text, width, 0);
        return std::ranges::count(layout.glyphs, layout.glyphs[0].pen.y, [](const auto& at) { return at.pen.y; });
    };
    EXPECT_EQ(firstLineLength("收集铭牌", 3.5f), 3);
    // Three characters would fit, but the comma may not start a line, so the character before it
    // moves down too and two remain.
    EXPECT_EQ(firstLineLength("收集铭，牌", 3.5f), 2);
    EXPECT_EQ(firstLineLength("go forward", 3.5f), 2);
    EXPECT_EQ(firstLineLength("a\nb", 100), 1);
    // A line takes at least one glyph even where none fits.
    EXPECT_EQ(firstLineLength("收集", 0.1f), 1);
    // The cut-off sequence of two bytes becomes one replacement character without swallowing the
    // exclamation mark, and the stray byte after it becomes another.
    EXPECT_EQ(DecodeUtf8("a\xE6\x94!\x80牌"), U"a\uFFFD!\uFFFD牌");
}

TEST_F(PaintingTest, TheKitLoadsAndNoIconIsEmptyOrCutOff) {
    // The HUD's pieces hold components of the game, and load with its screens.
    for (const std::string& path : Assets::List("Ui"))
        if (!path.starts_with("Ui/Hud/")) Templates::Load(path);
    for (const std::string& path : Assets::List("Icons")) {
        const Bitmap bitmap = Sprite(path).Load().Rasterise();
        int inside = 0, onBorder = 0;
        for (int at = 0; at < bitmap.width * bitmap.height; ++at) {
            const int x = at % bitmap.width, y = at / bitmap.width;
            const bool isBorder = x == 0 || y == 0 || x == bitmap.width - 1 || y == bitmap.height - 1;
            // Pixels are four bytes with alpha last, and those more than half opaque count as
            // drawn. A drawn pixel on the border means that the icon was cut off.
            if (bitmap.pixels[at * 4 + 3] > 128) ++(isBorder ? onBorder : inside);
        }
        EXPECT_GT(inside, 100) << path;
        EXPECT_EQ(onBorder, 0) << path;
    }
}

}  // namespace
}  // namespace fb
