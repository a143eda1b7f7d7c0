#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "tools/playtest/verb.h"

namespace fb {

/// Runs the verb that the arguments (without the program's name) ask for, and ends `out` with its report.
/// Answers the exit code: 0 when the verb did what was asked, 1 when it did not, 2 for a bad command line.
int RunPlaytest(std::vector<std::string> arguments, const std::vector<VerbRow>& verbs, std::ostream& out);

}  // namespace fb
