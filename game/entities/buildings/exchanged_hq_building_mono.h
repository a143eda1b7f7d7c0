#pragma once

#include "game/entities/buildings/base_hq_building_mono.h"

namespace fb {

/// The machine that changes yellow tags into grey ones.
class ExchangedHqBuildingMono : public PlainHqBuildingMono {
public:
    /// Where a yellow tag goes in, to become grey.
    Handle<SceneObject> greyPoint;
    /// Where what was a yellow tag comes out.
    Handle<SceneObject> yellowPoint;

    void ListFields(Fields& fields) override {
        BaseHqBuildingMono::ListFields(fields);
        fields("greyPoint", greyPoint)("yellowPoint", yellowPoint);
    }
};

}  // namespace fb
