/*
 * Turns a shape's copying instructions into one matrix for each copy. ReadCopies picks the one
 * kind that is given, and that kind reads its own record and places the copies by a fixed step, at
 * listed places, along a path or at random in an area. Places on the ground are pairs of numbers,
 * the second being z.
 */
#include "engine/core/random.h"
#include "engine/render/model/shapes.h"

namespace fb {
namespace {

using Copies = std::vector<Mat4>;

Mat4 OnGround(Vec2 place, float turn, float scale) {
    return Compose({place.x, 0, place.y}, Euler(0, turn, 0), Vec3(scale));
}

Copies Repeated(const Copies& originals, const DataCursor& at) {
    RecordReader repeat(at);
    const int count = repeat.Count("count", 0, 1);
    const Vec3 step = repeat.Get("step", kZero);
    const float turn = repeat.Get("turn", 0.f);
    const std::string axis = repeat.Get<std::string>("axis", "y");
    if (axis != "x" && axis != "y" && axis != "z") at.Fail("an axis is \"x\", \"y\" or \"z\"");
    repeat.RejectUnknownKeys();

    Copies copies;
    for (float i = 0; i < count; ++i) {
        // Each move is worked out from i, not from the move before, so the first copy stays in
        // place, and with a turn of 30 the third is turned by 60.
        const Mat4 move = Compose(step * i, AngleAxis(turn * i, Vec3(axis == "x", axis == "y", axis == "z")), kOne);
        for (const Mat4& original : originals) copies.push_back(move * original);
    }
    return copies;
}

Copies Repeat(const DataCursor& at) {
    Copies copies{Mat4(1)};
    if (!at.data.IsList()) return Repeated(copies, at);
    // Each repeat copies all that the ones before it made: a count of 3 and then one of 4 give 12.
    for (std::size_t i = 0; i < at.ListSize(); ++i) copies = Repeated(copies, at.Item(i));
    return copies;
}

Copies Places(const DataCursor& at) {
    Copies copies;
    for (std::size_t i = 0; i < at.ListSize(); ++i) {
        std::vector<float> place;
        ReadField(at.Item(i), place);
        if (place.size() < 2 || place.size() > 4)
            at.Item(i).Fail("expected [x, z], [x, z, turn] or [x, z, turn, scale]");
        copies.push_back(
            OnGround({place[0], place[1]}, place.size() > 2 ? place[2] : 0, place.size() > 3 ? place[3] : 1));
    }
    return copies;
}

Copies Along(const DataCursor& at) {
    RecordReader along(at);
    const std::vector<Vec2> path = ReadPath(along, "path", false);
    const float every = along.Require<float>("every");
    if (every <= 0) at.Fail("\"every\" must be above 0");
    along.RejectUnknownKeys();

    // Each copy is centred on its own stretch, and the stretches are evened out to fill the path.
    Copies copies;
    // A path of 10 with a copy every 3 gets 3 copies, each on a stretch of 3.33; a path too short
    // for one still gets one.
    const int count = std::max<int>(1, std::lround(PathLength(path) / every));
    const float stretch = PathLength(path) / count;
    for (int i = 0; i < count; ++i) {
        const Vec2 from = PointAlong(path, i * stretch), to = PointAlong(path, (i + 1) * stretch);
        // The angle is taken with x first, so a stretch that runs towards z gives a turn of 0 and
        // one towards x gives 90.
        copies.push_back(OnGround((from + to) / 2.f, std::atan2(to.x - from.x, to.y - from.y) / kRadiansPerDegree, 1));
    }
    return copies;
}

bool Covers(Vec4 area, Vec2 place) {
    // The area's two corners may come in either order, and its edges count as inside.
    const auto between = [](float value, float a, float b) {
        return value >= std::min(a, b) && value <= std::max(a, b);
    };
    return between(place.x, area[0], area[2]) && between(place.y, area[1], area[3]);
}

Copies Scatter(const DataCursor& at, int shapeSeed) {
    constexpr int kTriesPerCopy = 30;
    // Each copy lies a hair above the last, or flat ones would flicker where they overlap.
    constexpr float kStagger = 0.0025f;
    RecordReader scatter(at);
    const std::size_t count = scatter.Count("count", 0, 1);
    const auto area = scatter.Require<Vec4>("area");
    const auto avoid = scatter.Get<std::vector<Vec4>>("avoid", {});
    const float spacing = scatter.Get("spacing", 0.f), turn = scatter.Get("turn", 360.f);
    const Vec2 scale = scatter.Get("scale", Vec2(1));
    // The count is mixed in, so that two kinds of thing over one area do not land on each other unless asked to.
    RandomStream random(scatter.Get("seed", shapeSeed) * 7919 + count);
    scatter.RejectUnknownKeys();

    std::vector<Vec2> taken;
    Copies copies;
    // Tries are limited, so a crowded area ends with fewer copies than asked for instead of
    // looping on: 10 copies share 300 tries.
    for (std::size_t tries = count * kTriesPerCopy; tries > 0 && copies.size() < count; --tries) {
        const Vec2 place{random.Range(area[0], area[2]), random.Range(area[1], area[3])};
        // Rejected places use up random numbers too, so a change to `avoid` or `spacing` can move
        // the copies that come after.
        if (std::ranges::any_of(avoid, [&](Vec4 kept) { return Covers(kept, place); })) continue;
        if (spacing > 0 && std::ranges::any_of(taken, [&](Vec2 other) { return Distance(other, place) < spacing; }))
            continue;
        taken.push_back(place);
        const float angle = random.Range(-turn / 2, turn / 2);
        copies.push_back(OnGround(place, angle, random.Range(scale.x, scale.y)));
        // The whole rise stays below `kStagger` whatever the count: 5 copies lie at 0, 0.0005 and
        // so on up to 0.002.
        copies.back()[3].y = kStagger * (copies.size() - 1) / count;
    }
    return copies;
}

}  // namespace

std::vector<Mat4> ReadCopies(RecordReader& shape) {
    if (shape.Has("repeat") + shape.Has("places") + shape.Has("along") + shape.Has("scatter") > 1) {
        shape.Fail("a shape is copied in one way only; put it in a group for a second");
    }
    if (const auto at = shape.Find("repeat")) return Repeat(*at);
    if (const auto at = shape.Find("places")) return Places(*at);
    if (const auto at = shape.Find("along")) return Along(*at);
    if (const auto at = shape.Find("scatter")) return Scatter(*at, shape.Get("seed", 0));
    // With none of the four keys the shape appears once, unmoved.
    return {Mat4(1)};
}

}  // namespace fb
