/*
 * Checks that the models give back after a restart what they saved, and that damaged values are
 * either refused or replaced by defaults. A round trip makes a model, changes and saves it,
 * relaunches, then makes a new model, so that what is compared comes from the store and not from
 * memory. Models with a Load call hold nothing from the save until it is made, while others show
 * their saved values as soon as they are made. Some checks go beneath the models and read or write
 * the stored JSON directly, which pins the keys and forms that saves depend on.
 */
#include "engine/audio/audio_system.h"
#include "engine/platform/haptics.h"
#include "engine/storage/save_store.h"
#include "game/core/config/campaign_config.h"
#include "game/core/config/load_config.h"
#include "game/core/models/config_models.h"
#include "game/core/models/history_models.h"
#include "game/core/models/player_model.h"
#include "game/core/models/runtime_building_model.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/models/runtime_unit_model.h"
#include "game/core/models/runtime_upgrade_model.h"
#include "game/core/models/saved_balance.h"
#include "game/core/models/unit_stack_model.h"
#include "game/core/records/hq_building_vos.h"
#include "tests/game/core/model_fixture.h"

namespace fb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Adds short ways to make records out of the config and to reach the store beneath the models.
class SavedModels : public ModelTest {
protected:
    // Clones the entry of the entity map instead of handing it out, so two records made from one
    // key are separate objects. T must fit the entry's class, since the cast gives null otherwise,
    // and a key without an entry throws.
    template <class T>
    static std::shared_ptr<T> New(PoolKey key, std::string_view name = "") {
        return EntityVoExt::CloneNewInstance(
            std::dynamic_pointer_cast<T>(LoadConfig<CD_EntityData>()->entityDataMap.at(key)), name);
    }
    static std::shared_ptr<UnitVo> Soldier(std::string_view name) {
        return New<UnitVo>(PoolKey::Solider_Rifle_F, name);
    }

    // Keeps the order of the records, so a check with ElementsAre covers the order as well as the
    // names.
    static std::vector<std::string> Names(const auto& records) {
        std::vector<std::string> names;
        for (const auto& record : records) names.push_back(record->name);
        return names;
    }
    // Looks only at names directly in the data folder and counts those that contain "kept".
    long KeptCopies() const {
        return std::ranges::count_if(std::filesystem::directory_iterator(dataFolder.path), [](const auto& file) {
            return file.path().filename().string().find("kept") != std::string::npos;
        });
    }
    // Goes past the models, so a test can store a value of a shape that they would not write. The
    // text must still be valid JSON.
    static void Store(std::string_view key, std::string_view json) { SaveStore::Save(key, Data::Parse(json, "")); }
    // Shows a value in its stored form, where an enum is a number and a string has its quotes.
    static std::string Stored(std::string_view key) { return SaveStore::Load<Data>(key).ToJson(); }
};

TEST_F(SavedModels, ThePlayerKeepsHisPurseProgressAndSwitches) {
    auto player = Make<PlayerModel>();
    EXPECT_FALSE(player->HasSavedProgress());
    EXPECT_TRUE(player->SoundEnabled() && player->HapticEnabled());
    EXPECT_FALSE(player->LastAppVersion());
    EXPECT_EQ(player->currentLevelIndex() + player->playerRankIndex(), 0);

    player->SetCurrentLevelIndex(3);
    player->SetPlayerRankIndex(7);
    EXPECT_EQ(player->currentLevelIndex() + player->playerRankIndex(), 10);
    player->SetLoadLevelIndex(4);
    player->SetCurrentLevelHasSavedProgress(true);
    player->SetCurrentMount(MountType::MECH);
    player->SetSoundEnabled(false);
    player->SetHapticEnabled(false);
    player->SetLastAppVersion("1.0");
    player->AddCurrency(150, CurrencyType::DOG_TAG_YELLOW);
    player->Save();
    Relaunch();

    // Reads the store rather than a model, because older saves depend on these exact keys and
    // forms. MountType::MECH is stored as 6, so renumbering that enum would change what a save
    // means.
    for (auto [key, json] : std::map<const char*, const char*>{{"currentLevelIndex", "3"},
                                                               {"playerRankIndex", "7"},
                                                               {"loadLevelIndex", "4"},
                                                               {"currentMount", "6"},
                                                               {"currentLevelHasSavedProgress", "true"},
                                                               {"soundEnabled", "false"},
                                                               {"hapticEnabled", "false"},
                                                               {"last_app_version", "\"1.0\""}})
        EXPECT_EQ(Stored(key), json) << key;

    // Making the model is enough to apply the saved switches: without a call to Load, the volume
    // is 0 and haptics are off.
    player = Make<PlayerModel>();
    EXPECT_EQ(AudioSystem::MasterVolume(), 0);
    EXPECT_FALSE(Haptics::IsEnabled());
    EXPECT_EQ(player->currentMount(), MountType::MECH);
    player->Clear();
    EXPECT_FALSE(player->HasSavedProgress());
    // Clearing ends the saved progress but does not leave an empty purse.
    EXPECT_TRUE(player->PlayerCurrency()->IsCapacityFull());
}

