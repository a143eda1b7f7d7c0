#pragma once

#include <map>

#include "engine/core/data.h"
#include "game/core/flow/base_updater_command.h"
#include "game/core/signals/model_signals.h"

namespace fb {

class IAnalyticsModel;
class IPlayerModel;
struct AnalyticsSignals;

/// Marks the buildings that have been paid into, and those that have been upgraded. It sends nothing.
class InteractionLogger : public BaseUpdaterCommand {
    Inject<AnalyticsSignals> _analyticsSignals{this};
    Inject<IAnalyticsModel> _analyticsModel{this};

    void OnInit() override;
};

/// Sums the changes of the player's purse into batches, one for each run of changes from one source. It sends nothing.
class CurrencyChangeLogger : public BaseUpdaterCommand {
public:
    /// The parameters of the last closed batch that had a source; null before that.
    const Data& LastBatch() const { return _lastBatch; }

private:
    void OnInit() override;
    void OnUpdate() override;

    void OnCurrencyChanged(const ModelSignals::PlayerCurrencyChangeArgs& change);
    void CloseBatch();

    Inject<ModelSignals> _modelSignals{this};
    Inject<IPlayerModel> _playerModel{this};

    bool _isDirty = false;
    float _lastChangeTime = 0;
    CurrencySource _lastCurrencySource = CurrencySource::NOT_SPECIFIED;
    std::map<CurrencyType, int> _lastRealValue;
    std::map<CurrencyType, int> _totalDiff;
    Data _lastBatch;
};

}  // namespace fb
