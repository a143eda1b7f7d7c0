/*
 * Tries the bindings and screens of a running game without playing up to the point where each is
 * used. One test builds a sample payload from the types that a signal declares and injects it into
 * the commands bound to that signal, one opens the screens found among the assets and counts their
 * mediators, and one switches levels to see who still answers a static callback. The last two add
 * listeners that write to local variables, so they remove them before returning.
 */
#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "framework/commands/command.h"
#include "framework/commands/mvc_command_binder.h"
#include "framework/screens/screen_model.h"
#include "framework/screens/screen_signals.h"
#include "framework/views/mediator.h"
#include "framework/views/view.h"
#include "game/core/records/hq_building_vos.h"
#include "game/core/records/unit_vo.h"
#include "game/core/signals/ad_signals.h"
#include "game/core/signals/gameplay_signals.h"
#include "game/core/signals/indicate_location_args.h"
#include "game/core/signals/model_signals.h"
#include "game/core/signals/mount_signals.h"
#include "game/core/signals/screen_keys.h"
#include "game/entities/mounts/base_mount.h"
#include "services/sdk/studio_sdk.h"
#include "tests/support/game_test.h"

// A wrong row in a context's table compiles, and fails only when its signal is first dispatched or its screen opened.

namespace fb {
namespace {

// Gives one empty value for each type, such as false, 0 or a null pointer. The samples serve for
// their type alone, so no command may be run with them.
template <class... Types>
AnyValues DefaultValues() {
    return {AnyValue(Types{})...};
}

/// A value of each type that the signal declares.
AnyValues PayloadOf(const SignalBase& signal) {
    // A type that a signal newly declares has to be added here, and it must be default
    // constructible.
    const AnyValues samples =
        DefaultValues<bool, int, float, std::string, Vec3, GameStatus, Handle<BaseMount>, Handle<SceneObject>,
                      Handle<SpawnerHqBuildingMono>, IndicateLocationArgs, GameplaySignals::CombatStatisticsArgs,
                      std::shared_ptr<BuildingVo>, std::shared_ptr<HqBuildingVo>, std::shared_ptr<SpawnerBuildingVo>,
                      std::shared_ptr<UnitVo>>();
    AnyValues payload;
    for (const TypeKey type : signal.PayloadTypes()) {
        const auto sample = std::ranges::find(samples, type, &AnyValue::Type);
        // A type without a sample is reported and left out, and the search goes on, so one run
        // names all that are missing from this signal.
        if (sample == samples.end())
            ADD_FAILURE() << "Add " << type->fullName << " to the samples";
        else
            payload.push_back(*sample);
    }
    return payload;
}

using Wiring = GameTest;

TEST_F(Wiring, EveryBoundCommandCanBeMadeFromItsSignalsPayload) {
    for (MVCContext* context : {ViewOperationHandler::FirstMVCContext(), game->Level()}) {
        // The cast is to a reference, so a binder of another class throws instead of giving null.
        const auto bindings = dynamic_cast<const MVCCommandBinder&>(*context->commandBinder).Bindings();
        // Without this, a context with no bindings would pass, as the loop would have nothing to
        // check.
        EXPECT_FALSE(bindings.empty());
        for (const CommandBinding* binding : bindings) {
            const SignalBase& signal = *binding->key.AsSignal();
            const AnyValues payload = PayloadOf(signal);
            const std::set<TypeKey> distinctTypes(signal.PayloadTypes().begin(), signal.PayloadTypes().end());
            for (const InjectableClass* type : binding->commands) {
                SCOPED_TRACE(type->type->fullName);
                // Injection picks a value by its type. A signal of (int, int) has a payload of 2
                // but only 1 distinct type, so a command could not tell the two apart.
                EXPECT_EQ(distinctTypes.size(), payload.size()) << "A payload is told apart by its type";
                const auto command = type->Create<IMVCCommand>();
                EXPECT_FALSE(command->IsGenericCommand()) << "A signal gives no arguments";
                // Only the injection is tried: the command is never executed, so the empty samples
                // do no harm.
                EXPECT_NO_THROW(context->injectionBinder->injector.Inject(*command, payload));
            }
        }
    }
}

TEST_F(Wiring, EveryScreenOpensAndGetsItsMediator) {
    // Counted at once: a screen that has nothing to show is gone by the end of the frame.
    std::map<std::string, size_t, std::less<>> mediators;
    ScreenSignals& signals = game->Get<ScreenSignals>();
    // Finds the opened panel by its request, since other panels may be open at the same moment.
    signals.AfterRetrievedPanel.AddListener(&owner, [&](const std::shared_ptr<IPanelVO>& request, Handle<SceneObject>) {
        for (const Handle<IPanel>& panel : game->Get<IScreenModel>().CurrentPanels())
            if (panel->vo == request)
                mediators[request->Key] = panel->PanelObject()->GetAll<ComponentMediator>().size();
    });

    // The location indicator is the one screen here that is opened with arguments; the others get
    // an empty value.
    const IndicateLocationArgs arrow{.userPlayerIfFromIsNull = true, .to = game->Building("Tent1")->gameObjectRef};
    for (const std::string& path : Assets::List("Screens")) {
        // Drops the part up to the first slash. A path without one stays whole, because npos + 1
        // is 0.
        const std::string key = path.substr(path.find('/') + 1);
        ScreenSignalsExt::Open(signals, key, key == ScreenKeys::kLocationIndicator ? AnyValue(arrow) : AnyValue());
        game->Run(0.1f);
        // Looking up a screen that never opened adds it with a count of 0, so it fails here and
        // does not throw.
        EXPECT_EQ(mediators[key], 1u) << key;
    }
    // Holds the screens against the declared layers, so one without a counterpart on the other
    // side shows up.
    EXPECT_EQ(mediators.size(), ScreenLayers::All().size());
    // The listener refers to the local map, so it must go before the map does.
    signals.AfterRetrievedPanel.RemoveAllOf(&owner);
}

TEST_F(Wiring, OnlyTheLiveLevelAnswersTheConsentScreen) {
    std::vector<std::string> answers;
    AdSignals& ads = game->Get<AdSignals>();
    ads.SetBanner.AddListener(&owner, [&](bool isShown) { answers.push_back(isShown ? "show" : "hide"); });
    ads.UpdateBannerVisibility.AddListener(&owner, [&] { answers.push_back("update"); });

    // The second level is the real trial: if the first still listened, the answers would be four
    // and not two.
    for (int level : {1, 2}) {
        SwitchToLevel(level);
        // Drops whatever the switch itself has sent, so only the answers to the consent screen are
        // compared.
        answers.clear();
        Norvik::AdManager::OnConsentScreenVisibilityChanged(true);
        Norvik::AdManager::OnConsentScreenVisibilityChanged(false);
        EXPECT_THAT(answers, testing::ElementsAre("hide", "update")) << level;
    }
    ads.SetBanner.RemoveAllOf(&owner);
    ads.UpdateBannerVisibility.RemoveAllOf(&owner);
}

}  // namespace
}  // namespace fb
