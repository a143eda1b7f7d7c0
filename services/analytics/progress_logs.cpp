/*
 * Turns game events into the studio's "started" and "succeeded" reports. Each command works out an
 * id from the current level, the number of buildings and a fixed offset, then sends it through the
 * SDK. Where a start must come first, a mark in the analytics model under that id remembers it
 * between commands.
 */
#include "services/analytics/progress_logs.h"

#include <fmt/core.h>

#include "game/core/models/history_models.h"
#include "game/core/models/player_model.h"
#include "game/core/models/runtime_hq_model.h"
#include "game/core/models/runtime_level_data_model.h"
#include "services/hooks/event_logs.h"
#include "services/sdk/studio_sdk.h"

namespace fb {
namespace {

using Norvik::Analytics;

constexpr int kIdsPerLevel = 1000;
constexpr int kLevelOffset = 1;
constexpr int kCombatOffset = 3;
// One above the combat's offset, so that section 0 comes right after the combat.
constexpr int kSectionOffset = 4;
/// Lets the SDK take the time itself.
constexpr int kUntimed = 0;

// Adding one keeps the first level off zero: index 0 starts at 1000, index 1 at 2000.
int FirstIdOf(int levelIndex) { return (levelIndex + 1) * kIdsPerLevel; }

Data GameId(const std::string& name) {
    Data parameters;
    parameters["game_id"] = name;
    return parameters;
}

}  // namespace

// Index 0 gives 1001 and index 4 gives 5001.
int AnalyticsLevelId(int levelIndex) { return FirstIdOf(levelIndex) + kLevelOffset; }

int ProgressLog::FirstId() const { return FirstIdOf(_playerModel->currentLevelIndex()); }
int ProgressLog::BuildingCount() const { return static_cast<int>(_runtimeHqModel->AllHqBuildings().size()); }
int ProgressLog::LevelId() const { return AnalyticsLevelId(_playerModel->currentLevelIndex()); }

// In level index 0 with 10 buildings this is 1000 + 10 + 3 = 1013. The id depends on the building
// count, so a change in that count moves the combat and the sections.
ProgressLog::Subject ProgressLog::Combat() const { return {FirstId() + BuildingCount() + kCombatOffset, "combat"}; }

ProgressLog::Subject ProgressLog::Section() const {
    const int index = _runtimeLevelDataModel->runtimeLevelDataVo()->currentSectionIndex;
    // With the same 10 buildings, section index 2 gets 1000 + 10 + 4 + 2 = 1016 and the name
    // "section_C". Indexes 0 to 25 give the letters A to Z.
    return {FirstId() + BuildingCount() + kSectionOffset + index, fmt::format("section_{}", char('A' + index))};
}

ProgressLog::Subject ProgressLog::Building(BuildingType type) const {
    const auto building = _runtimeHqModel->GetBuildingByType(type);
    if (!building) throw std::logic_error(fmt::format("The base has no {} to report on", EnumName(type)));
    return {FirstId() + building->orderInHq, building->name};
}

void ProgressLog::Started(const Subject& subject) { Analytics::LogLevelStarted(subject.id, GameId(subject.name)); }

void ProgressLog::Succeeded(const Subject& subject) {
    Analytics::LogLevelSucceeded(subject.id, kUntimed, GameId(subject.name));
}

bool ProgressLog::IsMarked(const Subject& subject) const {
    // Marks are kept by the id's text alone, so a change to the id formula loses touch with marks
    // set before it. `InteractionLogger` marks its payments through the same model.
    return _analyticsModel->HasInteractedBefore(std::to_string(subject.id));
}

void ProgressLog::MarkAndStart(const Subject& subject) {
    _analyticsModel->SetInteracted(std::to_string(subject.id));
    Started(subject);
}

void ProgressLog::ReportUse(BuildingType type) {
    // Looked up once and ahead of the reports, so a missing building throws before anything is
    // marked or sent.
    const Subject building = Building(type);
    if (IsMarked(building))
        Succeeded(building);
    else
        MarkAndStart(building);
}

// Level reports carry the id as text and no "game_id", unlike those that go through `Started` and
// `Succeeded`.
void LevelStartLog::Execute() { Analytics::LogLevelStarted(std::to_string(LevelId())); }
void LevelSuccessLog::Execute() { Analytics::LogLevelSucceeded(std::to_string(LevelId()), kUntimed); }

void SectionStartLog::Execute() {
    if (const Subject section = Section(); !IsMarked(section)) MarkAndStart(section);
}

void SectionCompleteLog::Execute() {
    // A section without its mark is passed over, which keeps a success from going out ahead of its
    // start.
    if (const Subject section = Section(); IsMarked(section)) Succeeded(section);
}

void MountPurchaseLog::Execute() {
    // No mark is read or set here, so each purchase reports a success at once.
    Analytics::LogLevelSucceeded(std::to_string(Building(BuildingType::MOUNT_BUILDING).id), kUntimed);
}

void MedicInteractedLog::Execute() {
    Analytics::LogLevelSucceeded(std::to_string(Building(BuildingType::MEDIC_TENT).id), kUntimed);
}

void EventLogs::RunNukeFireLog(IMVCCommandBinder& commandBinder) { commandBinder.RunCommand<NukeFireLog>(); }
void EventLogs::RunPlaneEnterLog(IMVCCommandBinder& commandBinder) { commandBinder.RunCommand<PlaneEnterLog>(); }
void EventLogs::RunMedicInteractedLog(IMVCCommandBinder& commandBinder) {
    commandBinder.RunCommand<MedicInteractedLog>();
}

}  // namespace fb
