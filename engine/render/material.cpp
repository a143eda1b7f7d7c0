/*
 * Finds a material's numbers and colours by property name, and reads a whole material from data,
 * given either as a name in Materials or as its fields.
 */
#include "engine/render/material.h"

#include <fmt/core.h>

#include "engine/core/assets.h"

namespace fb {
namespace {

struct MaterialFields : Material {
    void ListFields(Fields& fields) {
        fields("color", color)("emission", emission)("glow", glow)("filling", filling)("collected", collected);
        fields("picture", picture);
    }
};

}  // namespace

float& Material::FloatProperty(std::string_view name) {
    if (name == "_Filling") return filling;
    if (name == "_Collected") return collected;
    throw std::invalid_argument(fmt::format("A material has no number \"{}\"", name));
}

Color& Material::ColorProperty(std::string_view name) {
    if (name == "_Color") return color;
    if (name == "_Color0") return emission;
    throw std::invalid_argument(fmt::format("A material has no colour \"{}\"", name));
}

void FieldCodec<Material>::Read(const DataCursor& at, Material& material) {
    const Data* named = at.data.IsText() ? Assets::Load("Materials").Find(at.Text()) : nullptr;
    if (at.data.IsText() && !named) at.Fail(fmt::format("there is no material \"{}\"", at.Text()));
    // Reading starts from the defaults, so nothing of the old material carries over, and
    // `material` is set only once the read has succeeded.
    MaterialFields read;
    ReadField(named ? DataCursor(*named, at.Text()) : at, read);
    material = read;
}

}  // namespace fb
