#include "engine/ui/art/art_cache.h"

#include "engine/core/log.h"
#include "engine/ui/art/icon.h"
#include "engine/ui/sprite.h"

namespace fb {

namespace {
constexpr int kAtlasWidth = 2048;
/// Keeps neighbours apart down to a sixteenth of their size.
constexpr int kAtlasGap = 12;
}  // namespace

ArtCache::ArtCache() : _pictures(kAtlasWidth, 4, kAtlasGap) {}

const AtlasRegion* ArtCache::RegionOf(const Sprite& sprite) {
    const auto [entry, isNew] = _regions.try_emplace(sprite.name);
    std::optional<AtlasRegion>& region = entry->second;
    if (isNew) Guarded([&] { region = _pictures.Add(sprite.Load().Rasterise()); });
    return region ? &*region : nullptr;
}

}  // namespace fb
