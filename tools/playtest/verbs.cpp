/*
 * Lists the verbs that the driver offers, each paired with its name and help text.
 */
#include "tools/playtest/verb.h"

namespace fb {

// Each is defined in its verb's file, as `std::shared_ptr<Verb> MakeNameVerb()`.
std::shared_ptr<Verb> MakeViewVerb();
std::shared_ptr<Verb> MakeCheckContentVerb();
std::shared_ptr<Verb> MakeCampaignVerb();
std::shared_ptr<Verb> MakeMonkeyVerb();
std::shared_ptr<Verb> MakeStateVerb();
std::shared_ptr<Verb> MakeBenchVerb();

// Every call makes new verbs, which keep their parsed arguments in themselves, so one table must
// serve both parsing and running. Names must be unique, as the driver finds the chosen row by
// name.
std::vector<VerbRow> AllVerbs() {
    return {
        {"view", "Draws models, templates, screens and scenes to pictures", MakeViewVerb()},
        {"check-content", "Loads all data and applies the rules that the game relies on", MakeCheckContentVerb()},
        {"campaign", "Lets a bot play through the levels", MakeCampaignVerb()},
        {"monkey", "Steers and taps at random, with restarts", MakeMonkeyVerb()},
        {"state", "Boots, restores and reports a saved game, and saves nothing", MakeStateVerb()},
        {"bench", "Times a staged battle", MakeBenchVerb()},
    };
}

}  // namespace fb
