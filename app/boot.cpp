#include "app/boot.h"

#include "app/component_types.h"
#include "app/content_files.h"
#include "engine/scene/scenes.h"
#include "services/edition.h"

namespace fb {
namespace {

/// Once frames run, an error is only logged. So what play will need is read here, where bad data stops the start.
void LoadContent() {
    for (const ContentFile& file : ConfigFiles()) file.read();
    for (const ContentFile& file : TemplateFiles()) file.read();
}

}  // namespace

std::unique_ptr<Engine> BootGame(EngineOptions options) {
    options.componentTypes = GameComponentTypes();
    auto engine = std::make_unique<Engine>(std::move(options));
    ResetEdition();
    LoadContent();
    Scenes::LoadSingle("Boot");
    return engine;
}

}  // namespace fb
