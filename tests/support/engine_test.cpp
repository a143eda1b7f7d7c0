/*
 * Starts, steps and stops the engine for tests, and turns errors left in the log into test
 * failures.
 */
#include "tests/support/engine_test.h"

#include <cmath>

#include "engine/core/assets.h"
#include "engine/scene/templates.h"

namespace fb {

std::filesystem::path TestAssetsFolder() { return FB_ASSETS_FOLDER; }

EngineTest::~EngineTest() {
    // Shut down first, so that errors logged while closing count too.
    engine.reset();
    for (const std::string& error : log.errors) ADD_FAILURE() << "Unexpected error in the log: " << error;
}

void EngineTest::Restart(uint64_t seed) {
    // The old engine must be gone before a new one opens the same data folder.
    engine.reset();
    engine = std::make_unique<Engine>(
        EngineOptions{.assetsFolder = TestAssetsFolder(), .dataFolder = dataFolder.path, .seed = seed});
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine->RunFrame();
}

// Rounds to the nearest frame, so a quotient of 29.999 gives 30, not 29.
void EngineTest::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / Time::kStep))); }

SceneObject* EngineTest::Spawn(std::string_view json, SceneObject* parent) {
    Data node = Data::Parse(json, "test.json");
    Assets::ApplyParents(node);
    return Templates::Build("Test", node)->Instantiate(parent);
}

}  // namespace fb
