/*
 * Covers the small steps of starting up: entering the main scene, uncovering the loading scene's
 * content and creating the configured object pools.
 */
#include "game/core/flow/boot.h"

#include "engine/core/fields.h"
#include "engine/scene/scenes.h"
#include "framework/pools/object_pool_model.h"
#include "game/core/config/resource_config.h"
#include "game/core/models/game_model.h"
#include "services/hooks/ads_manager.h"

namespace fb {

void LoadMainScene::OnStart() {
    Scenes::LoadSingle("MainScene");
    ZERodUvuvero::OnLoading();
}

void LoadingScene_::ListFields(Fields& fields) { fields("game", game)("cover", cover); }

void LoadingScene_::OnStart() {
    cover->SetActive(false);
    game->SetActive(true);
    ZERodUvuvero::OnLoading();
}

void InitPoolCommand::Execute() {
    // A pool's key is the text of its enum value, so renaming that value renames the pool.
    for (const PoolHelperVo& pool : GameModel->PoolHelper().List)
        PoolModel->Pool(EnumName(pool.Key), pool.Prefab.Get(), pool.Count);
}

}  // namespace fb
