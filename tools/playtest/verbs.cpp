#include "tools/playtest/verb.h"

namespace fb {

// Each is defined in its verb's file, as `std::shared_ptr<Verb> MakeNameVerb()`.

std::vector<VerbRow> AllVerbs() {
    return {
        // {"name", "What it does", MakeNameVerb()},
    };
}

}  // namespace fb
