#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/ui/art/font.h"

namespace fb {

struct Sprite;

/// The glyphs and pictures that have been drawn so far, each rasterised when it was first needed.
class ArtCache {
public:
    ArtCache();

    /// Null, after one logged error, for a picture that cannot be loaded.
    const AtlasRegion* RegionOf(const Sprite& sprite);
    const Atlas& Pictures() const { return _pictures; }

    Font font;

private:
    Atlas _pictures;
    std::map<std::string, std::optional<AtlasRegion>> _regions;
};

}  // namespace fb
