/*
 * Keeps analytics figures current by listening to signals. One logger marks ids in the analytics
 * model, the other adds up currency changes until a new source or a long enough pause closes the
 * batch.
 */
#include "services/analytics/loggers.h"

#include "engine/time/clock.h"
#include "game/core/models/history_models.h"
#include "game/core/models/player_model.h"
#include "game/core/signals/analytics_signals.h"
#include "services/analytics/progress_logs.h"

namespace fb {
namespace {

/// The pause, in real seconds, that ends a batch.
constexpr float kBatchGap = 0.5f;

}  // namespace

void InteractionLogger::OnInit() {
    Listen(_analyticsSignals->OnUpgrade,
           [this](const InteractionArgs& upgrade) { _analyticsModel->SetUpdated(upgrade.level_id); });
    Listen(_analyticsSignals->OnUpgradeInteract,
           [this](const InteractionArgs& payment) { _analyticsModel->SetInteracted(payment.level_id); });
}

void CurrencyChangeLogger::OnInit() {
    Listen(_modelSignals->OnPlayerCurrencyChanged, &CurrencyChangeLogger::OnCurrencyChanged);
}

void CurrencyChangeLogger::OnUpdate() {
    // Each change restarts the wait: after changes at 1.0 and 1.4 seconds, the batch closes on the
    // first update past 1.9.
    if (_isDirty && Time::RealNow() - _lastChangeTime > kBatchGap) CloseBatch();
}

void CurrencyChangeLogger::OnCurrencyChanged(const ModelSignals::PlayerCurrencyChangeArgs& change) {
    // This must come before the source is overwritten, because `CloseBatch` labels the batch with
    // the old one.
    if (_isDirty && change.currencySource != _lastCurrencySource) CloseBatch();
    _lastCurrencySource = change.currencySource;
    // A currency not seen before counts from 0, so a first amount of 50 adds 50, and a following
    // 80 adds 30.
    const int oldAmount = std::exchange(_lastRealValue[change.currencyType], change.newAmount);
    _totalDiff[change.currencyType] += change.newAmount - oldAmount;
    _isDirty = true;
    _lastChangeTime = Time::RealNow();
}

void CurrencyChangeLogger::CloseBatch() {
    _isDirty = false;
    if (_lastCurrencySource == CurrencySource::NOT_SPECIFIED) return;
    // Indexing the map yields 0 for a currency that did not change, so both figures are written
    // each time.
    _lastBatch["currency1_diff"] = std::to_string(_totalDiff[CurrencyType::DOG_TAG_GREY]);
    _lastBatch["currency2_diff"] = std::to_string(_totalDiff[CurrencyType::DOG_TAG_YELLOW]);
    _lastBatch["source"] = std::string(EnumName(_lastCurrencySource));
    _lastBatch["level_id"] = std::to_string(AnalyticsLevelId(_playerModel->currentLevelIndex()));
    _totalDiff.clear();
}

}  // namespace fb
