/*
 * Runs the commands bound to a trigger, either all inside the dispatch or one after another as
 * each is released. `ReactTo` finds the binding, and `Next` handles one position of its list: it
 * obtains an injected command, records it if it belongs to a sequence, and executes it. A release
 * or a jump takes that record out of `_activeSequences` and calls `Next` for another position.
 * `_activeCommands` separately owns commands that are retained or listening. Commands can call
 * back into the binder while they run, so records are changed before control passes to them, and
 * local pointers keep alive what is still needed.
 */
#include "framework/commands/mvc_command_binder.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/commands/command_pool.h"
#include "framework/kernel/errors.h"

namespace fb {
namespace {

// The result shares ownership with the command's present owners, so the command must already be
// held by a shared pointer.
std::shared_ptr<IMVCCommand> ShareOf(IMVCCommand& command) { return {command.shared_from_this(), &command}; }

}  // namespace

CommandBinding& MVCCommandBinder::Bind(BindingKey trigger) {
    if (_bindings.contains(trigger)) {
        throw BinderException(BinderExceptionType::CONFLICT_IN_BINDER,
                              fmt::format("Commands are bound to {} twice in one context", trigger.ToString()));
    }
    const BindingPtr binding = GetRawBinding(trigger);
    // The hook runs before the caller gets the binding, so calls chained after `Bind` can still
    // override what it sets. `EventSequencer` uses it to make its bindings sequences.
    ResolveBinding(*binding);
    return *(_bindings[trigger] = binding);
}

MVCCommandBinder::BindingPtr MVCCommandBinder::GetRawBinding(BindingKey trigger) {
    auto binding = std::make_shared<CommandBinding>();
    binding->key = trigger;
    return binding;
}

CommandBinding* MVCCommandBinder::GetBinding(BindingKey trigger) const {
    const auto found = _bindings.find(trigger);
    return found == _bindings.end() ? nullptr : found->second.get();
}

std::vector<const CommandBinding*> MVCCommandBinder::Bindings() const {
    std::vector<const CommandBinding*> bindings;
    for (const auto& [trigger, binding] : _bindings) bindings.push_back(binding.get());
    return bindings;
}

void MVCCommandBinder::Unbind(BindingKey trigger) {
    // A waiting sequence keeps its binding alive, so the listener has to be taken off by hand.
    if (const auto unbound = _bindings.extract(trigger)) unbound.mapped()->listener.Disconnect();
}

void MVCCommandBinder::UnbindAll() {
    for (const auto& [trigger, binding] : std::exchange(_bindings, {})) binding->listener.Disconnect();
}

void MVCCommandBinder::OnRemove() {
    // Set before anything is torn down: from here on `Next` starts nothing, `Hold` keeps nothing
    // and `CreateUnbound` gives null, even if the teardown itself leads back here.
    _isRemoved = true;
    UnbindAll();
    pools.clear();  // Their commands hold this binder.
    // The local keeps the waiting commands alive until the function ends, when both member lists
    // are already empty.
    const auto sequences = std::exchange(_activeSequences, {});
    for (const CommandPtr& command : std::exchange(_activeCommands, {})) command->StopListening();
}

void MVCCommandBinder::ReactTo(BindingKey trigger, const AnyValues& data, const AnyValues& sequenceData) {
    const auto found = _bindings.find(trigger);
    if (found == _bindings.end()) return;
    // This copy keeps the binding alive if one of its commands unbinds the trigger during the run.
    const BindingPtr binding = found->second;
    // In parallel, the call past the end of the list applies the once option.
    const int lastDepth = binding->isSequence ? 0 : static_cast<int>(binding->commands.size());
    // With three parallel commands the depths are 0 to 3: the first three run commands and the
    // last reaches the one-off branch. A sequence gets only depth 0 here; releases and jumps
    // supply the others.
    for (int depth = 0; depth <= lastDepth; ++depth) Next(binding, data, depth, sequenceData);
}

void MVCCommandBinder::Next(const BindingPtr& binding, const AnyValues& data, int depth,
                            const AnyValues& sequenceData) {
    // An earlier command of the same dispatch may have removed the context.
    if (_isRemoved) return;
    if (depth < std::ssize(binding->commands)) {
        const CommandPtr command = InvokeCommand(binding, data, depth, sequenceData);
        // A sequence command that did not retain itself is released on its behalf, which starts
        // the next one inside this call. For a retained one the call has no effect, and the
        // sequence waits for the command's own `Release`.
        if (binding->isSequence)
            ReleaseCommand(*command, sequenceData);
        else if (!command->IsRetained())
            ReturnToPool(command);
    } else if (binding->isOneOff) {
        // A sequence gets here only when it runs past its last command, so the binding stays while
        // a command is waiting.
        Unbind(binding->key);
    }
}

MVCCommandBinder::CommandPtr MVCCommandBinder::InvokeCommand(const BindingPtr& binding, const AnyValues& data,
                                                             int depth, const AnyValues& sequenceData) {
    CommandPtr command = CreateCommand(*binding->commands[depth], data);
    TrackAndExecute(command, binding, depth, sequenceData);
    return command;
}

void MVCCommandBinder::TrackAndExecute(const CommandPtr& command, const BindingPtr& binding, int depth,
                                       const AnyValues& sequenceData) {
    // Position and record have to be in place before the command runs, because `Execute` may
    // itself release, jump or fail, and these look the sequence up.
    command->sequenceId = depth;
    TrackCommand(command, binding);
    command->ExecuteWith(sequenceData);
}

MVCCommandBinder::CommandPtr MVCCommandBinder::CreateCommand(const InjectableClass& type, const AnyValues& data) {
    CommandPtr command = GetCommand(type, data);
    if (!command) {
        throw CommandException(
            CommandExceptionType::BAD_CONSTRUCTOR,
            fmt::format("A Command {} could not be instantiated.\nThis might be caused by a null pointer during "
                        "instantiation or failing to override Execute (generally you shouldn't have constructor code "
                        "in Commands).",
                        data.empty() ? "" : "tied to data " + Describe(data)));
    }
    command->data = data;
    return command;
}

MVCCommandBinder::CommandPtr MVCCommandBinder::GetCommand(const InjectableClass& type,
                                                          std::span<const AnyValue> payload) {
    const auto pool = pools.find(type.type);
    // A fixed-size pool that overflows without throwing gives null here, as does a pooled object
    // that is not a command. `CreateCommand` turns null into a `CommandException`.
    CommandPtr command = pool == pools.end() ? type.Create<IMVCCommand>()
                                             : std::dynamic_pointer_cast<IMVCCommand>(pool->second->GetInstance());
    if (!command) return nullptr;
    // A new command is clean and gets the full injection. One that comes back from a pool has kept
    // its injected members, so only the payload has to be filled in again.
    if (command->IsClean)
        _injectionBinder->injector.Inject(*command, payload);
    else if (!payload.empty())  // A reused command must not run on the values of its last run.
        _injectionBinder->injector.FillMembers(*command, payload);
    command->IsClean = false;
    return command;
}

MVCCommandBinder::CommandPtr MVCCommandBinder::CreateUnbound(const InjectableClass& command) {
    if (!_isRemoved) return CreateCommand(command, {});
    Log::Warning("{} was not run: its context has been removed", command.type->SimpleName());
    return nullptr;
}

// A parallel command needs no record here: one that outlives its call asks to be held.
void MVCCommandBinder::TrackCommand(const CommandPtr& command, const BindingPtr& binding) {
    // The record owns the command, which keeps it alive while the sequence waits.
    if (binding->isSequence) _activeSequences.push_back({command, binding});
}

void MVCCommandBinder::Hold(IMVCCommand& command) {
    // A connection made after the removal is ended at once, since nobody would own the command
    // that it calls.
    if (_isRemoved) return command.StopListening();
    // Retaining and each kept connection lead here, so one command may ask several times; a single
    // entry is enough.
    if (std::ranges::find(_activeCommands, &command, &CommandPtr::get) != _activeCommands.end()) return;
    LetGoOfIdleCommands();
    _activeCommands.push_back(ShareOf(command));
}

void MVCCommandBinder::LetGoOfIdleCommands() {
    std::vector<CommandPtr> idle;  // Their destructors run when the list is whole again.
    for (CommandPtr& command : _activeCommands)
        if (!command->IsRetained() && !command->IsListening()) idle.push_back(std::move(command));
    // The idle entries were moved from and are therefore null, so exactly these are erased.
    std::erase(_activeCommands, nullptr);
}

// A pool ignores what it has not handed out.
void MVCCommandBinder::ReturnToPool(const CommandPtr& command) {
    for (const auto& [type, pool] : pools) pool->ReturnInstance(command);
}

void MVCCommandBinder::ReleaseCommand(IMVCCommand& command, const AnyValues& sequenceData) {
    if (command.IsRetained()) return;
    // The sweep below may drop the last other owner of the command, which is still used
    // afterwards.
    const CommandPtr share = ShareOf(command);
    // It goes back before the sequence goes on, so a later position of the same type can reuse
    // this instance.
    ReturnToPool(share);
    LetGoOfIdleCommands();
    // Releasing position 1 goes on at position 2. A parallel or unbound command has no record, so
    // nothing follows it.
    if (const auto sequence = FindSequence(command); sequence != _activeSequences.end())
        ContinueAt(sequence, command.sequenceId + 1, sequenceData);
}

void MVCCommandBinder::Jump(IMVCCommand& command, TypeKey target, const AnyValues& sequenceData) {
    JumpTo(command, target, Direction::Forward, sequenceData);
}

void MVCCommandBinder::JumpBack(IMVCCommand& command, TypeKey target, const AnyValues& sequenceData) {
    JumpTo(command, target, Direction::Back, sequenceData);
}

void MVCCommandBinder::JumpTo(IMVCCommand& command, TypeKey target, Direction direction,
                              const AnyValues& sequenceData) {
    if (command.IsRetained()) return;
    const CommandPtr share = ShareOf(command);
    ReturnToPool(share);
    LetGoOfIdleCommands();
    const auto sequence = FindSequence(command);
    if (sequence == _activeSequences.end()) return;

    const auto& commands = sequence->binding->commands;
    // The first entry of the target type counts if it is listed more than once. A forward jump
    // from position 0 to a type at position 2 skips the command at position 1.
    const auto entry = std::ranges::find(commands, target, &InjectableClass::type);
    const int depth = static_cast<int>(entry - commands.begin());
    // From position 1, a forward jump accepts 2 and above and a backward jump only 0. The
    // command's own position is refused both ways.
    if (entry == commands.end())
        Log::Error("There is no command in sequence -{}", target->SimpleName());
    else if (direction == Direction::Forward ? depth <= command.sequenceId : depth >= command.sequenceId)
        Log::Error("Recursive Jump Detected! {} => {}", commands[command.sequenceId]->type->SimpleName(),
                   target->SimpleName());
    else
        ContinueAt(sequence, depth, sequenceData);
}

std::vector<MVCCommandBinder::ActiveSequence>::iterator MVCCommandBinder::FindSequence(const IMVCCommandBody& command) {
    return std::ranges::find_if(_activeSequences, [&](const auto& each) { return each.command.get() == &command; });
}

void MVCCommandBinder::ContinueAt(std::vector<ActiveSequence>::iterator sequence, int depth,
                                  const AnyValues& sequenceData) {
    // The record has to leave the list before `Next`, which may add new ones and so invalidate the
    // iterator. `left` also owns the command whose `data` is passed on by reference.
    const ActiveSequence left = std::move(*sequence);
    _activeSequences.erase(sequence);
    Next(left.binding, left.command->data, depth, sequenceData);
}

void MVCCommandBinder::Stop(IMVCCommandBody& command) { removeSequence(command); }

void MVCCommandBinder::Stop(BindingKey trigger) {
    const CommandBinding* binding = GetBinding(trigger);
    // The loop runs over a copy because each removal changes the list and calls a `Cancel` hook,
    // which may change it further. For an unbound trigger `binding` is null and matches no record.
    for (const ActiveSequence& sequence : std::vector(_activeSequences))
        if (sequence.binding.get() == binding) removeSequence(*sequence.command);
}

void MVCCommandBinder::removeSequence(IMVCCommandBody& command) {
    const auto sequence = FindSequence(command);
    if (sequence == _activeSequences.end()) return;
    // It leaves the list before its hook runs, so that a release from `Cancel` finds nothing to go on with.
    const CommandPtr stopped = std::move(sequence->command);
    _activeSequences.erase(sequence);
    stopped->Cancel();
    // A command that still listens stays held. One that was only retained is let go, since its
    // sequence will not go on.
    if (!stopped->IsListening()) std::erase(_activeCommands, stopped);
}

}  // namespace fb
