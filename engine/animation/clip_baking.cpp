// Reads a clip's keys as a person writes them, and bakes them to frames that are quick to sample.

#include <fmt/core.h>

#include <charconv>

#include "engine/animation/animation_clip.h"

namespace fb {
namespace {

// Sets the least density of frames: `Bake` rounds the number of steps up.
constexpr float kFramesPerSecond = 60;
constexpr float kLongestClip = 600;

enum class KeyEase { SMOOTH, LINEAR, STEP };

const EnumNames& NamesOf(KeyEase) {
    static const EnumNames names{{KeyEase::SMOOTH, "smooth"}, {KeyEase::LINEAR, "linear"}, {KeyEase::STEP, "step"}};
    return names;
}

struct Key {
    float time;
    Vec3 value;
};

/// One channel as it is written: timed keys, or values to be spaced evenly.
struct WrittenChannel {
    std::vector<Key> keys;
    bool isTimed = false;
};

}  // namespace

// A map gives timed keys, a list that begins with a list gives several values, and anything else
// but null is one value. Null leaves no keys, so the clip does not move that channel.
template <>
struct FieldCodec<WrittenChannel> {
    static void Read(const DataCursor& at, WrittenChannel& channel) {
        const auto add = [&](float time, const DataCursor& value) {
            ReadField(value, channel.keys.emplace_back(Key{time, kZero}).value);
        };
        channel.isTimed = at.data.IsMap();
        if (channel.isTimed) {
            for (const auto& [name, value] : at.data.Entries()) {
                const DataCursor atKey(value, at, name);
                add(ReadTime(atKey, name), atKey);
            }
            // `Curve` searches the keys by time. "0.5" and "0.50" differ as text but give equal
            // times, and a gap of no length would make `Curve` divide by zero.
            std::ranges::sort(channel.keys, {}, &Key::time);
            if (std::ranges::adjacent_find(channel.keys, {}, &Key::time) != channel.keys.end()) {
                at.Fail("two keys have the same time");
            }
        } else if (at.data.IsList() && at.ListSize() > 0 && at.Item(0).data.IsList()) {
            for (size_t i = 0; i < at.ListSize(); ++i) add(0, at.Item(i));
        } else if (!at.data.IsNull()) {
            add(0, at);
        }
    }

    static float ReadTime(const DataCursor& at, const std::string& text) {
        // Stays at -1, and so is refused, when the text does not begin with a number. Leftover
        // text as in "0.5s" is refused too, and so is NaN.
        float time = -1;
        const char* end = std::from_chars(text.data(), text.data() + text.size(), time).ptr;
        if (*end != 0 || !(time >= 0 && time <= 1)) at.Fail("a key's time is a fraction of the length, from 0 to 1");
        return time;
    }
};

namespace {

struct WrittenPart {
    WrittenChannel position, rotation, scale;
    KeyEase ease = KeyEase::SMOOTH;
    std::string like;
    bool mirror = false;
    float phase = 0;
    int repeat = 1;

    void ListFields(Fields& fields) {
        fields("position", position)("rotation", rotation)("scale", scale)("ease", ease);
        fields("like", like)("mirror", mirror)("phase", phase)("repeat", repeat);
        fields.Check([this] { return repeat >= 1 ? "" : "repeat must be 1 or more"; });
    }
};

struct WrittenClip {
    float length = 1;
    bool loop = false;
    std::map<std::string, std::optional<WrittenPart>> parts;

    void ListFields(Fields& fields) {
        fields("length", length)("loop", loop)("parts", parts);
        fields.Check([this] { return length > 0 && length <= kLongestClip ? "" : "the length is out of range"; });
    }
};

/// A curve through a channel's keys.
class Curve {
public:
    Curve(WrittenChannel channel, KeyEase ease, bool isLooping) : _keys(std::move(channel.keys)), _ease(ease) {
        if (!channel.isTimed && _keys.size() > 1) {
            // A loop has one more gap, from the last value back to the first. Four values lie at
            // 0, 0.25, 0.5 and 0.75 in a loop, otherwise at 0, 1/3, 2/3 and 1.
            const auto gaps = static_cast<float>(isLooping ? _keys.size() : _keys.size() - 1);
            for (size_t i = 0; i < _keys.size(); ++i) _keys[i].time = static_cast<float>(i) / gaps;
        }
        if (!isLooping) return;
        // With its neighbouring cycles laid out on both sides, a loop needs no special case at its ends.
        const std::vector<Key> cycle = _keys;
        for (const Key& key : cycle) {
            // A key at 0 must not land on one already at 1. Keys at 0, 0.5 and 1 gain 1.5 and 2
            // here, then -0.5 and -1 below.
            if (key.time + 1 > _keys.back().time) _keys.push_back({key.time + 1, key.value});
        }
        // Goes backwards, so that inserting at the front keeps the keys in order.
        for (auto key = cycle.rbegin(); key != cycle.rend(); ++key) {
            if (key->time - 1 < _keys.front().time) _keys.insert(_keys.begin(), {key->time - 1, key->value});
        }
    }

