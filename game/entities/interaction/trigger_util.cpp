/*
 * Passes a trigger's enter and exit contacts on, first to the authored events and then to the
 * subscribers in code, once the other collider's tag has been accepted. On creation it makes its
 * collider a trigger and gives it the detector tag, which is how two such triggers come to ignore
 * each other.
 */
#include "game/entities/interaction/trigger_util.h"

#include <stdexcept>

#include "engine/scene/scene_object.h"

namespace fb {
namespace {

constexpr std::string_view kDetectorTag = "Detector";

}  // namespace

void TriggerUtil::ListFields(Fields& fields) {
    fields("onTriggerEnterAuthoredEvent", onTriggerEnterAuthoredEvent);
    fields("onTriggerExitAuthoredEvent", onTriggerExitAuthoredEvent);
    fields("tagFilters", tagFilters)("disableOnFirstEnter", disableOnFirstEnter)("collider", _collider);
}

void TriggerUtil::OnCreate() {
    _collider->SetTrigger(true);
    _collider->tag = kDetectorTag;
}

void TriggerUtil::SetRadius(float radius) {
    auto* sphere = _collider.As<SphereCollider>();
    if (!sphere) throw std::logic_error("The trigger of " + Object()->Path() + " is not a sphere");
    sphere->SetRadius(radius);
}

bool TriggerUtil::FiltersContain(const Collider* other) const { return std::ranges::count(tagFilters, other->tag) > 0; }

bool TriggerUtil::Accepts(const Collider* other) const {
    // The detector tag is refused even if the filters list it, so an empty list admits every tag
    // but that one.
    return other->tag != kDetectorTag && (tagFilters.empty() || FiltersContain(other));
}

void TriggerUtil::OnTriggerEnter(Collider* other) {
    if (!Accepts(other)) return;
    onTriggerEnterAuthoredEvent();
    OnTriggerEnterEvent(other);
    // Comes last, so that both kinds of listener hear of the contact before the object goes
    // inactive.
    if (disableOnFirstEnter) Object()->SetActive(false);
}

void TriggerUtil::OnTriggerExit(Collider* other) {
    if (!Accepts(other)) return;
    onTriggerExitAuthoredEvent();
    OnTriggerExitEvent(other);
}

}  // namespace fb
