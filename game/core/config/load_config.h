#pragma once

#include "engine/core/assets.h"

namespace fb {

/// The run's one instance of a configuration asset. Bad data throws `DataError`.
template <class Asset>
std::shared_ptr<Asset> LoadConfig() {
    return Assets::Shared<Asset>(Asset::kPath);
}

}  // namespace fb
