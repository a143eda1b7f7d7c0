/*
 * Counts impacts in one Motor shared by the whole process, so the switch and the counts last until
 * Reset replaces it.
 */
#include "engine/platform/haptics.h"

#include <map>

namespace fb {
namespace {

struct Motor {
    bool isEnabled = true;
    std::map<HapticImpact, int> played;
};

Motor motor;

}  // namespace

void Haptics::SetEnabled(bool isEnabled) { motor.isEnabled = isEnabled; }

bool Haptics::IsEnabled() { return motor.isEnabled; }

void Haptics::Play(HapticImpact impact) {
    if (motor.isEnabled) ++motor.played[impact];
}

// An impact never played is entered with a count of 0.
int Haptics::PlayedCount(HapticImpact impact) { return motor.played[impact]; }

void Haptics::Reset() { motor = {}; }

}  // namespace fb
