/*
 * Draws progress through a level as a bar with lettered flags, and moves it as enemies die. The
 * mediator takes the section index and the kill ratio from the level data and hands both to the
 * view, which turns them into one share of the whole bar. Flags must be made before the first
 * progress is set, because their number determines how long a stretch is. Deaths only mark the bar
 * as out of date; the redraw waits for the late update.
 */
#include "game/presentation/screens/war_progress_screen.h"

#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/models/runtime_level_data_model.h"
#include "game/core/signals/gameplay_signals.h"

namespace fb {
namespace {

constexpr Vec3 kMarkerPunch{0.3f, 0.3f, 0.3f};
constexpr float kMarkerPunchSeconds = 0.1f;
constexpr int kEnemyColorsChild = 1;

}  // namespace

void WarProgressScreensView::SetFlagCount(int count) {
    // The flags split the bar evenly: with a count of 2, A stands at 1/3 and B at 2/3. New flags
    // are added to those already there, and a count of zero or less adds none.
    for (int i = 0; i < count; ++i) {
        SceneObject* flag = pfFlag->Instantiate(flagRoot);
        flag->GetInChildren<Text>(Inactive::Include)->text = static_cast<char>('A' + i);
        flag->SetPosition(PointOnBar(static_cast<float>(i + 1) / static_cast<float>(count + 1)));
        flags.emplace_back(flag);
    }
}

void WarProgressScreensView::SetProgress(float progress, int part) {
    _lastProgress = progress;
    _lastPart = part;

    // Stops a punch that is still running and restores the scale. Otherwise quick kills would
    // start each punch from a marker that is already swollen.
    tween::Kill(blueArmy);
    tween::Kill(blueProgress);
    blueArmy->SetLocalScale(kOne);
    tween::PunchScale(this, blueArmy, kMarkerPunch, kMarkerPunchSeconds, /*vibrato=*/1);

    // There is one stretch more than there are flags. With two flags, part 1 and progress 0.5, the
    // share is 1.5 / 3 = 0.5. Without flags the divisor is 1.
    const float share = (static_cast<float>(part) + progress) / static_cast<float>(flags.size() + 1);
    blueArmy->SetPosition(PointOnBar(share));
    blueProgress->fillAmount = share;
    UpdateFlagColors();
}

void WarProgressScreensView::UpdateFlagColors() {
    // Counts in stretches, not in shares: at 1.5 the first flag loses the enemy's colours and the
    // second keeps them. A flag that is reached exactly also loses them.
    const float stretchesDone = static_cast<float>(_lastPart) + _lastProgress;
    for (size_t i = 0; i < flags.size(); ++i)
        flags[i]->Child(kEnemyColorsChild)->SetActive(static_cast<float>(i + 1) > stretchesDone);
}

void WarProgressScreensView::ListFields(Fields& fields) {
    MVCScreenView::ListFields(fields);
    fields("barStart", barStart)("barEnd", barEnd)("blueProgress", blueProgress)("blueArmy", blueArmy);
    fields("pfFlag", pfFlag)("flagRoot", flagRoot);
}

Vec3 WarProgressScreensView::PointOnBar(float share) const {
    return Lerp(barStart->Position(), barEnd->Position(), share);
}

void WarProgressScreensMediator::OnRegister() {
    // Flags stand between sections, so three sections need two. The test keeps a view that already
    // has flags from getting a second set.
    if (view->flags.empty()) view->SetFlagCount(_runtimeLevelData->runtimeLevelDataVo()->sectionCount() - 1);
    ShowProgress();
    Listen(_gameplaySignals->OnUnitDied, &WarProgressScreensMediator::OnUniDied);
}

// The kill is counted by another listener of the same report, so the count is read once the frame's deaths are over.
void WarProgressScreensMediator::OnUniDied() { _isStale = true; }

void WarProgressScreensMediator::OnLateUpdate() {
    // Several deaths before this point cause a single redraw and a single punch of the marker.
    if (std::exchange(_isStale, false)) ShowProgress();
}

void WarProgressScreensMediator::ShowProgress() {
    view->SetProgress(KillRatio(), _runtimeLevelData->runtimeLevelDataVo()->currentSectionIndex);
}

float WarProgressScreensMediator::KillRatio() const {
    const RuntimeLevelDataVo& level = *_runtimeLevelData->runtimeLevelDataVo();
    // A finished section gives exactly 1 without dividing. Otherwise 3 kills out of 12 give 0.25;
    // the casts matter, since whole numbers would give 0.
    if (level.allEnemyUnitsAreDead()) return 1;
    return static_cast<float>(level.killedEnemyUnitCount) / static_cast<float>(level.enemyUnitCount);
}

}  // namespace fb
