#include <iostream>

#include "tools/playtest/content/rules.h"
#include "tools/playtest/verb.h"

namespace fb {
namespace {

/// Prints one line for each problem of the data, and reports their number. The rules are the tables in content/.
class CheckContentVerb : public Verb {
    bool Run(const PlaytestOptions& options, Data& report) override {
        const Engine engine(options.ForEngine());
        const std::vector<std::string> problems = content::CheckAll();
        for (const std::string& problem : problems) std::cout << problem << '\n';
        report["problems"] = problems.size();
        return problems.empty();
    }
};

}  // namespace

std::shared_ptr<Verb> MakeCheckContentVerb() { return std::make_shared<CheckContentVerb>(); }

}  // namespace fb
