/*
 * Runs a real game session for a test and reaches into its models and signals to arrange a
 * situation. Booting builds the session from `options`, then StartPlaying gets it past the start
 * panel. Sessions follow one another on the same data folder, so the save carries state from one
 * to the next, and the methods that act on the world need a booted `game`.
 */
#include "tests/support/game_test.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/data.h"
#include "game/core/models/config_models.h"
#include "game/core/models/player_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/records/building_vo.h"
#include "game/core/signals/debugger_signals.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/model_signals.h"
#include "game/entities/units/player_soldier.h"

namespace fb {
namespace {

const char* ShotsFolder() { return std::getenv("FB_SHOTS"); }

}  // namespace

GameTest::~GameTest() {
    // The session ends first, while `log` still listens, so errors from its shutdown count as
    // well.
    game.reset();
    for (const std::string& error : log.errors) ADD_FAILURE() << "Unexpected error in the log: " << error;
}

void GameTest::Boot() {
    // Without this, the assignment below would build the new session while the old one still ran
    // on the same folder.
    game.reset();
    if (ShotsFolder()) options.window.mode = WindowMode::Offscreen;
    game = std::make_unique<GameSession>(options);
    StartPlaying();
}

void GameTest::StartPlaying() {
    game->PressStart();
    if (followsTutorial) return;
    for (BuildingType type : {BuildingType::TENT, BuildingType::CHARGE_AREA, BuildingType::RANK_AREA})
        game->Get<GameplaySignals>().DisableBuildingInteraction.Dispatch(game->Building(type)->id, false);
}

void GameTest::QuitAndBoot() {
    game->Quit();
    Boot();
}

void GameTest::EditSave(const std::function<void(Data&)>& edit) {
    // Leaves `game` null, so a test goes on with Boot and not with QuitAndBoot, which needs a
    // running session.
    game->Quit();
    game.reset();
    const auto file = dataFolder.path / "save.json";
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    Data save = Data::Parse(text.str(), "save.json");
    edit(save);
    std::ofstream(file) << save.ToJson();
}

void GameTest::BootWithSettings(std::string_view json) {
    // The path stays in `options`, so later boots in the same test read these settings too.
    options.settingsFile = dataFolder.path / "settings.json";
    std::ofstream(options.settingsFile) << json;
    Boot();
}

void GameTest::SwitchToLevel(int index) {
    game->Get<DebuggerSignals>().OnSwitchLevelClick.Dispatch(index);
    game->AwaitLevel();
    StartPlaying();
}

void GameTest::Carry(CurrencyType type, int count) {
    game->Get<IPlayerModel>().PlayerCurrency()->AddCurrency(type, count, CurrencySource::CHEAT);
}

void GameTest::Teleport(Vec3 point) { game->Player()->Object()->SetPosition(point); }

void GameTest::SetLevel(std::string_view building, int level) {
    const auto record = game->Building(building);
    // The level is set before the signals go out, so listeners that look at the record find the
    // new one.
    record->buildingStatsVo->buildingLevel = level;
    game->Get<ModelSignals>().OnHqBuildingLevelUpdated.Dispatch(record);
    game->Get<ModelSignals>().OnHqBuildingUpdated.Dispatch(record);
}

int GameTest::LevelOf(std::string_view building) const {
    return game->Building(building)->buildingStatsVo->buildingLevel;
}

Vec3 GameTest::Area(std::string_view building, InteractableType type) const {
    const SceneObject* area = GameSession::AreaOf(game->Building(building)->gameObjectRef, type);
    if (!area) throw std::runtime_error(fmt::format("{} has no active {} area", building, EnumName(type)));
    return WithY(area->Position(), 0);
}

std::shared_ptr<UnitVo> GameTest::AddUnit(PoolKey key, Vec3 position) {
    // A clone, so that the position set below does not end up in the shared template.
    const auto unit = EntityVoExt::CloneNewInstance(game->Get<IEntityDataModel>().GetDataFor<UnitVo>(key));
    unit->cachedPosition = position;
    game->Get<IRuntimeUnitModel>().AddUnit(unit);
    return unit;
}

std::vector<std::shared_ptr<UnitVo>> GameTest::Units(PoolKey key) const {
    // `auto` makes a copy, so the erasing leaves the model's own list alone.
    auto units = game->Get<IRuntimeUnitModel>().AllUnits();
    std::erase_if(units, [&](const auto& unit) { return unit->poolKey != key || unit->unitStatsVo->isDead(); });
    return units;
}

void GameTest::KillAllEnemies() {
    // Loops over a copy, since a death may change the model's list. Team 0 and units that do not
    // fight are spared.
    for (const auto& unit : std::vector(game->Get<IRuntimeUnitModel>().AllUnits()))
        if (unit->team != 0 && unit->isCombatUnit)
            unit->gameObjectRef->Require<BaseUnitMono>()->TakeDamage(unit->unitStatsVo->maxHealth);
}

void GameTest::Shot(std::string_view name) {
    if (ShotsFolder()) game->SaveScreenshot(std::filesystem::path(ShotsFolder()) / fmt::format("{}.png", name));
}

}  // namespace fb
