/*
 * Counts the badge textures; ranks start at 0, so twelve give 11.
 */
#include "game/core/config/top_rank.h"

#include "game/core/config/load_config.h"
#include "game/core/config/resource_config.h"

namespace fb {

int TopRank() { return static_cast<int>(LoadConfig<CD_Ranks>()->rankTextures.size()) - 1; }

}  // namespace fb
