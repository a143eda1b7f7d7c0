/*
 * Keeps the retained flag and turns a failure into a stop at the binder; a restored command counts
 * as clean, which leads to a full injection on its next use.
 */
#include "framework/commands/command_body.h"

namespace fb {

IMVCCommandBody::IMVCCommandBody() = default;

IMVCCommandBody::~IMVCCommandBody() = default;

void IMVCCommandBody::Retain() { _retain = true; }

void IMVCCommandBody::Release(const AnyValues&) { _retain = false; }

void IMVCCommandBody::Fail() {
    if (commandBinder) commandBinder->Stop(*this);
}

void IMVCCommandBody::Restore() {
    Injector::Uninject(*this);
    IsClean = true;
}

}  // namespace fb
