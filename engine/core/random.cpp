/*
 * Produces repeatable random numbers from a 64-bit state that each draw moves on, and derives new
 * seeds by hashing text. Play, branches and GUIDs draw from separate streams, so drawing from one
 * doesn't shift the others.
 */
#include "engine/core/random.h"

#include <fmt/core.h>

namespace fb {
namespace {

// Each byte passes through a full mixing step, so the order of the bytes counts. An empty text
// returns the seed as it is.
uint64_t Hash(uint64_t seed, std::string_view text) {
    for (const unsigned char byte : text) seed = RandomStream(seed ^ byte).Next();
    return seed;
}

}  // namespace

// SplitMix64.
uint64_t RandomStream::Next() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

// A float holds 24 bits exactly, so the largest result is (2^24 - 1) / 2^24 and never rounds up to
// 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

int RandomStream::Range(int min, int max) {
    // In 64 bits the span can't overflow, even from the lowest int to the highest.
    return max <= min ? min : static_cast<int>(min + static_cast<int64_t>(Next() % (int64_t{max} - min)));
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.f, 2 * kPi);
    // The root spreads points evenly over the area; without it they would crowd at the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

// Draws points in the cube until one falls inside the sphere, so the number of values it takes
// from the stream varies.
Vec3 RandomStream::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (SqrLength(point) <= 1) return point;
    }
}

// Leaves the seed untouched, so the same purpose gives the same stream every time.
RandomStream Random::Branch(std::string_view purpose) { return RandomStream(Hash(Get()._seed, purpose)); }

std::string Random::Guid() {
    const uint64_t high = Get()._ids.Next();
    const uint64_t low = Get()._ids.Next();
    // The 4 marks a random GUID. `low >> 50` leaves 14 bits, so with 0x8000 the fourth group
    // starts with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                       0x8000 | low >> 50, low & 0xffff'ffff'ffff);
}

void Random::MixIntoGuids(std::string_view text) { Get()._ids = RandomStream(Hash(Get()._ids.Next(), text)); }

}  // namespace fb
