/*
 * Serves sounds, templates, scenes and rank badges out of configuration tables. Each model takes
 * its table in `PostConstruct`, which must run before the getters that read `_config`. A context
 * without a scene throws, an unknown scene name is logged and answers `NONE`, and a rank out of
 * range is clamped.
 */
#include "game/core/models/resource_models.h"

#include <array>

#include "engine/core/log.h"
#include "game/core/config/load_config.h"
#include "game/core/records/clamped.h"

namespace fb {
namespace {

constexpr std::array ChineseName{
    "兵营",     "上等兵", "特等兵",     "下士",   "中士",    "陆军上士", "海军上士", "军士官",  "首席军士官",
    "副军士长", "军士长", "陆军军士长", "准尉",   "2级准尉", "3级准尉",  "4级准尉",  "5级准尉", "少尉",
    "中尉",     "上尉",   "少校",       "中校",   "上校",    "准将",     "少将",     "中将",    "上将",
    "大将",     "副元帅", "元帅",       "统领人", "统帅者",  "王者",     "皇者",     "征服者",  "世界征服者"};

}  // namespace

void SoundModel::PostConstruct() { _sounds = LoadConfig<CD_SoundList>()->sounds; }

void PrefabModel::PostConstruct() { _config = LoadConfig<CD_Prefabs>(); }

void DefaultSceneContextModel::PostConstruct() { _config = LoadConfig<CD_SceneContextMap>(); }

const std::string& DefaultSceneContextModel::GetSceneName(ContextType contextType) const {
    const auto entry = _config->sceneContextMap.find(contextType);
    if (entry == _config->sceneContextMap.end())
        throw std::out_of_range(fmt::format("The context {} has no scene", EnumName(contextType)));
    return entry->second;
}

// The map is keyed by context, so this walks it, and if two contexts share a scene the first one
// met wins.
ContextType DefaultSceneContextModel::GetContextType(std::string_view sceneName) const {
    for (const auto& [contextType, scene] : _config->sceneContextMap)
        if (scene == sceneName) return contextType;
    Log::Error("Scene name {} is not mapped to any context", sceneName);
    return ContextType::NONE;
}

void RankDataModel::PostConstruct() { _config = LoadConfig<CD_Ranks>(); }

const std::string& RankDataModel::GetRankTexture(int rank) const { return ClampedAt(_config->rankTextures, rank); }

const std::string& RankDataModel::GetRankSprite(int rank) const { return ClampedAt(_config->rankSprites, rank); }

std::string RankDataModel::GetRankName(int rank) const {
    // The badges bound the names too, and without any badge this throws.
    const std::string& textureName = GetRankTexture(rank);
    // The texture came from the clamped rank, so the name must too: with 40 badges, rank 50
    // becomes 39, which is past the 36 names and falls through to the texture.
    rank = std::clamp(rank, 0, static_cast<int>(_config->rankTextures.size()) - 1);
    if (rank < std::ssize(ChineseName)) return ChineseName[rank];

    // A texture "a b c" gives "b c", and one without a space gives an empty name.
    const size_t firstSpace = textureName.find(' ');
    return firstSpace == std::string::npos ? "" : textureName.substr(firstSpace + 1);
}

}  // namespace fb
