#include "app/boot.h"

#include "app/component_types.h"
#include "engine/core/assets.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "game/core/config/campaign_config.h"
#include "game/core/config/load_config.h"
#include "game/core/config/resource_config.h"
#include "services/edition.h"

namespace fb {
namespace {

/// Once frames run, an error is only logged. So what play will need is read here, where bad data stops the start.
void LoadContent() {
    LoadConfig<CD_LevelConfigData>();
    LoadConfig<CD_PlayerHqConfig>();
    LoadConfig<CD_EntityData>();
    LoadConfig<CD_HqBuildingPrices>();
    LoadConfig<CD_HqUnlockConfig>();
    LoadConfig<CD_Ranks>();
    LoadConfig<CD_SceneContextMap>();
    LoadConfig<CD_SoundList>();
    LoadConfig<CD_UpgradeConfig>();

    for (const PoolHelperVo& pool : LoadConfig<RD_PoolHelper>()->List) pool.Prefab.Get();

    for (const std::string& path : LoadConfig<CD_Prefabs>()->prefabList) Templates::Load(path);

    for (const std::string& path : Assets::List("Screens")) Templates::Load(path);
    for (const char* path : {"Scenes/MainScene", "Scenes/LevelContext"}) Templates::Load(path);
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
