#pragma once

#include "game/core/models/runtime_building_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/records/runtime_level_data_vo.h"
#include "game/core/signals/debugger_signals.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/entities/mounts/base_mount.h"
#include "game/entities/units/player_soldier.h"
#include "tests/support/game_test.h"

namespace fb {

/// A later level whose first tent stands, and with it the silo and the airport.
class SpecialWeaponsTest : public GameTest {
protected:
    void StartLevel(int index) {
        SwitchToLevel(index);
        SetLevel("Tent1", 1);
        // The camera visits each new building in turn.
        for (int calmSeconds = 0; calmSeconds < 3; calmSeconds = HasControl() ? calmSeconds + 1 : 0) game->Run(1);
    }

    bool HasControl() const { return !game->Player()->forceDisableInteraction; }
    BaseMount* Mount() const { return game->Player()->currentMount; }
    MountType Ridden() const { return Mount() ? Mount()->mountType : MountType::NONE; }
    GameplaySignals& Gameplay() const { return game->Get<GameplaySignals>(); }
    /// A point measured from the start of the present section.
    Vec3 InBase(float x, float z) const {
        return game->Building("RankArea")->gameObjectRef->Position() + Vec3{x, 0, z - 1};
    }

    /// The first crate or pod of that component, or null.
    template <class Mono>
    Mono* Prop() const {
        for (const auto& building : game->Get<IRuntimeBuildingModel>().AllBuildings())
            if (Mono* mono = building->gameObjectRef->Get<Mono>()) return mono;
        return nullptr;
    }

    /// Runs for `seconds`, with that many pictures on the way.
    void Film(std::string_view name, float seconds, int pictures) {
        for (int i = 0; i < pictures; ++i) {
            game->Run(seconds / pictures);
            Shot(fmt::format("{}_{}", name, i));
        }
    }
};

}  // namespace fb
