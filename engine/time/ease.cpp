/*
 * Turns progress from 0 to 1 into an eased value. Only the "In" curve of each family is written
 * out; `Evaluate` picks one from the enum's order and mirrors it for "Out" and "InOut".
 */
#include "engine/time/ease.h"

#include <cmath>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace fb {
namespace {

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return Quart(t) * t; }

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;  // Ten percent.
    // Dips below 0 before rising: at t = 0.4 it gives about -0.099.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    // The swing doubles with each tenth of t and reaches exactly 1 at the end.
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// Four parabolas of one curvature, each half as wide as the next.
float Bounce(float t) {
    // Runs backwards from 2.75 to 0, so the small bounces come first: t = 0.5 gives x = 1.375 and
    // the result 0.234.
    const float x = (1 - t) * 2.75f;
    if (x < 1) return 1 - Quad(x);
    if (x < 2) return Quad(0.5f) - Quad(x - 1.5f);
    if (x < 2.5f) return Quad(0.25f) - Quad(x - 2.25f);
    return Quad(0.125f) - Quad(x - 2.625f);
}

/// The "In" curve of each family, in the order of `Ease`, which lists In, Out and InOut for each.
constexpr float (*kFamilies[])(float) = {Sine, Quad, Cubic, Quart, Quint, Back, Elastic, Bounce};

}  // namespace

const EnumNames& NamesOf(Ease) {
    using enum Ease;
    static const EnumNames names{{Linear, "Linear"},          {InSine, "InSine"},
                                 {OutSine, "OutSine"},        {InOutSine, "InOutSine"},
                                 {InQuad, "InQuad"},          {OutQuad, "OutQuad"},
                                 {InOutQuad, "InOutQuad"},    {InCubic, "InCubic"},
                                 {OutCubic, "OutCubic"},      {InOutCubic, "InOutCubic"},
                                 {InQuart, "InQuart"},        {OutQuart, "OutQuart"},
                                 {InOutQuart, "InOutQuart"},  {InQuint, "InQuint"},
                                 {OutQuint, "OutQuint"},      {InOutQuint, "InOutQuint"},
                                 {InBack, "InBack"},          {OutBack, "OutBack"},
                                 {InOutBack, "InOutBack"},    {InElastic, "InElastic"},
                                 {OutElastic, "OutElastic"},  {InOutElastic, "InOutElastic"},
                                 {InBounce, "InBounce"},      {OutBounce, "OutBounce"},
                                 {InOutBounce, "InOutBounce"}};
    return names;
}

float Evaluate(Ease ease, float t) {
    // Pins both ends, since `Elastic` is slightly off 0 at t = 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    // Relies on the order of `Ease`: `OutCubic` has index 7, so 7 / 3 = 2 picks `Cubic` and 7 % 3
    // = 1 picks "Out".
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies[index / 3];
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    // Each half runs the curve at double speed and half height: `InOutQuad` gives 0.125 at 0.25
    // and 0.875 at 0.75, and the halves meet at 0.5.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace fb
