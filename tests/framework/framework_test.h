#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "framework/commands/command.h"
#include "framework/context/context_root.h"
#include "framework/framework_types.h"
#include "framework/update/update_provider.h"
#include "tests/support/engine_test.h"

namespace fb {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What happened, in order. All contexts of a test share it.
struct Journal {
    void Write(std::string line) { lines.push_back(std::move(line)); }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
};

/// A context whose bindings are whatever the running test puts in `bindings`.
class TestContext : public MVCContext {
public:
    static inline std::function<void(MVCContext&)> bindings;

private:
    void mapBindings() override {
        MVCContext::mapBindings();
        injectionBinder->BindCrossContextSingletonSafely<Journal>();
        if (bindings) bindings(*this);
    }
};

class TestRoot : public MVCContextRoot<TestContext> {};

/// An engine with a first context.
class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() {
        AddFrameworkTypes(World::Get().Types());
        Register<TestRoot>();
        first = &AddContext("GameRoot");
        journal = first->GetComponent<Journal>();
    }
    ~FrameworkTest() override { TestContext::bindings = nullptr; }

    static MVCContext& AddContext(std::string name) {
        return *SceneObject::Create(std::move(name))->Add<TestRoot>()->context();
    }

    Handle<MVCContext> first;
    std::shared_ptr<Journal> journal;
};

/// Matches a call that throws an `Exception` with `text` in its message.
template <class Exception>
auto ThrowsWith(std::string text) {
    return testing::ThrowsMessage<Exception>(HasSubstr(std::move(text)));
}

}  // namespace fb
