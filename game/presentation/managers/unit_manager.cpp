/*
 * Keeps one pooled object per unit record and drives the units' ticks from its own update and late
 * update. Model signals arrive through the mediator, and a unit's death travels back from the unit
 * through the view to the gameplay signals. The list may hold null gaps, which loading and removal
 * leave behind and the next tick pass sweeps out.
 */
#include "game/presentation/managers/unit_manager.h"

#include "engine/core/log.h"
#include "game/core/rules/component_of.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/model_signals.h"
#include "game/entities/units/base_unit_mono.h"
#include "game/presentation/managers/spawn_entity.h"

namespace fb {

UnitManagerView::UnitManagerView() {
    constexpr size_t kUsualMostUnits = 256;
    _units.reserve(kUsualMostUnits);
}

void UnitManagerView::OnUnitLoaded(const std::vector<std::shared_ptr<UnitVo>>& records) {
    if (!IsEnabled()) return;
    // Each slot is emptied before its object is returned, and the new units are appended behind
    // the gaps.
    for (Handle<BaseUnitMono>& unit : _units)
        if (unit) Pool->Return(std::exchange(unit, nullptr)->Object());
    for (const auto& record : records) OnUnitAdded(record);
}

void UnitManagerView::OnUnitAdded(const std::shared_ptr<UnitVo>& record) {
    if (!IsEnabled()) return;
    if (BaseUnitMono* unit = SpawnNewUnit(record)) _units.emplace_back(unit);
}

void UnitManagerView::OnUnitRemoved(const std::shared_ptr<UnitVo>& record) {
    if (!IsEnabled()) return;
    if (Handle<BaseUnitMono>* listed = Find(*record)) *listed = nullptr;
    // A record that is removed for the second time still refers to an object that may be another's by now.
    const auto* unit = ComponentOf<BaseUnitMono>(record);
    if (unit && unit->GetUnitVo() && unit->GetUnitVo()->Equals(*record)) Pool->Return(unit->Object());
}

void UnitManagerView::OnUnitUpdated(const std::shared_ptr<UnitVo>& record) {
    if (const Handle<BaseUnitMono>* unit = Find(*record)) (*unit)->OnUnitVoUpdated();
}

void UnitManagerView::OnUpdate() { Tick(&BaseUnitMono::UpdateTick); }

void UnitManagerView::OnLateUpdate() { Tick(&BaseUnitMono::LateUpdateTick); }

void UnitManagerView::Tick(void (BaseUnitMono::*tick)()) {
    std::erase_if(_units, [](const Handle<BaseUnitMono>& unit) { return !unit; });
    // Units are reached by index because a tick may spawn others and make the vector reallocate.
    // The count is taken beforehand, so with 10 units an eleventh spawned during the pass waits
    // for the next one. A unit removed earlier in the pass reads as null and is skipped.
    for (size_t i = 0, count = _units.size(); i < count; ++i)
        if (BaseUnitMono* unit = _units[i]) Guarded([&] { (unit->*tick)(); });
}

BaseUnitMono* UnitManagerView::SpawnNewUnit(const std::shared_ptr<UnitVo>& record) {
    auto* unit = SpawnEntity<BaseUnitMono>(*Pool, Object(), record);
    if (unit) unit->OnDead.Add(this, &UnitManagerView::OnUnitDead);
    return unit;
}

void UnitManagerView::OnUnitDead(BaseEntityMono* entity) {
    if (const auto* unit = dynamic_cast<BaseUnitMono*>(entity)) OnUnitDied(unit->GetUnitVo());
}

// The pointer leads into the vector, so use it before anything is appended or erased. Gaps are
// passed over, and null means no listed unit has an equal record.
Handle<BaseUnitMono>* UnitManagerView::Find(const UnitVo& record) {
    for (Handle<BaseUnitMono>& unit : _units)
        if (unit && unit->GetUnitVo()->Equals(record)) return &unit;
    return nullptr;
}

void UnitManagerMediator::OnRegister() {
    Forward(view->OnUnitDied, _gameplaySignals->OnUnitDied);
    Listen(_modelSignals->OnUnitsLoaded, [this](const auto& records) { view->OnUnitLoaded(records); });
    Listen(_modelSignals->OnUnitAdded, [this](const auto& record) { view->OnUnitAdded(record); });
    Listen(_modelSignals->OnUnitRemoved, [this](const auto& record) { view->OnUnitRemoved(record); });
    Listen(_modelSignals->OnUnitUpdated, [this](const auto& record) { view->OnUnitUpdated(record); });
}

}  // namespace fb
