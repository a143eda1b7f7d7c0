/*
 * Turns a picture's name into an asset path, and checks and loads the picture while data is being
 * read, so that a wrong name fails there and not when painting.
 */
#include "engine/ui/sprite.h"

#include "engine/core/assets.h"
#include "engine/ui/art/icon.h"

namespace fb {

namespace {
std::string AssetPath(const std::string& name) { return name.find('/') == name.npos ? "Icons/" + name : name; }
}  // namespace

bool Sprite::Exists() const { return Assets::Exists(AssetPath(name)); }

const Icon& Sprite::Load() const { return *Assets::Shared<Icon>(AssetPath(name)); }

void FieldCodec<Sprite>::Read(const DataCursor& at, Sprite& sprite) {
    // Null means no picture, which skips the check.
    sprite.name = at.data.IsNull() ? "" : at.Text();
    if (!sprite) return;
    if (!sprite.Exists()) at.Fail("there is no picture \"" + sprite.name + '"');
    sprite.Load();
}

}  // namespace fb
