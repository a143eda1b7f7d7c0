/*
 * Keeps the enabled world graphics listed in `Ui` and adds their placement to the field lists,
 * after the fields of the base graphic.
 */
#include "engine/ui/world_graphics.h"

#include "engine/ui/ui.h"

namespace fb {

const EnumNames& NamesOf(WorldGraphic::Facing) {
    using enum WorldGraphic::Facing;
    static const EnumNames names{{CAMERA, "CAMERA"}, {GROUND, "GROUND"}, {OBJECT, "OBJECT"}};
    return names;
}

void WorldGraphic::ListPlacement(Fields& fields) {
    fields("facing", facing)("offset", offset)("order", order)("alwaysOnTop", alwaysOnTop);
}

// Erasing first keeps a graphic from being listed twice. Showing one again moves it to the end of
// the list.
void WorldGraphic::SetShown(bool isShown) {
    std::vector<WorldGraphic*>& shown = Ui::Get().worldGraphics;
    std::erase(shown, this);
    if (isShown) shown.push_back(this);
}

void WorldText::ListFields(Fields& fields) {
    Text::ListFields(fields);
    ListPlacement(fields("width", width));
}

void WorldImage::ListFields(Fields& fields) {
    Image::ListFields(fields);
    ListPlacement(fields("size", size));
}

}  // namespace fb
