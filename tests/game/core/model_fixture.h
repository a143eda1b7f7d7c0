#pragma once

#include <gmock/gmock.h>

#include "framework/kernel/injection_binder.h"
#include "game/core/signals/model_signals.h"
#include "tests/support/engine_test.h"

namespace fb {

/// Makes models on a running engine, without any context.
class ModelTest : public EngineTest {
protected:
    ModelTest() { binder.Bind<ModelSignals>().ToValue(modelSignals); }

    template <class Model>
    std::shared_ptr<Model> Make() {
        if (!binder.GetBinding<Model>()) binder.Bind<Model>().template To<Model>();
        return binder.GetInstance<Model>();
    }

    /// Lets the store reach the disk and starts the engine again, with the same seed.
    void Relaunch() {
        RunFrames();
        Restart();
    }

    std::shared_ptr<ModelSignals> modelSignals = std::make_shared<ModelSignals>();
    InjectionBinder binder;
};

}  // namespace fb
