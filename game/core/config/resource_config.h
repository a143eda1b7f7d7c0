#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/templates.h"
#include "game/core/enums/game_status.h"
#include "game/core/enums/pool_key.h"
#include "game/core/enums/sound_type.h"

// The assets that name other assets: pictures, templates, scenes and sounds. Each is read once, from `kPath`.

namespace fb {

/// No kinds of rank are told apart, so `CD_Ranks::rankTypes` stays empty.
enum class RankType {};

/// The names of the badges, one for each rank.
struct CD_Ranks {
    static constexpr std::string_view kPath = "Data/Config/CD_Ranks";

    void ListFields(Fields& fields);

    std::vector<std::string> rankTextures;
    std::vector<std::string> rankSprites;
    std::map<int, RankType> rankTypes;
};

/// The paths of the templates that commands find by a component.
struct CD_Prefabs {
    static constexpr std::string_view kPath = "Data/Config/CD_Prefabs";

    void ListFields(Fields& fields);

    std::vector<std::string> prefabList;
};

/// The scene of each context.
struct CD_SceneContextMap {
    static constexpr std::string_view kPath = "Data/Config/CD_SceneContextMap";

    void ListFields(Fields& fields);

    std::map<ContextType, std::string> sceneContextMap;
    ContextType initialSceneContext = ContextType::NONE;
};

/// The clip of each sound.
struct CD_SoundList {
    static constexpr std::string_view kPath = "Data/Config/CD_SoundList";

    void ListFields(Fields& fields);

    std::map<SoundType, AudioClipRef> sounds;
};

/// One object pool.
struct PoolHelperVo {
    void ListFields(Fields& fields);

    PoolKey Key = PoolKey::None;
    /// How many objects are made at the start.
    int Count = 0;
    /// "Pooled/" and the key's name, unless the data names another.
    TemplateRef Prefab;
};

/// The object pools that the game makes at start-up.
struct RD_PoolHelper {
    static constexpr std::string_view kPath = "Data/PoolHelper";

    void ListFields(Fields& fields);

    std::vector<PoolHelperVo> List;
};

}  // namespace fb