TEST_F(SavedModels, EveryBuildingOfTheBaseComesBackAsItsOwnClass) {
    auto base = Make<RuntimeHqModel>();
    // Sets up the whole base from its own config, each building with the prices of its type, so
    // the later count can be held against the config's size.
    for (const BuildingPlacement& placement : base->GetConfig()) {
        const auto building = New<HqBuildingVo>(placement.buildingPoolKey, placement.placementName);
        ApplyLevelPrices(*building, PricesFor(*LoadConfig<CD_HqBuildingPrices>(), building->buildingType));
        base->AddBuilding(building);
    }
    auto airport = base->GetBuildingByType<AirportHqBuildingVo>(BuildingType::AIRPORT_BUILDING);
    airport->cachedPosition = {1, 0, 2};
    base->Save();
    // Saved a second time from another place. The default offset must stay that of the first save,
    // so the last line of the test expects (1, 0, 2) and not (1, 0, 92).
    airport->cachedPosition = {1, 0, 92};
    airport->planeRemainingTimeToRepair = 12.3f;
    airport->hasPlayerGrabbedPlane = true;
    base->Save();
    // Taken as plain data before the relaunch, since the loaded buildings are other objects and
    // can be compared only by content.
    const Data saved = ToData(base->AllHqBuildings());
    Relaunch();

    size_t announced = 0;
    // Added before Load, which is what announces the buildings; a listener added afterwards would
    // leave the count at 0.
    modelSignals->OnHqBuildingsLoaded.AddListener(&owner, [&](const auto& buildings) { announced = buildings.size(); });
    base = Make<RuntimeHqModel>();
    base->Load();
    EXPECT_EQ(announced, base->GetConfig().size());
    EXPECT_EQ(ToData(base->AllHqBuildings()), saved);
    // Fetched again, because the pointer still held the building from before the restart.
    airport = base->GetBuildingByType<AirportHqBuildingVo>(BuildingType::AIRPORT_BUILDING);
    EXPECT_EQ(airport->planeRemainingTimeToRepair, 12.3f);
    // The flag was true at the last save, so false shows that it does not survive a restart, while
    // the repair time does.
    EXPECT_FALSE(airport->hasPlayerGrabbedPlane);

    base->Clear();
    EXPECT_FALSE(base->HasSavedProgress());
    EXPECT_EQ(base->defaultHqBuildingsOffsetFromOrigin().at("Airport"), Vec3(1, 0, 2));
}

TEST_F(SavedModels, UnitsComeBackWhereTheyStoodWithoutTheCorpsesAndRejoinTheirStacks) {
    auto units = Make<RuntimeUnitModel>();
    auto stacks = Make<UnitStackModel>();
    const auto player = New<UnitVo>(PoolKey::PlayerPrefab);
    const auto first = Soldier("first"), corpse = Soldier("corpse"), wounded = Soldier("wounded"),
               last = Soldier("last");
    for (const auto& unit : {player, first, corpse, wounded, last}) units->AddUnit(unit);
    // Three units have no health, but only the corpse is left out of the save: the player is kept,
    // and so is the wounded soldier, who is marked as injured below.
    for (const auto& unit : {player, corpse, wounded}) unit->unitStatsVo->SetHealth(0);
    // The order is not that of the units, so the check after the restart shows that a stack keeps
    // its own. Without the corpse, "first" moves from position 2 to 1.
    for (const auto& unit : {last, corpse, first}) stacks->AddUnitStack(unit, "yard");
    wounded->markedAsInjured = true;
    // The unit gets a scene object with a position, and that position is what the loaded unit must
    // have cached.
    first->gameObjectRef = SceneObject::Create("Soldier");
    first->gameObjectRef->SetPosition({4, 0, 5});
    units->Save();
    stacks->Save();
    Relaunch();

    units = Make<RuntimeUnitModel>();
    stacks = Make<UnitStackModel>();
    units->Load();
    // The stacks are filled from the units passed in, so the units have to be loaded first.
    stacks->LoadUnits(units->AllUnits());
    EXPECT_THAT(Names(units->AllUnits()), ElementsAre("Player", "first", "wounded", "last"));
    EXPECT_EQ(units->FindUnitById(first->id)->cachedPosition, Vec3(4, 0, 5));
    EXPECT_THAT(Names(*stacks->GetAllUnitsIn("yard")), ElementsAre("last", "first"));
    EXPECT_EQ(stacks->FindUnitPositionInStack(*first), 1);
    // An empty name means that the unit is in no stack. The wounded soldier was never put in one.
    EXPECT_EQ(stacks->FindUnitStack(*wounded), "");
    EXPECT_FALSE(units->FindUnitById(Soldier("new")->id)) << "the same seed must not repeat an id";

    EXPECT_TRUE(units->GetPlayer());
    // This record dates from before the restart and is not the object that was loaded, so a unit
    // must be found by something other than its address.
    units->RemoveUnit(player);
    EXPECT_FALSE(units->GetPlayer());
    stacks->RemoveAllUnits();
    EXPECT_TRUE(stacks->HasSavedProgress());
    // Emptying the stacks leaves the saved progress in place; only saving them empty takes it
    // away.
    stacks->Save();
    EXPECT_FALSE(stacks->HasSavedProgress());
}

