/*
 * Maps layer names to bit positions and keeps a symmetric table of which layers meet. Lookups by
 * name go through `Loaded`, which fills the table on first use. Masks in data are read by the same
 * lookup.
 */
#include "engine/physics/layers.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/assets.h"

namespace fb {
namespace {

constexpr std::string_view kAsset = "Data/PhysicsLayers";
constexpr std::string_view kDefaultLayer = "Default";

std::string Unknown(std::string_view name) { return "unknown physics layer \"" + std::string(name) + '"'; }

}  // namespace

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // Layers 0 and 2 give the bits 1 + 4 = 5.
    for (const std::string_view name : names) mask.bits |= 1u << Layers::IndexOf(name);
    return mask;
}

void FieldCodec<LayerMask>::Read(const DataCursor& at, LayerMask& mask) {
    mask = {};
    for (size_t i = 0; i < at.ListSize(); ++i) {
        const DataCursor item = at.Item(i);
        if (!Layers::IsKnown(item.Text())) item.Fail(Unknown(item.Text()));
        mask.bits |= 1u << Layers::IndexOf(item.Text());
    }
}

int Layers::IndexOf(std::string_view name) {
    const std::vector<std::string>& names = Loaded()._names;
    if (name.empty()) return 0;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw std::invalid_argument(Unknown(name));
    return static_cast<int>(found - names.begin());
}

bool Layers::IsKnown(std::string_view name) { return name.empty() || std::ranges::count(Loaded()._names, name) > 0; }

bool Layers::Meet(std::string_view a, std::string_view b) { return Loaded().MetBy(IndexOf(a)).Contains(IndexOf(b)); }

void Layers::SetMeeting(std::string_view a, std::string_view b, bool meet) {
    // `Meet` also loads the table, so the calls to `Get` below find it filled. Setting what
    // already holds leaves the revision alone.
    if (Meet(a, b) == meet) return;
    Get().Set(IndexOf(a), IndexOf(b), meet);
    ++Get()._revision;
}

Layers& Layers::Loaded() {
    Layers& layers = Get();
    if (!layers._names.empty()) return layers;
    // A list with names in it counts as loaded. The default must go in before `Read`, which looks
    // up names through this method and would otherwise start loading again.
    layers._names.emplace_back(kDefaultLayer);
    layers.Set(0, 0, true);
    if (Assets::Exists(kAsset)) layers.Read(DataCursor(Assets::Load(kAsset)));
    return layers;
}

void Layers::Read(const DataCursor& at) {
    const std::vector<Data::Entry>& entries = at.Expect(Data::Kind::Map).Entries();
    if (entries.size() >= kMaxLayers) at.Fail("too many layers");
    // All names are entered before any list is read, so a layer may list one that comes after it.
    for (const Data::Entry& entry : entries)
        if (entry.key != kDefaultLayer) _names.push_back(entry.key);

    for (const auto& [name, others] : entries) {
        LayerMask met;
        ReadField(DataCursor(others, at, name), met);
        for (int other = 0; other < std::ssize(_names); ++other)
            if (met.Contains(other)) Set(IndexOf(name), other, true);
    }
}

void Layers::Set(int a, int b, bool meet) {
    // Both directions are written, so naming a pair on one side is enough. `Set(1, 3, true)` sets
    // bit 3 for layer 1 and bit 1 for layer 3.
    for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)})
        _met[layer].bits = meet ? _met[layer].bits | 1u << other : _met[layer].bits & ~(1u << other);
}

}  // namespace fb
