#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace fb {

/// A repeatable sequence of random numbers, the same on every platform.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed) : _state(seed) {}

    uint64_t Next();
    /// From 0 up to, but without, 1.
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From `min` up to, but without, `max`; `min` when that leaves nothing.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    uint64_t _state;
};

/// The run's one seeded source of randomness.
class Random : public Service<Random> {
public:
    explicit Random(uint64_t seed) : _seed(seed), _play(seed), _ids(~seed) {}

    static float Value() { return Get()._play.Value(); }
    static float Range(float min, float max) { return Get()._play.Range(min, max); }
    static int Range(int min, int max) { return Get()._play.Range(min, max); }
    static Vec2 InsideUnitCircle() { return Get()._play.InsideUnitCircle(); }
    static Vec3 InsideUnitSphere() { return Get()._play.InsideUnitSphere(); }

    /// A stream derived from the seed, for what is only seen or heard: a run plays the same whether or not it is drawn.
    static RandomStream Branch(std::string_view purpose);

    /// A GUID in its 36-character form.
    static std::string Guid();
    /// Steers later GUIDs away from those of the run that saved `text`, which may have had the same seed.
    static void MixIntoGuids(std::string_view text);

private:
    uint64_t _seed;
    RandomStream _play;
    RandomStream _ids;
};

}  // namespace fb