    // Needs at least one key, and holds the end values outside the keys. A time exactly on a key
    // belongs to the span after it, so a step changes right there.
    Vec3 At(float time) const {
        const auto next = static_cast<size_t>(std::ranges::upper_bound(_keys, time, {}, &Key::time) - _keys.begin());
        if (next == 0) return _keys.front().value;
        const Key& from = _keys[next - 1];
        if (next == _keys.size() || _ease == KeyEase::STEP) return from.value;

        const Key& to = _keys[next];
        const float span = to.time - from.time;
        const float t = (time - from.time) / span;
        if (_ease == KeyEase::LINEAR) return Lerp(from.value, to.value, t);
        // A cubic Hermite curve. Slopes are per unit of time, so `span` scales them to this
        // stretch; where both are zero, only the smoothstep remains.
        return Lerp(from.value, to.value, t * t * (3 - 2 * t)) +
               span * t * (1 - t) * ((1 - t) * Slope(next - 1) - t * Slope(next));
    }

private:
    /// Level where the motion turns, so that the curve passes through keys without stopping and never overshoots.
    Vec3 Slope(size_t index) const {
        Vec3 slope = kZero;
        if (index == 0 || index + 1 == _keys.size()) return slope;
        const Vec3 before = Chord(index - 1), after = Chord(index);
        for (int axis = 0; axis < 3; ++axis) {
            const float product = before[axis] * after[axis];
            // The harmonic mean leans to the smaller chord: 1 and 3 give 1.5. A product above zero
            // also rules out a sum of zero.
            if (product > 0) slope[axis] = 2 * product / (before[axis] + after[axis]);
        }
        return slope;
    }

    Vec3 Chord(size_t index) const {
        return (_keys[index + 1].value - _keys[index].value) / (_keys[index + 1].time - _keys[index].time);
    }

    std::vector<Key> _keys;
    KeyEase _ease;
};

/// `mirrored` multiplies the values of a part that asks for it.
std::vector<Vec3> Bake(const WrittenChannel& channel, const WrittenPart& part, const WrittenClip& clip, Vec3 mirrored) {
    if (channel.keys.empty()) return {};
    const Vec3 sign = part.mirror ? mirrored : kOne;
    if (channel.keys.size() == 1) return {channel.keys.front().value * sign};

    // A multiple of twelve puts a frame on every half, third and quarter, where keys usually are.
    const int steps = 12 * static_cast<int>(std::ceil(clip.length * kFramesPerSecond / 12));
    const Curve curve(channel, part.ease, clip.loop);
    std::vector<Vec3> frames;
    // Both ends are baked. A clip of 0.25 seconds has 15 / 12 = 1.25, rounded up to 2, so 24 steps
    // and 25 frames.
    for (int i = 0; i <= steps; ++i) {
        float time = static_cast<float>(i * part.repeat) / static_cast<float>(steps) + part.phase;
        // Wraps into one run of the curve. After the first frame a whole number becomes 1, not 0,
        // so that a run ends on its last key: with `repeat` 2, 60 steps and no phase, frame 30
        // samples 1 and frame 31 about 0.03. A single run without a loop is not wrapped, so a
        // phase makes it hold an end value.
        if (clip.loop || part.repeat > 1) time -= i > 0 ? std::ceil(time) - 1 : std::floor(time);
        frames.push_back(curve.At(time) * sign);
    }
    return frames;
}

// Mirroring flips positions along x and the second and third angles. Angles are interpolated
// before they become rotations, so a part can turn more than half a circle between two keys.
ClipTrack BakeTrack(const std::string& path, const WrittenPart& part, const WrittenClip& clip) {
    ClipTrack track{path, Bake(part.position, part, clip, {-1, 1, 1}), {}, Bake(part.scale, part, clip, kOne)};
    for (const Vec3 angles : Bake(part.rotation, part, clip, {1, -1, -1})) track.rotations.push_back(Euler(angles));
    return track;
}

// The part's own channels and its `mirror` stay. Ease and repeat are taken from the model
// regardless, and the phases add up: 0.25 and 0.5 give 0.75.
void TakeChannels(WrittenPart& part, const WrittenPart& model) {
    for (const auto channel : {&WrittenPart::position, &WrittenPart::rotation, &WrittenPart::scale}) {
        if ((part.*channel).keys.empty()) part.*channel = model.*channel;
    }
    part.ease = model.ease;
    part.repeat = model.repeat;
    part.phase += model.phase;
}

}  // namespace

void FieldCodec<AnimationClip>::Read(const DataCursor& at, AnimationClip& clip) {
    WrittenClip written;
    ReadField(at, written);
    clip._length = written.length;
    clip._isLooping = written.loop;
    for (auto [path, part] : written.parts) {
        if (!part) continue;
        if (!part->like.empty()) {
            const auto model = written.parts.find(part->like);
            // A model may not have a `like` itself, so there are no chains or circles to follow.
            if (model == written.parts.end() || !model->second || !model->second->like.empty()) {
                at.Fail(fmt::format("parts.{}.like: \"{}\" is no part with keys of its own", path, part->like));
            }
            TakeChannels(*part, *model->second);
        }
        clip._tracks.push_back(BakeTrack(path, *part, written));
    }
}

}  // namespace fb
