/*
 * Checks that the shipped content passes its rules, and that wrong content is caught and blamed on
 * the right file. Each table row is one wrong value; DamagedText puts it into the asset's JSON,
 * and Complaint turns the same row into a matcher for the message. The damaged text reaches the
 * checks in two ways: Assets::Provide swaps it in for a single rule, while DamagedAssets writes it
 * into a copy of the folder for tests that boot the game or run the verb.
 */
#include <fstream>
#include <iostream>
#include <sstream>

#include <gmock/gmock.h>

#include "app/boot.h"
#include "app/component_types.h"
#include "engine/core/assets.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/content/rules.h"
#include "tools/playtest/driver.h"

namespace fb {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

// A null pointer, which is not the same as the JSON text "null": that one keeps the field and sets
// it to null, while this one erases the key.
constexpr const char* kRemoved = nullptr;

/// One wrong value in one asset, and words that the complaint about it has.
struct Damage {
    // Path below the assets folder, without the ".json" that DamagedText and Complaint add.
    const char* asset;
    /// Keys joined by ".". In a list, a step is an index, or a text that one of the items has as a value.
    const char* field;
    /// `kRemoved` takes the field out.
    const char* json;
    // In kBrokenRules these words do a second job: they pick the rule that the row is for, by
    // being part of the rule's text. They have to be long enough to fit one rule and no other.
    const char* says;
    /// The asset that the complaint names, when that is another.
    const char* blames = asset;
};

// Returns a reference into `data`, so that assigning to the result changes the document. In an
// object the step is a key, even if it looks like a number, and assigning to a key that is not
// there adds it. The "helth" row of kUnreadable relies on that to bring in an unknown field.
Data& StepInto(Data& data, const std::string& step) {
    if (!data.IsList()) return data[step];
    // In a list, a leading digit means an index: "sections.1.start" takes the second section. An
    // item can therefore not be found by a text that starts with a digit.
    if (std::isdigit(step.front())) return data.Items().at(std::stoi(step));
    // Takes the first item that has the text as the value of some field, whatever the key.
    // "enemies.Flag_Enemy_1" thus finds the item with "enemy": "Flag_Enemy_1", and goes on working
    // when the list is put in another order.
    for (Data& item : data.Items())
        if (std::ranges::count(item.Entries(), Data(step), &Data::Entry::value) > 0) return item;
    // A row whose path no longer fits the data stops the test here, where its cause is plain.
    throw std::invalid_argument("No item has " + step);
}

// Starts from the shipped file on each call, so the damage of one row never adds to that of
// another. The result is the whole asset as JSON, with one field changed, added or taken out.
std::string DamagedText(const Damage& damage) {
    std::ostringstream text;
    text << std::ifstream(TestAssetsFolder() / fmt::format("{}.json", damage.asset)).rdbuf();
    Data data = Data::Parse(text.str(), damage.asset);

    std::vector<std::string> steps;
    std::istringstream fields(damage.field);
    // Splits at dots alone, so "children.LevelRoot.children.Managers/Units.position" has five
    // steps, of which "Managers/Units" is one.
    for (std::string step; std::getline(fields, step, '.');) steps.push_back(step);
    Data* value = &data;
    // Stops at the parent of the last step, because erasing is done on the object that holds the
    // field. A path of one step, such as "startingGreyTags", leaves `value` at the root. It is a
    // pointer because a reference could not be moved from step to step.
    for (const std::string& step : std::span(steps).first(steps.size() - 1)) value = &StepInto(*value, step);
    if (damage.json == kRemoved) {
        // Erase tells whether the field was there. If it was not, the asset would go on undamaged
        // and the row would prove nothing, so this throws.
        if (!value->Erase(steps.back())) throw std::invalid_argument("No field " + steps.back());
    } else {
        // The new value is JSON too, which is why a text in the tables has quotes of its own. It
        // replaces the old value whole: "{}" for "children.GameRoot" also drops everything below
        // that object.
        StepInto(*value, steps.back()) = Data::Parse(damage.json, "");
    }
    return data.ToJson();
}

// The message has to start with the file to blame and have the row's words somewhere after that. A
// row that damages "Managers/EnemyClusters" but blames kContext expects "Scenes/LevelContext.json:
// " at the start, since the complaint names that asset and not the damaged one.
auto Complaint(const Damage& damage) {
    return AllOf(StartsWith(fmt::format("{}.json: ", damage.blames)), HasSubstr(damage.says));
}

constexpr const char* kMain = "Scenes/MainScene";
constexpr const char* kContext = "Scenes/LevelContext";
constexpr const char* kCampaign = "Data/Config/CD_LevelConfigData";
constexpr const char* kLevel = "Data/Levels/Level1";
constexpr const char* kRecords = "Data/Config/CD_EntityData";
constexpr const char* kBase = "Data/Config/CD_PlayerHqConfig";
constexpr const char* kPrices = "Data/Config/CD_HqBuildingPrices";
constexpr const char* kUnlocks = "Data/Config/CD_HqUnlockConfig";
// Cuts the campaign down to one level, which breaks several rules at once. Four rows share it with
// different words, and each is held against the rule that its words pick.
constexpr const char* kOneLevel = R"([{"extends": "Data/Levels/Level0"}])";

// clang-format off
const Damage kBrokenRules[] = {
    {kMain, "children.GameRoot", "{}", "each of the edition's services"},
    {kMain, "children.Panels.active", "false", "start panel is active"},
    {kContext, "children.LevelRoot.children.Managers/Units.position", "[0, 1, 0]", "identity pose"},
    {kContext, "children.LevelRoot.children.Managers/Sound", "null", "nine \"Managers\""},
    {kContext, "children.UIRoot.children.Screens.children.Layer13", "null", "14 empty layers"},
    {kContext, "children.UIRoot.children.Screens.components.ScreenManager.SyncLoad", "true", "does not load at once"},
    {kContext, "children.UIRoot.components.ScreenManager", "{}", "lies below the UI's root"},
    {kContext, "children.PowerUps", "null", "made anew for each level"},
    {"Screens/SpecialItemProgress", "children.Variant2.rect", R"(["LEFT", 390, 0])", "within 400"},
    {"Screens/Fade", "children.Curtain.components.Image.blocksPointer", "true", "fade blocks no input"},
    {"Screens/LocationIndicator", "children.PointArrow.active", "true", "starts inactive"},

    {kCampaign, "startRankIndex", "3", "start overrides"},
    {kLevel, "requiredRankToFinishLevel", "0", "never fall"},
    {kLevel, "sections.1.start", "[0, 0, 10]", "along +z"},
    {kLevel, "sections.0.enemies.Flag_Enemy_1.at", "[0, 0, -5]", "along +z"},
    {kLevel, "sections.0.start", "[0, 0, 0]", "at the origin"},
    {"Scenes/Level1", "children.FarWall.position", "[0, 0, 70]", "no solid scenery"},
    {kLevel, "sections.0.enemies.Flag_Enemy_1.columns", "2", "one flag"},
    {kRecords, "entityDataMap.Flag_Enemy_1.canBeTargeted", "true", "untargetable"},
    {kRecords, "entityDataMap.Static_Barrier.unitStatsVo.healthLevels", "[50]", "no health levels"},
    {kRecords, "entityDataMap.Unit_Static_Mine.isCombatUnit", "true", "no combat units"},
    {kLevel, "sections.0.enemies.Solider_Rifle_E.at", "[0, 4, 50]", "tower soldiers"},
    {kRecords, "entityDataMap.Tank_1_E.shouldBeConsideredInCluster", "false", "team 1 and clustered"},
    {kRecords, "entityDataMap.Tank_1_E.team", "0", "team 1 and clustered"},
    {"Managers/EnemyClusters", "components.UnitCluster.minPointPerCluster", "2", "last survivor", kContext},
    {"Managers/EnemyClusters", "components.UnitCluster.epsilon", "12", "last survivor", kContext},
    {kLevel, "sections.0.enemies.Solider_Rifle_E.columns", "30", "within detectRange"},
    {kLevel, "startingGreyTags", "1", "cover the first tent"},
    {kLevel, "startingGreyTags", "151", "cover the first tent"},
    {kLevel, "startingGreyTags", kRemoved, "cover the first tent"},
    {kPrices, "hqBuildingPrices.RANK_AREA.yellow.2", "900", "cover its required rank", kLevel},

    {kCampaign, "levels", kOneLevel, "six or more levels"},
    {kLevel, "sections", R"([{"start": [0, 0, 30], "enemies": [{"enemy": "Flag_Enemy_1", "at": [0, 0, 68]}]}])", "two to four sections"},
    {kLevel, "sceneName", R"("Level0")", "its own landscape"},
    {kUnlocks, "unlockConfig.Tent4.visibleAtPlayerRank", "99", "every building appears"},
    {kCampaign, "levels", kOneLevel, "every kind of enemy"},
    {kCampaign, "levels", kOneLevel, "four or more clusters"},
    {kUnlocks, "unlockConfig.NukeSilo.visibleAtPlayerRank", "3", "silo shows by level 1"},
    {kUnlocks, "unlockConfig.Airport.visibleAtPlayerRank", "5", "the airport and the statue by level 2"},
    {kUnlocks, "unlockConfig.Statue.visibleAtPlayerRank", "5", "statue by level 2"},
    {kUnlocks, "unlockConfig.Tent4.buildingLevelsEnabledLevel.2", "5", "top level on level 4"},
    {kUnlocks, "unlockConfig.Tent4.buildingLevelsUnlockRank.2", "11", "top level on level 4"},
    {kCampaign, "levels", kOneLevel, "armies grow"},

    {kBase, "headquartersConfigVo.buildingPlacements.Tent2.localScale", "2", "scale 1"},
    {kBase, "headquartersConfigVo.buildingPlacements.Statue.buildingPoolKey", R"("HQ_Tent_2")", "one of each"},
    {kUnlocks, "unlockConfig.Tent1.visibleAtPlayerRank", "1", "anchors the transfer", kBase},
    {kUnlocks, "unlockConfig.Tent2.requiredBuildings", R"(["Tent"])", "name buildings of the base"},
    {kUnlocks, "unlockConfig.Tent2.buildingLevelsUnlockRank", "[1]", "unlock arrays"},
    {kRecords, "entityDataMap.HQ_SoliderStack_1.maxUnitCountLevels", "[8, 48]", "per-level arrays"},
    {kPrices, "hqBuildingPrices.AMMO_BUILDING.grey", "[10]", "levels 0 to 4"},
    {kUnlocks, "unlockConfig.RankArea.buildingLevelsEnabledLevel.2", "0", "caps the rank"},
    {kUnlocks, "unlockConfig.StorageBox.buildingLevelsEnabledLevel.0", "5", "first reaches its rank"},
    {kBase, "headquartersConfigVo.buildingPlacements.TankStack.resetValuesOnLevelSuccess", "false", "a won level resets"},
    {kBase, "headquartersConfigVo.buildingPlacements.RankArea.resetValuesOnLevelSuccess", "true", "a won level resets"},
    {kUnlocks, "unlockConfig.NukeSilo.requiredBuildings", "[]", "require the first tent"},
    {kPrices, "hqBuildingPrices.MOUNT_BUILDING.grey", "[10]", "mount building stays hidden"},
    {kBase, "headquartersConfigVo.buildingPlacements.MountBuilding.buildingStatsVo", R"({"shouldBeVisible": true})", "mount building stays hidden"},
    {kRecords, "entityDataMap.HQ_SoliderStack_1.maxUnitCountLevels", "[2]", "stretchers", "Pooled/HQ_MedicTent_1"},
    {kBase, "headquartersConfigVo.buildingPlacements.Tent1.localPosition", "[0, 0, 5]", "are clear"},
    {kBase, "headquartersConfigVo.buildingPlacements.HealZone.localPosition", "[2, 0, -8]", "two areas of the base"},
    {"Templates/Base/Till", "components.BoxCollider.size", "[3.4, 2, 4.6]", "two areas of the base", kBase},
    {"Pooled/HQ_AmmoProducer_1", "children.Built/Area.position", "[-1.3, 0, -2.5]", "two areas of the base", kBase},
    {kLevel, "sections.0.enemies.Flag_Enemy_1.at", "[0, 0, 24]", "a flag's ring"},
    {kBase, "headquartersConfigVo.buildingPlacements.Airport.localPosition", "[20, 0, 9]", "both mount lines"},
    {kLevel, "sections.2.drops.0.radius", "12", "no crate of a level's placements"},
    {kLevel, "sections.0.drops.0.point", "[0, 0, 39]", "no crate of a level's placements"},
    {"Pooled/Building_DropPod_1", "children.Content.position", "[0, 0, -8]", "the pod's content beyond"},
    {kRecords, "entityDataMap.HQ_Airport_1.planeRepairTime", "30", "100 s or more"},
    {kRecords, "entityDataMap.HQ_NukeBuilding_1.fireTimersInSeconds", "[150, 60]", "100 s or more"},
    {kRecords, "entityDataMap.HQ_Airport_1.bombSpawnTimePerItem", "0", "a bomb some time"},
    {"Templates/NukeBombExplosion", "components.NukeBombExplosion.duration", "2", "about 6.5 s"},

    {kPrices, "hqBuildingPrices.TENT.grey", "[1, 2, 3, 4, 5, 6]", "one root for each level", "Pooled/HQ_Tent_1"},
    {"Pooled/HQ_Statue_1", "components.StatueBuildingMono.levelVisualRoots", R"(["Level0", "Level0"])", "the statue one in all"},
    {"Pooled/HQ_Tent_1", "children.Level0.components.UpgradeSlotInteractable", "{}", "lies under \"Unlocked\""},
    {"Pooled/HQ_Tent_1", "children.Level1.children.Pad", "null", "has a pad"},
    {"Pooled/HQ_RankArea_1", "children.Rank1.position", "[-2, 0, 0]", "lie apart"},
    {"Pooled/HQ_Tent_1", "children.Level1.children.Door.extends", R"("Templates/Base/Trigger")", "other triggers"},
    {"Pooled/HQ_Tent_1", "children.Wall.components.BoxCollider", "{}", "blocks an army"},
    {"Pooled/Building_DropBox_1", "children.Areas.children.Tags.scale", "3", "inside its solid collider"},
    {"Pooled/Building_DropBox_1", "children.Areas.children.Near.components.GenericSceneObjectInteractable.interactableType", R"("DISPENSER")", "a DROP_BOX area"},
    {"Pooled/Building_DropPod_1", "children.Interaction.children.Button", "null", "is wired"},
    {"Pooled/HQ_NukeBuilding_1", "children.Built.children.Area.scale", "0.5", "reaches beyond 6"},
    {"Pooled/HQ_NukeBuilding_1", "children.Level1.children.Body.components.BoxCollider.size", "[4.2, 3, 12]", "get within 1"},

    {kRecords, "entityDataMap.Tank_1_E.unitStatsVo.healthLevels", "[100, 0]", "health above 0"},
    {"Pooled/Tank_1_E", "components.SphereCollider", "{}", "one collider"},
    {"Pooled/PlayerPrefab", "components.CapsuleCollider.height", "1.2", "about 2.2 high"},
    {"Pooled/Solider_Rifle_F", "components.FootSolider.speedPerLevel", "[9]", "under 0.2"},
    {"Pooled/PlayerPrefab", "components.PlayerSoldier.speedPerLevel", "[5]", "faster than 6"},
    {"Pooled/Helicopter_1_F", "components.HelicopterRocketWeapon.weaponVo.shootRange", "11", "altitude of 12"},
    {"Pooled/Tank_1_E", "components.TankCannon.weaponVo.fireDelay", "1.5", "recoil"},
    {"Pooled/PlayerPrefab", "children.Weapons.children.Ak.components.MauserWeapon.weaponAimClipOverride", "null", "all four clip"},
    {"Templates/TagPile", "components.PlayerCurrencyAligner.currencyOrder", R"(["DOG_TAG_YELLOW"])", "grey tags below", "Pooled/PlayerPrefab"},
    {"Data/PoolHelper", "List.Solider_Rifle_E.Count", "3", "no pool has to grow"},
    {"Data/PoolHelper", "List.PlayerPrefab.Count", "2", "no pool has to grow"},

    {"Data/Config/CD_SoundList", "sounds", "{}", "every sound"},
    {kLevel, "levelVisualName", R"("\ud83d\ude00")", "has a glyph"},
    {"Edition/Panels/Start", "children.CashOut.children.Icon", "null", "with a label has an icon"},
};

// Damage that stops the data from being read, so the start fails before a rule could be applied.
// The words name the field where they can, in the reader's own notation: the step "rankSprites.1"
// comes back as "rankSprites[1]".
const Damage kUnreadable[] = {
    {kRecords, "entityDataMap.Tank_1_E.helth", "1", "Tank_1_E.helth: unknown field"},
    {kBase, "headquartersConfigVo.buildingPlacements.Tent2.placementName", R"("Tent1")", "two buildings are named"},
    {"Data/Config/CD_Ranks", "rankSprites.1", R"("Rank99")", "rankSprites[1]: there is no picture"},
    {kLevel, "sceneName", R"("Level9")", "sceneName: there is no scene"},
    {"Scenes/Level4", "children.FarWall.components.Turnstile", "{}", "FarWall.Turnstile: unknown component"},
    {"Scenes/Level4", "children.FarWall.layer", R"("Walls")", "FarWall.layer: unknown physics layer"},
    {"Scenes/Level5", "children.Landscape.components.MeshRenderer.mesh", R"("Moon")", "mesh: there is no model"},
    {kLevel, "sections.0.enemies.0.sectionIndex", "5", "sectionIndex: unknown field"},
    {"Templates/Units/Obstacle", "components.DestructibleBuilding.phases", R"(["Whole"])", "a whole and a ruined phase"},
    {"Pooled/Helicopter_1_F", "components.HelicopterUnit.rockets", R"(["Rocket1"])", "too few rockets for a volley"},
    {"Models/Landscapes/Snow", "shapes.0.colour", R"("red")", "colour: unknown"},
    {"Edition/Pages/Exit", "components.Text.size", R"("big")", "size: expected a number"},
    {"Pooled/Tank_1_F", "components.TankMechanism.turret", R"("Dome")", "turret: there is no"},
};
// clang-format on

TEST(CheckContent, TheShippedDataHasNoProblem) {
    std::ostringstream out;
    // Runs the verb inside the test process with the arguments of a command line. The exit code
    // and the report are checked separately, as a caller may go by either.
    EXPECT_EQ(RunPlaytest({"check-content", "--assets", TestAssetsFolder().string()}, AllVerbs(), out), EXIT_SUCCESS);
    // No other count starts with 0, so the text needs nothing after the number.
    EXPECT_THAT(out.str(), HasSubstr(R"("problems":0)"));
}

// Goes through the rules and, for each, through the rows whose words are in its text. This checks
// both directions: a rule without a row fails, and so does a row that belongs to no rule. Whoever
// adds a rule therefore adds a row that breaks it, and whoever rewords a rule also looks at the
// rows that quote it.
TEST(CheckContent, EachRuleNamesTheFileThatBreaksIt) {
    const TestFolder saves;
    size_t rowsTried = 0;
    for (const content::Rule& rule : content::AllRules()) {
        SCOPED_TRACE(rule.text);
        const size_t rowsBefore = rowsTried;
        for (const Damage& damage : kBrokenRules) {
            // A row for another rule. Its turn comes when the outer loop gets to that rule.
            if (rule.text.find(damage.says) == std::string::npos) continue;
            ++rowsTried;
            // Built inside the loop, so that each row starts with a new engine on the shipped
            // assets and adds just its own damage.
            const Engine engine(
                {.assetsFolder = TestAssetsFolder(), .dataFolder = saves.path, .componentTypes = GameComponentTypes()});
            // Gives the damaged text under the asset's name before the rule looks at it. The files
            // on disk stay as they are, which spares a copy of the whole folder for each row.
            Assets::Provide(damage.asset, DamagedText(damage));
            // One matching complaint is enough, as the damage may lead to more. A complaint that
            // the rule "cannot be checked" does not count, because then the rule gave up on the
            // data and did not find the fault in it.
            EXPECT_THAT(content::Apply(rule),
                        Contains(AllOf(Complaint(damage), testing::Not(HasSubstr("cannot be checked")))));
        }
        // Compares with the count from before this rule, since `rowsTried` runs on over all the
        // rules.
        EXPECT_GT(rowsTried, rowsBefore) << "No row breaks this rule";
    }
    // A row that fits no rule leaves the sum too small, and one that fits two rules is counted
    // twice.
    EXPECT_EQ(rowsTried, std::size(kBrokenRules)) << "Each row's words are those of one rule";
}

/// A copy of the assets with one file damaged.
struct DamagedAssets {
    // The members are set up before this body runs, so `path` already points into the new folder.
    explicit DamagedAssets(const Damage& damage) {
        std::filesystem::copy(TestAssetsFolder(), path, std::filesystem::copy_options::recursive);
        // Opening the stream empties the copy's file before DamagedText is called. That does no
        // harm, because DamagedText reads from the shipped folder and not from this copy.
        std::ofstream(path / fmt::format("{}.json", damage.asset)) << DamagedText(damage);
    }

