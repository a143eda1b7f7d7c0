/*
 * Turns an icon's data into one flat list of layers. Each shape builds its own figure in the check
 * of its fields. Flatten then runs through the shapes, puts another icon's layers in place of a
 * shape that names one, repeats the parts for every copy, and bakes all placements into the
 * figures. Read ties this together and must set the ink first, because Flatten colours the edges
 * with it.
 */
#include <glm/gtx/matrix_transform_2d.hpp>

#include "engine/core/assets.h"
#include "engine/ui/art/icon.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/sprite.h"

namespace fb {

const EnumNames& NamesOf(Icon::Mode) {
    using enum Icon::Mode;
    static const EnumNames names{{PAINT, "PAINT"}, {INSIDE, "INSIDE"}, {ERASE, "ERASE"}};
    return names;
}

namespace {

constexpr int kDeepestNesting = 8;
constexpr int kMostPixels = 1024;

/// Scales and turns about the icon's centre, then moves.
struct Placement {
    float scale = 1;
    float rotate = 0;
    Vec2 move{0};

    void ListFields(Fields& fields) { fields("scale", scale)("rotate", rotate)("move", move); }

    // Read from right to left: the centre goes to the origin, the point is scaled, turned, and put
    // back at centre plus move. So `move` is itself neither scaled nor turned. With centre (50,
    // 50), scale 2 and move (10, 0), the point (60, 50) becomes (10, 0), then (20, 0), then (80,
    // 50).
    glm::mat3 Matrix(Vec2 centre) const {
        const glm::mat3 turned = glm::rotate(glm::translate(glm::mat3(1), centre + move), rotate * kRadiansPerDegree);
        return glm::translate(glm::scale(turned, Vec2(scale)), -centre);
    }
};

/// One entry of an icon's "shapes".
struct Shape : Placement {
    std::optional<Vec3> circle;
    std::optional<Vec4> ellipse, box;
    std::vector<float> arc, star;
    std::string path, icon;
    Color color;
    Icon::Mode mode = Icon::Mode::PAINT;
    float stroke = 0, round = 0, edge = 0;
    bool flat = false, mirror = false;
    int around = 1;

    // Set by the check in ListFields. A shape that names an icon leaves it as it is, and Flatten
    // uses that icon's layers instead.
    Figure figure;

    void ListFields(Fields& fields) {
        Placement::ListFields(fields);
        fields("circle", circle)("ellipse", ellipse)("box", box)("arc", arc)("star", star)("path", path)("icon", icon);
        fields("color", color)("mode", mode)("stroke", stroke)("round", round)("edge", edge);
        fields("flat", flat)("mirror", mirror)("around", around);
        fields.Check([this]() -> std::string {
            try {
                if (icon.empty()) figure = MakeFigure();
                return "";
            } catch (const std::invalid_argument& problem) {
                return problem.what();
            }
        });
    }

    Figure MakeFigure() const {
        Figure made = BareFigure();
        if (stroke > 0) made.Stroke(stroke);
        // A box has already used `round` as its corner radius in BareFigure, so growing it as well
        // would make it larger.
        if (!box) made.Grow(round);
        return made;
    }

    // The first form given wins, in this order. An arc or star without exactly five numbers is
    // passed over, and ends in the exception if nothing else is given.
    Figure BareFigure() const {
        if (circle) return Figure::Ellipse(Vec2(*circle), Vec2(circle->z));
        if (ellipse) return Figure::Ellipse(Vec2(*ellipse), {ellipse->z, ellipse->w});
        if (box) return Figure::Box(Vec2(*box), {box->z, box->w}, round);
        if (arc.size() == 5) return Figure::Arc({arc[0], arc[1]}, arc[2], arc[3], arc[4]);
        if (star.size() == 5) return Figure::Star({star[0], star[1]}, star[2], star[3], int(star[4]));
        if (!path.empty()) return Figure::Path(path);
        throw std::invalid_argument("a shape is a circle, ellipse, box, path or icon, or an arc or star of 5 numbers");
    }

