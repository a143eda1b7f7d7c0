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