    // Has to stay above `path`, which is made from it. The assets lie one step down, so that the
    // folder itself can serve as the data folder of a boot.
    TestFolder folder;
    std::filesystem::path path = folder.path / "assets";
};

TEST(CheckContent, UnreadableDataStopsTheStartWithItsFileAndField) {
    for (const Damage& damage : kUnreadable) {
        const DamagedAssets assets(damage);
        // Both the type and the message of the exception are checked. The boot is wrapped in a
        // lambda because the matcher has to make the call itself to catch what it throws.
        EXPECT_THAT([&] { BootGame({.assetsFolder = assets.path, .dataFolder = assets.folder.path}); },
                    testing::ThrowsMessage<DataError>(Complaint(damage)));
    }
}

TEST(CheckContent, TheVerbFailsOnABrokenRuleAndOnUnreadableArt) {
    // The last text is empty, as this test counts problems and does not look for words. The value
    // has to break exactly one rule, or the count below is no longer 1.
    const DamagedAssets broken({kCampaign, "startRankIndex", "3", ""});
    // Adds an unknown field to a picture, which is a failure to read and not a broken rule. The
    // verb has to report it as a problem in the same way.
    const DamagedAssets unreadable({"Icons/Star", "layerz", "[]", ""});
    for (const auto& folder : {broken.path, unreadable.path}) {
        std::ostringstream out;
        EXPECT_EQ(RunPlaytest({"check-content", "--assets", folder.string()}, AllVerbs(), out), EXIT_FAILURE);
        // The comma ends the number. Without it, 10 to 19 problems would match as well.
        EXPECT_THAT(out.str(), HasSubstr(R"("problems":1,)"));
    }
}

// A player who stands on the charge square of the first section is within the placement's reach.
TEST(CheckContent, TheVerbNamesTheLevelWhoseCrateCanComeDownOnAPlace) {
    const DamagedAssets onTheField({kLevel, "sections.0.drops.0.point", "[0, 0, 22.5]", ""});
    std::ostringstream out;
    std::ostringstream problems;
    // The verb writes its problems to std::cout and not to `out`, so the console's buffer is
    // swapped for the time of the run.
    std::streambuf* const console = std::cout.rdbuf(problems.rdbuf());
    const int status = RunPlaytest({"check-content", "--assets", onTheField.path.string()}, AllVerbs(), out);
    // Put back before the checks, so that their failures show on the console, and before
    // `problems` is destroyed, which std::cout would otherwise still write to.
    std::cout.rdbuf(console);
    EXPECT_EQ(status, EXIT_FAILURE);
    EXPECT_THAT(problems.str(), HasSubstr(fmt::format("{}.json: no crate", kLevel)));
    // Ends after the first coordinate, so the other numbers of the place may change without
    // breaking the test.
    EXPECT_THAT(problems.str(), HasSubstr("on the CHARGE_AREA of ChargeArea at (0, "));
}

}  // namespace
}  // namespace fb
