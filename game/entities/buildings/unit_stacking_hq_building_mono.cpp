/*
 * Places markers on a grid of stand points and fits a mat around those in use. OnCreate makes the
 * markers from the template if none were assigned. From then on, setting or updating the record
 * passes its unit count to UpdateAreaShader, which shows that many markers and measures their
 * actual positions, not the grid formula.
 */
#include "game/entities/buildings/unit_stacking_hq_building_mono.h"

#include <limits>

#include "engine/render/markings.h"

namespace fb {
namespace {

/// The mat's extent along one axis. A point that lies within the margin of an earlier one does not widen it.
struct Span {
    // The first point passes both tests, because min starts at the largest float and max at the
    // lowest. With a margin of 1, the points 0, 0.5 and 3 give -1 to 1, then no change, then -1 to
    // 4.
    void Include(float at, float margin) {
        if (at < min) min = at - margin;
        if (at > max) max = at + margin;
    }
    bool IsEmpty() const { return min > max; }
    float Middle() const { return (min + max) / 2; }
    float Size() const { return max - min; }

    float min = std::numeric_limits<float>::max();
    float max = std::numeric_limits<float>::lowest();
};

}  // namespace

void UnitStackingHqBuildingMono::OnCreate() {
    if (!dots.empty() || !pfDot) return;
    for (int i = 0; i < gizmosUnitCount; ++i) {
        SceneObject* dot = pfDot->Instantiate(rectangle->Object()->Parent());
        dot->SetPosition(WithY(GetStandPointFor(i), dot->Position().y));
        dots.push_back(dot);
    }
}

void UnitStackingHqBuildingMono::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    BaseHqBuildingMono::OnUnitVoSet(vo);
    UpdateAreaShader(unitStackBuildingVo->GetUnitCountLevelClamped());
}

void UnitStackingHqBuildingMono::OnUnitVoUpdated() {
    BaseHqBuildingMono::OnUnitVoUpdated();
    UpdateAreaShader(unitStackBuildingVo->GetUnitCountLevelClamped());
}

Vec3 UnitStackingHqBuildingMono::GetStandPointFor(int index) const {
    // With a maxWidth of 5, index 7 falls in row 1, column 2. A maxWidth of 0 would divide by
    // zero, which is why ListFields checks it.
    const int row = index / maxWidth;
    const int column = index % maxWidth;
    return Object()->TransformPoint({startOffset.x + unitOffset.x * column, 0, startOffset.y - unitOffset.y * row});
}

void UnitStackingHqBuildingMono::UpdateAreaShader(int unitCount) {
    Span x, z;
    for (int i = 0; i < std::ssize(dots); ++i) {
        dots[i]->SetActive(i < unitCount);
        if (i >= unitCount) continue;
        x.Include(dots[i]->Position().x, slotWidth);
        z.Include(dots[i]->Position().z, slotHeight);
    }

    // With no marker shown, the span still holds its starting limits, so the mat is hidden before
    // any size is taken from them.
    rectangle->SetEnabled(!x.IsEmpty());
    if (x.IsEmpty()) return;
    SceneObject* mat = rectangle->Object();
    mat->SetPosition({x.Middle(), mat->Position().y, z.Middle()});
    // The corner radius is added at both ends: a span of 5 with a radius of 0.5 gives a width of
    // 6.
    rectangle->width = x.Size() + 2 * rectangle->cornerRadius;
    rectangle->height = z.Size() + 2 * rectangle->cornerRadius;
}

void UnitStackingHqBuildingMono::ListFields(Fields& fields) {
    BaseHqBuildingMono::ListFields(fields);
    fields("dots", dots)("pfDot", pfDot)("unitOffset", unitOffset)("startOffset", startOffset)("maxWidth", maxWidth);
    fields("slotWidth", slotWidth)("slotHeight", slotHeight)("gizmosUnitCount", gizmosUnitCount);
    fields("rectangle", rectangle);
    fields.Check([this] { return maxWidth >= 1 ? "" : "maxWidth must be at least 1"; });
}

}  // namespace fb
