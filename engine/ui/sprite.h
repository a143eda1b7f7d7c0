#pragma once

#include <string>

#include "engine/core/fields.h"

namespace fb {

struct Icon;

/// Names a picture: "Gear" is the asset "Icons/Gear", and a name with a slash is an asset's whole path.
/// As a field it is checked when the data is loaded.
struct Sprite {
    std::string name;

    Sprite() = default;
    Sprite(std::string name) : name(std::move(name)) {}
    Sprite(const char* name) : name(name) {}

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Sprite&) const = default;

    bool Exists() const;
    /// Throws `DataError` when there is no such picture.
    const Icon& Load() const;
};

template <>
struct FieldCodec<Sprite> {
    static void Read(const DataCursor& at, Sprite& sprite);
    static Data Write(const Sprite& sprite) { return sprite.name; }
};

}  // namespace fb
