#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"

namespace fb {

class DataCursor;
template <class T>
struct FieldCodec;

/// A set of physics layers. In data it is a list of their names.
struct LayerMask {
    uint32_t bits = 0;

    /// Throws for an unknown name.
    static LayerMask Of(std::initializer_list<std::string_view> names);
    static constexpr LayerMask All() { return {~0u}; }

    bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
};

template <>
struct FieldCodec<LayerMask> {
    static void Read(const DataCursor& at, LayerMask& mask);
};

/// The named physics layers, and which of them meet: collide, or set off each other's triggers.
/// They come from the asset "Data/PhysicsLayers". An object that names no layer is on "Default".
class Layers : public Service<Layers> {
public:
    /// Throws for an unknown name.
    static int IndexOf(std::string_view name);
    static bool IsKnown(std::string_view name);

    static bool Meet(std::string_view a, std::string_view b);
    /// Holds from the next physics step on, for those that already touch as well.
    static void SetMeeting(std::string_view a, std::string_view b, bool meet);

    LayerMask MetBy(int layer) const { return _met[layer]; }
    /// Counts the changes made by `SetMeeting`.
    int Revision() const { return _revision; }

private:
    static constexpr size_t kMaxLayers = 32;

    /// The table, which is read when it is first needed.
    static Layers& Loaded();
    void Read(const DataCursor& at);
    void Set(int a, int b, bool meet);

    std::vector<std::string> _names;
    std::array<LayerMask, kMaxLayers> _met{};
    int _revision = 0;
};

}  // namespace fb