    /// One matrix for each copy that `mirror` and `around` ask for.
    std::vector<glm::mat3> Copies(Vec2 centre) const {
        // The columns are listed one after another, so x becomes 2 * centre.x - x: with the centre
        // at 50, 30 goes to 70.
        const glm::mat3 mirroring(-1, 0, 0, 0, 1, 0, 2 * centre.x, 0, 1);
        std::vector<glm::mat3> copies;
        for (int i = 0; i < around; ++i) {
            // The shape's own placement comes first and the turn about the icon's centre second,
            // so a moved shape is spread over a ring. `around` 4 turns by 0, 90, 180 and 270
            // degrees; `mirror` doubles that to eight copies.
            const glm::mat3 copy = Placement{.rotate = 360.f * i / around}.Matrix(centre) * Matrix(centre);
            copies.push_back(copy);
            if (mirror) copies.push_back(mirroring * copy);
        }
        return copies;
    }
};

struct IconFile : Placement {
    Icon icon;
    std::vector<Shape> shapes;

    void ListFields(Fields& fields) {
        Placement::ListFields(fields);
        fields("size", icon.size)("outline", icon.outline)("fade", icon.fade)("pixels", icon.pixels)("shapes", shapes);
        fields.Check([this] {
            const bool isSound = icon.size.x > 0 && icon.size.y > 0 && icon.outline >= 0 && icon.pixels > 0 &&
                                 icon.pixels <= kMostPixels;
            return isSound ? "" : "size, outline or pixels is out of range";
        });
    }
};

std::vector<Icon::Layer> Flatten(const DataCursor& at, const IconFile& file, Vec4 ink, int depth) {
    // Without this limit a cycle of icons would recurse for ever. The outermost file has depth 0,
    // so a chain of nine files passes and the tenth fails.
    if (depth > kDeepestNesting) at.Fail("an icon contains itself");
    const Vec2 centre = file.icon.size / 2.f;
    std::vector<Icon::Layer> layers;
    for (const Shape& shape : file.shapes) {
        std::vector<Icon::Layer> parts{{shape.figure, ToVec4(shape.color), shape.mode, shape.flat}};
        if (!shape.icon.empty()) {
            if (!Sprite(shape.icon).Exists()) at.Fail("there is no picture \"" + shape.icon + '"');
            // Only the layers are taken over; the inner file's outline, fade and pixels have no
            // effect here. Its own placement is already in the layers.
            parts = Flatten(at, FromData<IconFile>(Assets::Load("Icons/" + shape.icon)), ink, depth + 1);
        }
        for (const glm::mat3& copy : shape.Copies(centre)) {
            // The edges of all parts go in before the first part, so that no edge covers a part of
            // the same copy. INSIDE keeps them to what earlier layers have painted.
            for (const Icon::Layer& part : parts) {
                if (shape.edge <= 0 || part.mode != Icon::Mode::PAINT) continue;
                layers.push_back({part.figure.Transformed(copy), ink, Icon::Mode::INSIDE, true});
                // Grown after the copy's matrix is applied, so the shape's own scale does not
                // change the edge's width.
                layers.back().figure.Grow(shape.edge);
            }
            for (const Icon::Layer& part : parts)
                layers.push_back({part.figure.Transformed(copy), part.color, part.mode, part.isFlat});
        }
    }
    // Comes last and covers the nested layers too, so placements apply from the innermost icon
    // outwards.
    for (Icon::Layer& layer : layers) layer.figure = layer.figure.Transformed(file.Matrix(centre));
    return layers;
}

}  // namespace

void FieldCodec<Icon>::Read(const DataCursor& at, Icon& icon) {
    IconFile file;
    ReadField(at, file);
    // Replaces the whole icon, so ink and layers have to be set after it.
    icon = file.icon;
    icon.ink = ToVec4(FromData<Color>("ink"));
    icon.layers = Flatten(at, file, icon.ink, 0);
}

}  // namespace fb
