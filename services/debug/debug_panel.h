#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/bound_event.h"
#include "engine/scene/component.h"

namespace fb {

/// What a container describes its options to. Each call adds one row to the panel.
class OptionRows {
public:
    explicit OptionRows(SceneObject* list) : _list(list) {}

    void Action(std::string_view name, std::function<void()> run);
    void Switch(std::string_view name, bool isOn, std::function<void(bool)> set);
    /// A whole number from 0 up. `value` must last as long as the container.
    void Number(std::string_view name, int& value);

private:
    SceneObject* AddRow(std::string_view kind, std::string_view name);

    SceneObject* _list;
};

/// A set of debug options.
class IOptionContainer {
public:
    virtual ~IOptionContainer() = default;

    virtual void ListOptions(OptionRows& rows) = 0;
};

/// The list of debug options, opened by its button or F1. It exists only when the game runs with `--debug`.
class DebugPanel : public Component, public MethodSource {
public:
    static inline Handle<DebugPanel> instance;

    void AddOptionContainer(std::shared_ptr<IOptionContainer> container);
    void RemoveOptionContainer(const IOptionContainer* container);
    void OpenOrClose();

    void ListFields(Fields& fields) override;
    void ListMethods(Methods& methods) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Close();
    void FillList();

    Handle<SceneObject> _window;
    Handle<SceneObject> _list;
    /// The members of `DebugOptions`, which are always there.
    std::unique_ptr<IOptionContainer> _current;
    std::vector<std::shared_ptr<IOptionContainer>> _containers;
};

}  // namespace fb
