/*
 * Turns the data of a model into a tree of parts with painted triangles. BakeModel and
 * ProofreadModel both enter BakeFile, which loads a file and hands it to BakePart; that bakes the
 * part's own shapes through BakeShapes and BakeShape, then its child parts. Shapes and parts can
 * name other models, which leads back to BakeFile. A Scope is copied on the way down, so what a
 * record sets reaches only what lies inside it. Unknown keys are rejected at the end of a record,
 * once its reading is done.
 */
#include "engine/render/model/model_baker.h"

#include <fmt/core.h>

#include "engine/core/assets.h"
#include "engine/core/random.h"
#include "engine/render/model/shapes.h"

namespace fb {
namespace {

/// What a shape inherits from the groups, parts and models around it.
struct Scope {
    /// From the innermost outward.
    std::vector<std::map<std::string, std::string>> recolorings;
    // Resolved where it was set, so a recoloring further inside does not change an inherited
    // color.
    Color color = kWhite;
    std::vector<std::string> openModels;
    /// Every key is read, and every primitive left empty.
    bool isDryRun = false;
    Detail detail = Detail::Full;

    // Each map is tried once, on the name that the maps further in have left, and the text from
    // the first * or @ on is kept. With {trim: body} inside and {body: red} outside, "trim*0.8"
    // becomes "body*0.8" and then "red*0.8".
    Color Resolve(const DataCursor& at) const {
        std::optional<Data> renamed;
        if (at.data.IsText()) {
            std::string text = at.Text();
            for (const auto& swaps : recolorings) {
                const std::string name = text.substr(0, text.find_first_of("*@"));
                if (const auto swap = swaps.find(name); swap != swaps.end()) text.replace(0, name.size(), swap->second);
            }
            renamed = text;
        }
        Color resolved;
        ReadField(renamed ? DataCursor(*renamed, at, "") : at, resolved);
        return resolved;
    }

