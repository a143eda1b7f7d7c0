/*
 * Declares signals for requesting mount changes and for reporting them.
 */
#pragma once

#include "framework/kernel/signal.h"

namespace fb {

class BaseMount;

/// The player getting on and off mounts.
struct MountSignals {
    // These two requests carry no mount, while the matching `On` signals hand listeners a handle
    // to one.
    Signal<> AttachCurrentPlayerMount;
    Signal<> DetachCurrentPlayerMount;
    Signal<Handle<BaseMount>> OnAttachCurrentPlayerMount;
    Signal<Handle<BaseMount>> OnDetachCurrentPlayerMount;
    Signal<> OnMountPurchased;
    Signal<Handle<BaseMount>> OnMountKilled;
    Signal<> OnPlayerInsideMechSpawnZone;
    Signal<> OnPlayerOutsideMechSpawnZone;
};

}  // namespace fb
