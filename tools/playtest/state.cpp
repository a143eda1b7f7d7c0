/*
 * Boots a session on a copied save and reads its models into the report. No input is sent and only
 * the boot's own frames run, so the figures show the game as it was restored.
 */
#include "engine/core/log.h"
#include "engine/storage/temporary_folder.h"
#include "game/core/models/player_model.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "tools/playtest/game_session.h"
#include "tools/playtest/verb.h"

namespace fb {
namespace {

/// Reports where a saved game stands. Booting writes to the save, so it boots a copy.
class StateVerb : public Verb {
    bool Run(const PlaytestOptions& options, Data& report) override {
        // Declared before the session, so it is destroyed after it.
        const TemporaryFolder copy;
        std::error_code noSuchFolder;
        // With the error code, a folder that cannot be opened yields no files instead of an
        // exception, and a new game is reported. Subfolders are skipped, while a name such as
        // "player.json.bak" matches too.
        for (const auto& file : std::filesystem::directory_iterator(options.saveDir, noSuchFolder))
            if (file.is_regular_file() && file.path().filename().string().find(".json") != std::string::npos)
                std::filesystem::copy(file, copy.path);

        EngineOptions engineOptions = options.ForEngine();
        engineOptions.dataFolder = copy.path;
        // Taken before the boot, so an error logged while restoring makes the verb fail.
        const int errorsBefore = Log::ErrorCount();
        const GameSession game(std::move(engineOptions));

        report["level"] = game.Get<IPlayerModel>().currentLevelIndex();
        report["section"] = game.Progress().currentSectionIndex;
        report["rank"] = game.Get<IPlayerModel>().playerRankIndex();
        report["grey"] = game.Carried(CurrencyType::DOG_TAG_GREY);
        report["yellow"] = game.Carried(CurrencyType::DOG_TAG_YELLOW);
        // A base without buildings leaves "buildings" out of the report.
        for (const auto& building : game.Get<IRuntimeHqModel>().AllHqBuildings())
            report["buildings"][building->name] = building->buildingStatsVo->buildingLevel;
        report["units"] = game.Get<IRuntimeUnitModel>().AllUnits().size();
        return Log::ErrorCount() == errorsBefore;
    }
};

}  // namespace

std::shared_ptr<Verb> MakeStateVerb() { return std::make_shared<StateVerb>(); }

}  // namespace fb
