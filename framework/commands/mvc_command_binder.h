#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "framework/commands/command.h"

namespace fb {

class MVCPool;

/// Runs bound commands in parallel or in sequence, and keeps those that outlive their `Execute`. Every step may be
/// re-entered: a command can dispatch, release itself or remove the context while it executes.
class MVCCommandBinder : public IMVCCommandBinder, public Owner, public Injectable {
public:
    using IMVCCommandBinder::Bind;
    using IMVCCommandBinder::GetBinding;
    using IMVCCommandBinder::Unbind;

    CommandBinding& Bind(BindingKey trigger) override;
    CommandBinding* GetBinding(BindingKey trigger) const override;
    void Unbind(BindingKey trigger) override;
    void UnbindAll() override;
    /// In no particular order.
    std::vector<const CommandBinding*> Bindings() const;

    void ReactTo(BindingKey trigger, const AnyValues& data, const AnyValues& sequenceData = {}) override;
    void Stop(BindingKey trigger) override;
    void OnRemove() override;

    void ReleaseCommand(IMVCCommand& command, const AnyValues& sequenceData) override;
    void Jump(IMVCCommand& command, TypeKey target, const AnyValues& sequenceData) override;
    void JumpBack(IMVCCommand& command, TypeKey target, const AnyValues& sequenceData) override;
    void Stop(IMVCCommandBody& command) override;
    void Hold(IMVCCommand& command) override;

    /// A command whose type has a pool here is taken from it, and goes back when it is released. It starts empty.
    std::unordered_map<TypeKey, std::shared_ptr<MVCPool>> pools;

protected:
    using CommandPtr = std::shared_ptr<IMVCCommand>;
    using BindingPtr = std::shared_ptr<CommandBinding>;

    /// Called with each new binding, before it is stored.
    virtual void ResolveBinding(CommandBinding& /*binding*/) {}
    /// Creates, tracks and executes the command at `depth` of the binding's list.
    virtual CommandPtr InvokeCommand(const BindingPtr& binding, const AnyValues& data, int depth,
                                     const AnyValues& sequenceData);
    void TrackAndExecute(const CommandPtr& command, const BindingPtr& binding, int depth,
                         const AnyValues& sequenceData);
    CommandPtr CreateCommand(const InjectableClass& type, const AnyValues& data);
    /// An injected command, or null when none can be had.
    virtual CommandPtr GetCommand(const InjectableClass& type, std::span<const AnyValue> payload);

    CommandPtr CreateUnbound(const InjectableClass& command) override;
    InjectionBinder& Injections() const override { return *_injectionBinder; }
    void Deconstruct() override { OnRemove(); }

private:
    enum class Direction { Forward, Back };

    /// A sequence that is at `command`.
    struct ActiveSequence {
        CommandPtr command;
        BindingPtr binding;
    };

    static BindingPtr GetRawBinding(BindingKey trigger);
    void Next(const BindingPtr& binding, const AnyValues& data, int depth, const AnyValues& sequenceData);
    void TrackCommand(const CommandPtr& command, const BindingPtr& binding);
    std::vector<ActiveSequence>::iterator FindSequence(const IMVCCommandBody& command);
    void ContinueAt(std::vector<ActiveSequence>::iterator sequence, int depth, const AnyValues& sequenceData);
    void JumpTo(IMVCCommand& command, TypeKey target, Direction direction, const AnyValues& sequenceData);
    void removeSequence(IMVCCommandBody& command);
    void LetGoOfIdleCommands();
    void ReturnToPool(const CommandPtr& command);

    Inject<InjectionBinder> _injectionBinder{this};
    std::unordered_map<BindingKey, BindingPtr, BindingKey::Hash> _bindings;
    /// Those that are retained or listening, whoever started them.
    std::vector<CommandPtr> _activeCommands;
    std::vector<ActiveSequence> _activeSequences;
    bool _isRemoved = false;
};

}  // namespace fb
