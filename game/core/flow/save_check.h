#pragma once

#include <string_view>

#include "framework/commands/command.h"

namespace fb {

class IEntityDataModel;
class IPlayerModel;
class IRuntimeBuildingModel;
class IRuntimeHqModel;
class IRuntimeLevelDataModel;
class IRuntimeUnitModel;
class IRuntimeUpgradeModel;
struct LevelVo;
struct RuntimeLevelDataVo;

/// Throws `DataError`, naming the file and the key, where the saved section is none of the level's, before anything
/// places by it. Brings each saved crate to the size that the level gives the crate at its point, or where the level
/// has none there, to at most its largest.
void BringWithinLevel(RuntimeLevelDataVo& saved, const LevelVo& level);

/// Throws `DataError` when what was loaded has the right shape and still cannot be played, so that the level goes to
/// its recovery at once and does not fail at some later step. It also reads the saved values that play reads only
/// later, so that the whole save is checked before anything is written.
class CheckLoadedRecordsCommand : public MVCCommand<const LevelVo&> {
    Inject<IPlayerModel> _playerModel{this};
    Inject<IRuntimeUpgradeModel> _runtimeUpgradeModel{this};
    Inject<IEntityDataModel> _entityDataModel{this};
    Inject<IRuntimeUnitModel> _runtimeUnitModel{this};
    Inject<IRuntimeHqModel> _runtimeHqModel{this};
    Inject<IRuntimeBuildingModel> _runtimeBuildingModel{this};
    Inject<IRuntimeLevelDataModel> _runtimeLevelDataModel{this};

    void Execute(const LevelVo& level) override;

    /// `kind` is the field that no entity changes from its template's; nor does any change its side. `key` is the one
    /// under which the record is saved.
    template <class T, class Kind>
    void CheckAgainstTemplate(const T& record, Kind T::*kind, std::string_view key) const;
};

}  // namespace fb
