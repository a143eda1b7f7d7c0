/*
 * Adds the fields shared by every graphic, which subclasses list first.
 */
#include "engine/ui/graphic.h"

#include "engine/core/fields.h"

namespace fb {

void Graphic::ListFields(Fields& fields) { fields("color", color)("blocksPointer", blocksPointer); }

}  // namespace fb
