#pragma once

namespace fb {

class EnumNames;

/// How a tween's progress follows its time: "In" starts slowly, "Out" ends slowly.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

const EnumNames& NamesOf(Ease);

/// The progress at time `t`: exactly 0 up to 0 and exactly 1 from 1 on. Back and elastic curves overshoot between.
float Evaluate(Ease ease, float t);

}  // namespace fb
