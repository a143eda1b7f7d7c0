/*
 * Keeps a mediator's registration in step with its view through two flags, so that a repeated
 * enable or disable runs the hook only once.
 */
#include "framework/views/mediator.h"

namespace fb {

void IMediator::RegisterMediator() {
    _isRegistered = true;
    _isInited = true;
    OnRegister();
}

void IMediator::RemoveMediator() {
    _isRegistered = false;
    EndConnections();
    OnRemove();
}

void IMediator::OnEnabled() {
    if (_isInited && !_isRegistered) RegisterMediator();
}

void IMediator::OnDisabled() {
    if (_isInited && _isRegistered) RemoveMediator();
}

void ComponentMediator::Discard() {
    _isDiscarded = true;
    Destroy();
}

}  // namespace fb