TEST_F(SavedModels, PropsComeBackAndAreClearedLastFirst) {
    auto props = Make<RuntimeBuildingModel>();
    // The order of adding matters: the pod is fetched as number 1 below, and clearing must go
    // through the props in reverse.
    for (PoolKey key : {PoolKey::Building_DropBox_1, PoolKey::Building_DropPod_1, PoolKey::Magnet})
        props->AddBuilding(New<BuildingVo>(key, PoolName(key)));
    // Longer than a pod ever stands.
    std::dynamic_pointer_cast<DropPodBuildingVo>(props->AllBuildings().at(1))->remainingTimeToDestroy = 1e30f;
    props->Save();
    Relaunch();
    // Pool keys are stored as numbers, so renumbering the enum would turn saved props into other
    // ones.
    EXPECT_THAT(Stored("runtime_building_model"), HasSubstr(R"("poolKey":53)"));

    props = Make<RuntimeBuildingModel>();
    props->Load();
    // The cast gives null if the pod came back as a plain building, and the assertion stops the
    // test before it is used.
    const auto pod = std::dynamic_pointer_cast<DropPodBuildingVo>(props->AllBuildings().at(1));
    ASSERT_TRUE(pod);
    // The stored 1e30 is cut down to the lifetime, so a pod cannot stand for ever after a load.
    EXPECT_EQ(pod->remainingTimeToDestroy, DropPodBuildingVo::kLifetime);
    std::vector<std::string> removed;
    modelSignals->OnBuildingRemoved.AddListener(&owner, [&](const auto& prop) { removed.push_back(prop->name); });
    props->Clear();
    EXPECT_THAT(removed, ElementsAre("Magnet", "Building_DropPod_1", "Building_DropBox_1"));
    EXPECT_FALSE(props->HasSavedProgress());
}

TEST_F(SavedModels, LevelProgressAndGroundTagsComeBack) {
    auto level = Make<RuntimeLevelDataModel>();
    // There is no level record until Load has run, and asking for one throws.
    EXPECT_THROW(level->runtimeLevelDataVo(), std::invalid_argument);
    // Nothing is saved yet, but Load still gives a record, which the next statement fills.
    level->Load();
    *level->runtimeLevelDataVo() = {
        .dropPlacements = {{kOne, 7, 20}}, .currentSectionIndex = 2, .enemyCountPerSection = {1, 2, 3}};
    level->groundedDogTags()->AddGroundedTag({1, 0, 2}, kNoRotation, CurrencyType::DOG_TAG_YELLOW, 9);
    level->Save();
    Relaunch();

    level = Make<RuntimeLevelDataModel>();
    level->Load();
    // Index 2 is the last of the three sections counted in {1, 2, 3}.
    EXPECT_TRUE(level->runtimeLevelDataVo()->isThisLastSection());
    EXPECT_EQ(level->runtimeLevelDataVo()->dropPlacements.at(0).greyTagCount, 20);
    EXPECT_EQ(level->groundedDogTags()->GetAllGroundedDogTags()->at(0).position, Vec3(1, 0, 2));

    level->Clear();
    EXPECT_FALSE(level->HasSavedProgress());
    // Clear leaves a fresh record that starts at section 0, not the missing one that throws before
    // Load.
    EXPECT_EQ(level->runtimeLevelDataVo()->currentSectionIndex, 0);
}

