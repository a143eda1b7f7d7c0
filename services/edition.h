#pragma once

#include "engine/scene/component.h"

namespace fb {

/// Puts every static of the edition back at its start value, and reads `Application::SettingsFile`. Call it once the
/// engine exists and before the first scene loads. A bad settings file throws `DataError`.
void ResetEdition();

void AddEditionTypes(ComponentTypes& types);

}  // namespace fb
