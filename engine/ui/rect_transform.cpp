/*
 * Works out rectangles from anchors, and positions from rectangles. `LayOut` goes from the top
 * down, because a child's anchors and stretch are measured on its parent's rectangle, which must
 * be settled first. At each object it follows the anchors, then lets a `LinearLayout` place the
 * children, then enters them. `ExpandRect` turns the data shorthand into the fields that this
 * uses.
 */
#include "engine/ui/rect_transform.h"

#include "engine/platform/input.h"
#include "engine/ui/canvas.h"

namespace fb {

namespace {

// Without a parent, the screen stands in for it, with its origin in the lower left corner.
Rect ParentRectOf(const SceneObject& object) {
    return object.Parent() ? LocalRectOf(*object.Parent()) : Rect{Vec2(0), Input::ScreenSize()};
}

Rect AnchorsNamed(const DataCursor& at) {
    static const std::map<std::string, Rect> kAnchors{
        {"TOP_LEFT", {{0, 1}, {0, 1}}},    {"TOP", {{0.5f, 1}, {0.5f, 1}}},          {"TOP_RIGHT", {{1, 1}, {1, 1}}},
        {"LEFT", {{0, 0.5f}, {0, 0.5f}}},  {"CENTER", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"RIGHT", {{1, 0.5f}, {1, 0.5f}}},
        {"BOTTOM_LEFT", {{0, 0}, {0, 0}}}, {"BOTTOM", {{0.5f, 0}, {0.5f, 0}}},       {"BOTTOM_RIGHT", {{1, 0}, {1, 0}}},
        {"FILL", {{0, 0}, {1, 1}}},        {"TOP_EDGE", {{0, 1}, {1, 1}}},           {"BOTTOM_EDGE", {{0, 0}, {1, 0}}},
        {"LEFT_EDGE", {{0, 0}, {0, 1}}},   {"RIGHT_EDGE", {{1, 0}, {1, 1}}},
    };
    const auto found = kAnchors.find(at.Text());
    if (found == kAnchors.end()) at.Fail("unknown anchor \"" + at.Text() + '"');
    return found->second;
}

}  // namespace

Vec2 RectTransform::AnchoredPosition() const { return Vec2(Object()->LocalPosition()) - _anchorPoint; }

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Object()->SetLocalPosition(Vec3(_anchorPoint + position, Object()->LocalPosition().z));
}

Rect RectTransform::LocalRect() const {
    Vec2 extent = size;
    // Anchors that coincide have no span, so the walk up the parents is left out. Anchors 0 and 1
    // in a parent 300 wide with size 20 give 320.
    if (anchorMin != anchorMax) extent += ParentRectOf(*Object()).Size() * (anchorMax - anchorMin);
    return {-extent * pivot, extent * (1.f - pivot)};
}

// `_anchorPoint` is the place that the local position was last reckoned from. It starts at zero,
// so the first call takes the authored position as the offset. If the anchor then moves from -200
// to -300, an object at -170 goes to -270.
void RectTransform::FollowAnchors() {
    const Vec2 anchorPoint = ParentRectOf(*Object()).PointAt(glm::mix(anchorMin, anchorMax, pivot));
    if (anchorPoint == _anchorPoint) return;
    // Must be read before `_anchorPoint` changes, since it is measured from the old one.
    const Vec2 offset = AnchoredPosition();
    _anchorPoint = anchorPoint;
    SetAnchoredPosition(offset);
}

void RectTransform::ListFields(Fields& fields) {
    fields("anchorMin", anchorMin)("anchorMax", anchorMax)("pivot", pivot)("size", size);
    // Listed so that a copy of an object that has been laid out is not carried a second time.
    fields("anchorPoint", _anchorPoint);
}

// A root canvas answers for itself even if it also has a `RectTransform`. Otherwise this and
// `ParentRectOf` call each other upwards until a rectangle is found or the parents run out.
Rect LocalRectOf(const SceneObject& object) {
    if (const auto* canvas = object.Get<Canvas>(); canvas && canvas->IsRoot()) return canvas->LocalRect();
    const auto* transform = object.Get<RectTransform>();
    return transform ? transform->LocalRect() : ParentRectOf(object);
}