TEST_F(SavedModels, HistoriesSurviveARestart) {
    const auto unlocks = Make<BuildingUnlockHistoryModel>();
    EXPECT_EQ(Stored("unlock_history_model"), "[]");
    unlocks->SetBuildingUnlocked("Tent2");
    unlocks->Save();
    const auto analytics = Make<AnalyticsModel>();
    analytics->SetInteracted("1002");
    analytics->Save();
    // Neither this model nor the next gets a call to Save, so their setters have to store the
    // value themselves.
    Make<TutorialModel>()->SetTutorialCompleted(TutorialType::USE_NUKE, 2);
    Make<RuntimeUpgradeModel>()->SetCurrentUpgradeLevel(1);
    Relaunch();

    EXPECT_TRUE(Make<BuildingUnlockHistoryModel>()->HasUnlockedBuilding("Tent2"));
    EXPECT_TRUE(Make<AnalyticsModel>()->HasInteractedBefore("1002"));
    // Interacting and updating are remembered apart: marking the one must not set the other.
    EXPECT_FALSE(Make<AnalyticsModel>()->HasUpdatedBefore("1002"));
    // The key is made of the tutorial's type and the level, so completing it for level 2 says
    // nothing about level 3.
    EXPECT_EQ(Stored("tutorial_USE_NUKE_2"), "true");
    EXPECT_FALSE(Make<TutorialModel>()->HasTutorialCompletedForLevel(TutorialType::USE_NUKE, 3));
    const auto upgrades = Make<RuntimeUpgradeModel>();
    EXPECT_EQ(upgrades->currentUpgradeLevel(), 1);
    EXPECT_EQ(upgrades->GetUpgradeData(0).buildingUpgradeConfig.buildingType, BuildingType::TENT);
    // Indices run from 0, so the count itself is the first one out of range.
    EXPECT_THROW(upgrades->GetUpgradeData(upgrades->upgradeCount()), std::out_of_range);
}

TEST_F(SavedModels, UnitsOfTheWrongShapeAreReportedAndRefused) {
    int damagedSaves = 0;
    // Each text is valid JSON whose content does not fit a list of units, so the refusal comes
    // from reading the records and not from parsing.
    for (const char* json : {R"("text")", R"([null])", R"([{"type": "Dragon"}])", R"([{"type": "HqBuildingVo"}])",
                             R"([{"poolKey": 54}])", R"([{"team": "red"}])", R"([{"unitStatsVo": null}])"}) {
        Store("runtime_unit_model", json);
        Relaunch();
        EXPECT_THROW(Make<RuntimeUnitModel>()->Load(), DataError) << json;
        // Exactly one error that names the key. Errors are taken in each pass, so none carries
        // over to the next.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("runtime_unit_model"))) << json;
        // The copies pile up in the folder, one for each refused save: 1 after the first text and
        // 7 after the last.
        EXPECT_EQ(KeptCopies(), ++damagedSaves) << json;
    }
}

TEST_F(SavedModels, DamageThatTheGameCanDoWithoutFallsBackToDefaults) {
    const auto keys = {"player_currency",      "currentMount",          "playerRankIndex",
                       "unlock_history_model", "runtime_upgrade_model", "defaultHqBuildingsOffsetFromOrigin"};
    // One value serves for all the keys, as 99.5 is neither a list nor a map, nor a whole number
    // for the rank.
    for (const char* key : keys) Store(key, "99.5");
    Relaunch();

    const auto player = Make<PlayerModel>();
    EXPECT_EQ(player->PlayerCurrency()->totalCapacity, 150);
    EXPECT_EQ(player->currentMount(), MountType::NONE);
    EXPECT_EQ(player->playerRankIndex(), 0);
    EXPECT_FALSE(Make<BuildingUnlockHistoryModel>()->HasUnlockedBuilding("Tent1"));
    EXPECT_GT(Make<RuntimeUpgradeModel>()->upgradeCount(), 0);
    const auto base = Make<RuntimeHqModel>();
    // With the stored offsets unreadable, the place comes from the config, whose first placement
    // is Tent1.
    EXPECT_EQ(base->defaultHqBuildingsOffsetFromOrigin().at("Tent1"), base->GetConfig().front().localPosition);
    // Six damaged keys must give six errors, so falling back to defaults does not go unreported.
    // All the models have to be made before this line.
    EXPECT_EQ(TakeErrors().size(), keys.size());
}

}  // namespace
}  // namespace fb
