#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/temporary_folder.h"

namespace fb {

/// The project's assets folder.
std::filesystem::path TestAssetsFolder();

using TestFolder = TemporaryFolder;

/// A running engine without a window, on the real assets. A test fails if it leaves an error in `log`.
class EngineTest : public testing::Test {
protected:
    EngineTest() { Restart(); }
    ~EngineTest() override;

    /// Replaces the engine by a new one on the same data folder.
    void Restart(uint64_t seed = 1);
    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    /// Lets templates name the given components, until the next restart.
    template <class... Types>
    static void Register() {
        World::Get().Types().Add<Types...>();
    }
    /// Instantiates a template given as JSON.
    static SceneObject* Spawn(std::string_view json, SceneObject* parent = nullptr);
    /// The errors logged so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors() { return std::exchange(log.errors, {}); }

    TestFolder dataFolder;
    LogCapture log;
    /// Owns the test's own listeners and tweens.
    Owner owner;
    std::unique_ptr<Engine> engine;
};

}  // namespace fb