Rect ScreenRectOf(const SceneObject& object) {
    const Rect local = LocalRectOf(object);
    // Inside out, so that the first corner sets both bounds. All four corners count, because a
    // turned rectangle can have its extremes at any of them.
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2 share : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 corner(object.TransformPoint(Vec3(local.PointAt(share), 0)));
        bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    }
    return bounds;
}

const EnumNames& NamesOf(LinearLayout::Direction) {
    static const EnumNames names{{LinearLayout::Direction::ROW, "ROW"}, {LinearLayout::Direction::COLUMN, "COLUMN"}};
    return names;
}

void LinearLayout::Arrange() {
    const int axis = direction == Direction::ROW ? 0 : 1;
    // A column runs downwards while y grows upwards.
    const float onward = direction == Direction::ROW ? 1 : -1;

    std::vector<RectTransform*> items;
    float length = 2 * padding;
    for (const SceneObject* child : Object()->Children()) {
        auto* item = child->Get<RectTransform>();
        if (!item || !child->IsActive() || child->LocalScale().x == 0) continue;
        // Spacing goes between items only: three of 40 with spacing 10 and padding 5 make 10 + 120
        // + 20 = 150.
        length += item->LocalRect().Size()[axis] + (items.empty() ? 0 : spacing);
        items.push_back(item);
    }
    // Has to come before `room` is measured, or the children would be placed in the old length.
    if (auto* own = Object()->Get<RectTransform>(); own && fitSize) own->size[axis] = length;

    const Rect room = LocalRectOf(*Object());
    float taken = padding + (room.Size()[axis] - length) * alignment;
    for (RectTransform* item : items) {
        const Rect rect = item->LocalRect();
        Vec2 centre = room.Centre();
        // `taken` counts from the near edge, while positions count from the middle. For the 150
        // above in a room of 250 at alignment 0.5, `taken` starts at 55 and the first centre lies
        // 55 + (40 - 250) / 2 = -50 along the axis.
        centre[axis] += onward * (taken + (rect.Size()[axis] - room.Size()[axis]) / 2);
        // Brings the anchor point up to date first. Otherwise `LayOut` would find it changed on
        // reaching this child, and shift the position set here.
        item->FollowAnchors();
        item->Object()->SetLocalPosition(Vec3(centre - rect.Centre(), 0));
        taken += rect.Size()[axis] + spacing;
    }
}

void LinearLayout::ListFields(Fields& fields) {
    fields("direction", direction)("spacing", spacing)("padding", padding)("alignment", alignment)("fitSize", fitSize);
}

void LayOut(SceneObject& root, Inactive inactive) {
    if (auto* canvas = root.Get<Canvas>(); canvas && canvas->IsRoot()) {
        root.SetPosition(Vec3(Input::ScreenSize() / 2.f, 0));
    } else if (auto* transform = root.Get<RectTransform>()) {
        transform->FollowAnchors();
    }
    if (auto* layout = root.Get<LinearLayout>(); layout && layout->IsEnabled()) layout->Arrange();
    for (SceneObject* child : root.Children())
        if (child->IsActive() || inactive == Inactive::Include) LayOut(*child, inactive);
}

// Accepts a bare name such as "FILL", or a list such as ["TOP", 0, -20, 300, 80]. The numbers come
// in none, two or four; those left out are 0, and without a name the anchors are at the centre.
Data ExpandRect(const DataCursor& at) {
    const Data items = at.data.IsText() ? Data::List({at.data}) : at.Expect(Data::Kind::List);
    const DataCursor list(items, at, "");
    const size_t first = list.ListSize() > 0 && items.Items()[0].IsText() ? 1 : 0;
    const size_t count = list.ListSize() - first;
    if (count != 0 && count != 2 && count != 4) at.Fail("expected [anchor, x, y, width, height]");

    const Rect anchors = first ? AnchorsNamed(list.Item(0)) : Rect{Vec2(0.5f), Vec2(0.5f)};
    Vec4 numbers(0);
    for (size_t i = 0; i < count; ++i) ReadField(list.Item(first + i), numbers[i]);

    Data node;
    node["position"] = ToData(Vec3(numbers.x, numbers.y, 0));
    Data& transform = node["components"]["RectTransform"];
    transform["anchorMin"] = ToData(anchors.min);
    transform["anchorMax"] = ToData(anchors.max);
    transform["size"] = ToData(Vec2(numbers.z, numbers.w));
    return node;
}

}  // namespace fb
