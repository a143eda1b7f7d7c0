#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/data.h"
#include "engine/engine.h"

namespace fb {

/// The options that every verb takes, with their defaults filled in.
struct PlaytestOptions {
    uint64_t seed = 1;
    std::filesystem::path saveDir;
    std::filesystem::path assets;
    std::filesystem::path settings;  ///< The SDK stand-in's; empty when not given.

    /// For a headless engine that knows the game's components.
    EngineOptions ForEngine() const;
};

/// One of a verb's own command-line arguments. Its target keeps its value when the argument is not given.
struct VerbArgument {
    /// "--name" for an option, which is a flag when its target is a bool; "NAME" for positional arguments.
    std::string name;
    std::variant<bool*, int*, double*, std::string*, std::vector<std::string>*> target;
    std::string help;
    bool isRequired = false;
};

/// One thing that the driver can do. Each verb is a file of its own and a row in verbs.cpp.
class Verb {
public:
    virtual ~Verb() = default;

    virtual std::vector<VerbArgument> Arguments() { return {}; }
    /// Answers whether it did what was asked. `report` becomes the last line of standard output, also after an
    /// exception, and the driver adds "errors" to it: the number of error lines logged.
    virtual bool Run(const PlaytestOptions& options, Data& report) = 0;
};

struct VerbRow {
    std::string name;
    std::string help;
    std::shared_ptr<Verb> verb;
};

/// Every verb, in the order of the help text.
std::vector<VerbRow> AllVerbs();

}  // namespace fb
