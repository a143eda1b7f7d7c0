/*
 * Copies the current level's rectangle colour and visual name onto the objects of the base
 * whenever the matching command is run.
 */
#include "game/economy/rules/level_dressing.h"

#include "engine/render/markings.h"
#include "engine/ui/text.h"
#include "game/core/models/config_models.h"
#include "game/economy/base_queries.h"

namespace fb {

void ApplyGroundProgressRectangleColorToAllBuildingsCommand::Execute() {
    const Color color = CurrentLevel(*_levelConfigDataModel, *_playerModel).groundRectangleBackgroundColor;
    // Inactive rectangles are coloured too, so one that is switched on later already has the
    // level's colour.
    for (const auto& building : _runtimeHqModel->AllHqBuildings())
        for (Rectangle* rectangle : building->gameObjectRef->GetAllInChildren<Rectangle>(Inactive::Include))
            (rectangle->useFill ? rectangle->fillColorEnd : rectangle->color) = color;
}

void SetLevelNameForChargeAreaCommand::Execute() {
    const auto chargeArea = RequireBuilding(*_runtimeHqModel, BuildingType::CHARGE_AREA);
    // The label is optional: a charge area without one is left as it is.
    if (auto* label = chargeArea->gameObjectRef->GetInChildren<Text>(Inactive::Include))
        label->text = CurrentLevel(*_levelConfigDataModel, *_playerModel).levelVisualName;
}

}  // namespace fb