    // The recoloring is read before the color, so a record's own swaps apply to its own "color".
    // It goes to the front because Resolve works outward.
    Scope Within(RecordReader& record) const {
        Scope inner = *this;
        if (const auto swaps = record.Find("recolor"))
            ReadField(*swaps, *inner.recolorings.emplace(inner.recolorings.begin()));
        if (const auto paint = record.Find("color")) inner.color = inner.Resolve(*paint);
        return inner;
    }
};

BakedPart BakeFile(const DataCursor& name, Scope scope);
BakedShapes BakeShape(const DataCursor& at, const Scope& outer);

bool IsFlat(const Geometry& geometry) {
    constexpr float kThinnestSolid = 0.001f;
    return geometry.GetBounds().Size().y < kThinnestSolid;
}

std::uint8_t ToByte(float share) { return static_cast<std::uint8_t>(std::lround(255 * Clamp01(share))); }

// The fourth component stays as it is: Finish keeps the glow there, and "vary" repaints after
// that.
void Paint(Vertex& vertex, Color color) {
    vertex.color = {ToByte(color.r), ToByte(color.g), ToByte(color.b), vertex.color[3]};
}

// The result may exceed 1: a byte of 200 at brightness 1.5 gives about 1.18, which ToByte clamps
// to 255.
Color PaintOf(const Vertex& vertex, float brightness = 1) {
    const float scale = brightness / 255;
    return {vertex.color[0] * scale, vertex.color[1] * scale, vertex.color[2] * scale};
}

BakedShapes BakeShapes(const DataCursor& list, const Scope& scope) {
    BakedShapes all;
    for (std::size_t i = 0; i < list.ListSize(); ++i) all.Append(BakeShape(list.Item(i), scope));
    return all;
}

/// What the copies of a shape choose from: one thing, unless it is a "oneOf".
std::vector<BakedShapes> BakeVariants(RecordReader& shape, const Scope& scope) {
    // The first kind found wins and the rest are not asked for, so a record with both "box" and
    // "group" fails later in RejectUnknownKeys.
    if (std::optional<Geometry> primitive = ReadPrimitive(shape, scope.detail)) {
        // By now the primitive's keys have been read, so a dry run still meets their errors.
        if (scope.isDryRun) return {BakedShapes()};
        for (Vertex& vertex : primitive->vertices) Paint(vertex, scope.color);
        // Flatness is judged after "axis" but before "rotate": a flat star stood up by its axis
        // does cast a shadow.
        return {{*primitive, IsFlat(*primitive) ? Geometry() : *primitive}};
    }
    if (const auto group = shape.Find("group")) return {BakeShapes(*group, scope)};
    if (const auto model = shape.Find("model")) return {BakeFile(*model, scope).Merged()};

    const auto choices = shape.Find("oneOf");
    if (!choices || choices->ListSize() == 0) shape.Fail("this is no known kind of shape");
    std::vector<BakedShapes> variants;
    for (std::size_t i = 0; i < choices->ListSize(); ++i) variants.push_back(BakeShape(choices->Item(i), scope));
    return variants;
}

// Works in the shape's own space, before Placed turns it, so "topColor" runs along the shape's own
// y. Roughening comes first because it can move the heights that the gradient is measured by.
void Finish(BakedShapes& baked, RecordReader& shape, const Scope& scope) {
    if (const float rough = shape.Get("rough", 0.f); rough > 0) {
        // Both geometries get the same seed, to keep the shadow in step with what is seen.
        for (Geometry* geometry : {&baked.visible, &baked.shadow}) geometry->Roughen(rough, shape.Get("seed", 0));
    }
    if (shape.Get("faceted", false)) baked.visible.Facet();
    if (const auto at = shape.Find("topColor")) {
        const Color top = scope.Resolve(*at);
        const Bounds bounds = baked.visible.GetBounds();
        for (Vertex& vertex : baked.visible.vertices) {
            Paint(vertex, Lerp(PaintOf(vertex), top, InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y)));
        }
    }
    if (const float glow = shape.Get("glow", 0.f); glow > 0) {
        for (Vertex& vertex : baked.visible.vertices) vertex.color[3] = ToByte(glow);
    }
}

// Turns and scales first, because "on" needs the lowest point of the turned shape. A box of height
// 2 has its lowest point at -1, so "on" at height 5 shifts it by 6 and its underside rests at 5.
BakedShapes Placed(const BakedShapes& baked, RecordReader& shape) {
    BakedShapes turned, placed;
    turned.Append(baked, Compose(kZero, ReadRotation(shape), shape.Get("scale", kOne)));
    if (shape.Has("at") && shape.Has("on")) shape.Fail("a shape has \"at\" or \"on\", not both");
    const Vec3 lowest(0, turned.visible.GetBounds().min.y, 0);
    placed.Append(
        turned, Compose(shape.Has("on") ? shape.Get("on", kZero) - lowest : shape.Get("at", kZero), kNoRotation, kOne));

    if (shape.Get("open", false)) {
        // Done after the rotation, so that the undersides are those of the shape as it is placed.
        for (Geometry* geometry : {&placed.visible, &placed.shadow}) geometry->RemoveUndersides();
    }
    if (!shape.Get("shadow", true)) placed.shadow = {};
    return placed;
}

// Each letter doubles what is there so far: "xz" makes four images of one shape. The mirrors stand
// at the origin of the surrounding space, since the copies are already in place.
void AddMirrorImages(BakedShapes& baked, RecordReader& shape) {
    for (const char axis : shape.Get<std::string>("mirror", "")) {
        if (axis < 'x' || axis > 'z') shape.Fail("a mirror is made of the letters x, y and z");
        Vec3 flip = kOne;
        flip[axis - 'x'] = -1;
        // Append gets a copy, as it would otherwise read from the geometry that it is extending.
        baked.Append(BakedShapes(baked), Compose(kZero, kNoRotation, flip));
    }
}

BakedShapes BakeShape(const DataCursor& at, const Scope& outer) {
    RecordReader shape(at);
    const Scope scope = outer.Within(shape);
    std::vector<BakedShapes> variants = BakeVariants(shape, scope);
    // The keys of this record apply to every variant, on top of what the record of a "oneOf"
    // choice did to itself.
    for (BakedShapes& variant : variants) {
        Finish(variant, shape, scope);
        variant = Placed(variant, shape);
    }

    BakedShapes baked;
    // One stream serves both the choice of variant and the brightness, in the order of the copies.
    // An extra draw would change the look of all later copies.
    RandomStream random(shape.Get("seed", 0));
    const float vary = shape.Get("vary", 0.f);
    const bool isFlat = std::ranges::all_of(variants, IsFlat, &BakedShapes::visible);
    for (Mat4 copy : ReadCopies(shape)) {
        // The y column loses its scale while x and z keep theirs: in a copy scaled by 2, a patch
        // 0.01 above its origin stays 0.01 above it.
        if (isFlat) copy[1] = Vec4(Normalized(Vec3(copy[1])), 0);  // A larger patch stays in its layer of ground.
        const std::size_t first = baked.visible.vertices.size();
        baked.Append(variants[random.Range(0, static_cast<int>(variants.size()))], copy);
        if (vary == 0) continue;
        const float brightness = 1 + random.Range(-vary, vary);
        for (Vertex& vertex : std::span(baked.visible.vertices).subspan(first))
            Paint(vertex, PaintOf(vertex, brightness));
    }
    AddMirrorImages(baked, shape);
    // A small detail vanishes a few pixels across; it still casts its shadow, which is taken from the full baking.
    if (shape.Get("fine", false) && scope.detail == Detail::Distant) baked.visible = {};
    // Has does not count as asking, only Find and what builds on it, so every valid key must have
    // been read by here, even where its value has no effect.
    shape.RejectUnknownKeys();
    return baked;
}

BakedPart BakePart(const DataCursor& at, const Scope& outer) {
    RecordReader record(at);
    const Scope scope = outer.Within(record);

    const auto base = record.Find("model");
    BakedPart part = base ? BakeFile(*base, scope) : BakedPart();
    // BakeFile returns a root without a pose, so nothing of the base model is lost here.
    part.position = record.Get("at", kZero);
    part.rotation = ReadRotation(record);
    part.scale = record.Get("scale", kOne);
    if (const auto shapes = record.Find("shapes")) part.shapes.Append(BakeShapes(*shapes, scope));
    if (const auto shadow = record.Find("shadow"); shadow && shadow->data.IsList()) {
        // The visible side of the listed shapes is taken, so flat ones count too. The list
        // replaces the shadow of the part's own shapes, not that of its child parts.
        part.shapes.shadow = BakeShapes(*shadow, scope).visible;
    } else if (!record.Get("shadow", true)) {
        part.shapes.shadow = {};
    }

    if (const auto parts = record.Find("parts")) {
        for (const auto& [name, value] : parts->Expect(Data::Kind::Map).Entries()) {
            const auto same = std::ranges::find(part.parts, name, &BakedPart::name);
            BakedPart& child = same != part.parts.end() ? *same : part.parts.emplace_back();
            // A part of the same name as one in the base model replaces it whole, with all that
            // hung on it, but keeps its place in the order.
            child = BakePart(DataCursor(value, *parts, name), scope);
            child.name = name;
        }
    }
    record.RejectUnknownKeys();
    return part;
}

BakedPart BakeFile(const DataCursor& name, Scope scope) {
    const std::string path = "Models/" + name.Text();
    if (!Assets::Exists(path)) name.Fail(fmt::format("there is no model \"{}\"", name.Text()));
    if (std::ranges::count(scope.openModels, path) > 0) name.Fail(fmt::format("\"{}\" contains itself", name.Text()));
    // The scope is this call's own copy, so only models further in see the entry. A model may
    // appear twice side by side, but not inside itself.
    scope.openModels.push_back(path);

    // A model's root is the object that wears it, so a pose given to the file itself moves its contents instead.
    BakedPart posed = BakePart(DataCursor(Assets::Load(path)), scope);
    const Mat4 pose = Compose(posed.position, posed.rotation, posed.scale);
    BakedPart root{.name = path.substr(path.rfind('/') + 1), .parts = std::move(posed.parts)};
    root.shapes.Append(posed.shapes, pose);
    // Only the direct children need the pose; parts further down follow the one they hang on.
    for (BakedPart& part : root.parts) {
        part.position = pose * Vec4(part.position, 1);
        part.rotation = posed.rotation * part.rotation;
        part.scale *= posed.scale;
    }
    return root;
}

}  // namespace

void BakedShapes::Append(const BakedShapes& other, const Mat4& matrix) {
    visible.Append(other.visible, matrix);
    shadow.Append(other.shadow, matrix);
}

// The part's own pose is left out and is for the caller to apply; those of the parts below are
// applied on the way up.
BakedShapes BakedPart::Merged() const {
    BakedShapes merged = shapes;
    for (const BakedPart& part : parts) merged.Append(part.Merged(), Compose(part.position, part.rotation, part.scale));
    return merged;
}

BakedPart BakeModel(const DataCursor& name, Detail detail) { return BakeFile(name, {.detail = detail}); }

// Takes the same path as a real baking, so both meet the same checks, and drops the result.
void ProofreadModel(const DataCursor& name) { BakeFile(name, {.isDryRun = true}); }

}  // namespace fb
