/*
 * Builds the debug window's rows from a fixed set of options and from the containers added to it.
 * Each refill throws the old rows away and asks the containers to list themselves again through
 * OptionRows, which turns each call into an instantiated template with its listeners. A row shows
 * its value as of the refill, so opening the window refills it.
 */
#include "services/debug/debug_panel.h"

#include <fmt/core.h>

#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/signals/level_signals.h"
#include "services/hooks/debug_options.h"

namespace fb {
namespace {

/// The panel's view of `DebugOptions`.
class StandardOptions : public IOptionContainer {
    void ListOptions(OptionRows& rows) override {
        rows.Action("Add10Grey", &DebugOptions::Add10Grey);
        rows.Action("Add10Yellow", &DebugOptions::Add10Yellow);
        rows.Action("Air support", &DebugOptions::air);
        rows.Action("Attach the mech", &DebugOptions::test1);
        rows.Action("Dismount", &DebugOptions::test2);
        // The label shows the current level as it was at the refill, while the buttons change
        // Level_, the target that SetLevel sends.
        rows.Number(fmt::format("Level (now {})", DebugOptions::Level()), DebugOptions::Level_);
        rows.Action("SetLevel", &DebugOptions::SetLevel);
        rows.Switch("NoAds", DebugOptions::NoAds_, [](bool isOn) { DebugOptions::NoAds_ = isOn; });
        rows.Switch("UseLocalTime", DebugOptions::UseLocalTime(), &DebugOptions::SetUseLocalTime);
    }
};

}  // namespace

SceneObject* OptionRows::AddRow(std::string_view kind, std::string_view name) {
    // The kind picks the template, so "Switch" loads Edition/Debug/SwitchRow. Each template needs
    // a child named Label with a Text.
    SceneObject* row = Templates::Load(fmt::format("Edition/Debug/{}Row", kind))->Instantiate(_list);
    row->SetName(std::string(name));
    row->Find("Label")->Require<Text>()->text = name;
    return row;
}

void OptionRows::Action(std::string_view name, std::function<void()> run) {
    SceneObject* row = AddRow("Action", name);
    row->Require<Button>()->onClick.Add(row, std::move(run));
}

void OptionRows::Switch(std::string_view name, bool isOn, std::function<void(bool)> set) {
    auto* toggle = AddRow("Switch", name)->GetInChildren<Toggle>();
    // Set before the listener is added, so that showing the initial state does not call the
    // setter.
    toggle->SetOn(isOn);
    toggle->onValueChanged.Add(toggle, std::move(set));
}

void OptionRows::Number(std::string_view name, int& value) {
    SceneObject* row = AddRow("Number", name);
    // Both buttons get a copy of this step, but the copies share the one value by reference. The
    // floor is 0, so Less at 0 changes nothing.
    const auto step = [&value, shown = row->Find("Value")->Require<Text>()](int by) {
        value = std::max(0, value + by);
        shown->text = std::to_string(value);
    };
    // Writes the first text, and lifts a negative start value to 0.
    step(0);
    row->Find("Less")->Require<Button>()->onClick.Add(row, [step] { step(-1); });
    row->Find("More")->Require<Button>()->onClick.Add(row, [step] { step(1); });
}

void DebugPanel::ListFields(Fields& fields) { fields("window", _window)("list", _list); }
void DebugPanel::ListMethods(Methods& methods) { methods("OpenOrClose", this, &DebugPanel::OpenOrClose); }

void DebugPanel::OnCreate() {
    if (!Application::IsDebug()) {
        // Hides the panel at once, ahead of its destruction. The instance stays unset here, which
        // is why users of it have to test it first.
        Object()->SetActive(false);
        return Object()->Destroy();
    }
    instance = this;
    _current = std::make_unique<StandardOptions>();
}

void DebugPanel::OnUpdate() {
    if (Input::WentDown(Key::F1)) OpenOrClose();
}

void DebugPanel::AddOptionContainer(std::shared_ptr<IOptionContainer> container) {
    _containers.push_back(std::move(container));
    FillList();
}

void DebugPanel::RemoveOptionContainer(const IOptionContainer* container) {
    // Matches by address and drops every listing of the container. If it was not listed, the rows
    // stay untouched.
    if (std::erase_if(_containers, [container](const auto& listed) { return listed.get() == container; })) FillList();
}

void DebugPanel::OpenOrClose() {
    _window->SetActive(!_window->IsActive());
    if (!_window->IsActive()) return;
    FillList();
    // The options need a level, and after its end there is none for some frames.
    if (DebugOptions::_levelSignals) DebugOptions::_levelSignals->LevelSuccess.AddOnce(this, &DebugPanel::Close);
}

void DebugPanel::Close() { _window->SetActive(false); }

void DebugPanel::FillList() {
    for (SceneObject* row : _list->Children()) {
        // Takes the old rows out of sight at once, even if Destroy takes effect later.
        row->SetActive(false);
        row->Destroy();
    }
    // May be local, since the listeners capture what they need and not this object.
    OptionRows rows(_list);
    _current->ListOptions(rows);
    for (const auto& container : _containers) container->ListOptions(rows);
}

}  // namespace fb
