#pragma once

namespace fb {

enum class HapticImpact { SOFT, MEDIUM };

/// The phone's vibration motor. A desktop has none, so impacts are only counted.
class Haptics {
public:
    static void SetEnabled(bool isEnabled);
    static bool IsEnabled();

    /// Does nothing while switched off.
    static void Play(HapticImpact impact);
    static int PlayedCount(HapticImpact impact);

    /// Switched on, with nothing played.
    static void Reset();
};

}  // namespace fb
