/*
 * Plays a chain of game sessions with random input until the wanted number of frames is used up.
 * All sessions use the same save folder, so each one starts from what the last one left there. Act
 * makes one random move and then lets the game run on for a moment. The choices come from one
 * stream, seeded at the start of the run.
 */
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/ui/ui.h"
#include "game/entities/interaction/interactable.h"
#include "tools/playtest/game_session.h"
#include "tools/playtest/verb.h"

namespace fb {
namespace {

/// Steers and taps at random, and now and then quits the game or pulls its plug and starts it again.
class MonkeyVerb : public Verb {
    std::vector<VerbArgument> Arguments() override {
        return {{"--minutes", &_minutes, "How long to play, in game time", /*isRequired=*/true}};
    }

    bool Run(const PlaytestOptions& options, Data& report) override {
        const int errorsBefore = Log::ErrorCount();
        _random = RandomStream(options.seed);
        const auto framesWanted = static_cast<int64_t>(_minutes * 60 / Time::kStep);
        int64_t frames = 0;

        for (int restarts = 0; frames < framesWanted; ++restarts) {
            EngineOptions engineOptions = options.ForEngine();
            // Gives every session its own engine seed: 5, then 6, then 7.
            engineOptions.seed += restarts;
            GameSession game(std::move(engineOptions));
            // A session lasts 10 to 400 seconds of game time, cut to what remains. Time::Frame is
            // taken as this session's own count, boot included. The last move may overshoot the
            // limit.
            const int64_t lifeSpan = std::min<int64_t>(framesWanted - frames, _random.Range(10.f, 400.f) / Time::kStep);
            while (Time::Frame() < lifeSpan && !Application::IsQuitRequested()) Act(game);
            // A requested quit is always carried out. Otherwise three sessions in ten end without
            // Quit, when `game` goes out of scope.
            if (Application::IsQuitRequested() || _random.Value() < 0.7f) game.Quit();

            frames += Time::Frame();
            // Written after every session, so that an exception in a later one leaves these
            // figures in the report.
            report["frames"] = frames;
            report["restarts"] = restarts;
        }
        return Log::ErrorCount() == errorsBefore;
    }

    // The odds are 45% a visit, 20% a new direction, 27% a control, 6% a tap anywhere, 1% pause
    // and resume, and 1% the back key.
    void Act(GameSession& game) {
        const float roll = _random.Value();
        if (roll < 0.45f) {
            Visit(game);
        } else if (roll < 0.65f) {
            const Vec2 direction = _random.InsideUnitCircle();
            game.Steer({direction.x, 0, direction.y});
        } else if (roll < 0.92f) {
            const std::vector<PointerTarget*> controls = Ui::ReachableTargets();
            if (!controls.empty()) game.Tap(Pick(controls));
        } else if (roll < 0.98f) {
            // Input::Tap does not let go of the stick as GameSession::Tap does.
            game.Halt();
            Input::Tap(Input::ScreenSize() * Vec2{_random.Value(), _random.Value()});
        } else if (roll < 0.99f) {
            game.GetEngine().SetPaused(true);
            game.GetEngine().SetPaused(false);
        } else {
            Input::PressKey(Key::Back);
            Input::ReleaseKey(Key::Back);
        }
        // At least one frame runs after every move, so time passes even when the move did nothing.
        game.Run(_random.Range(Time::kStep, 1.5f));
    }

    /// Aimless walking would hardly ever stop on a pad, so it also heads for random areas of any kind.
    void Visit(GameSession& game) {
        const MVCContext* level = game.Level();
        const auto areas =
            level ? level->RootObject()->GetAllInChildren<IInteractable>() : std::vector<IInteractable*>();
        std::vector<Vec3> places;
        // Skips areas at a height of 1.5 or more. Each dog tag has a 2% chance to stay in the
        // draw, so 500 of them add about 10 places and do not crowd out the rest.
        for (IInteractable* area : areas)
            if (const auto& component = dynamic_cast<Component&>(*area); component.Object()->Position().y < 1.5f)
                if (area->GetInteractableType() != InteractableType::DOG_TAG || _random.Value() < 0.02f)
                    places.push_back(component.Object()->Position());
        if (!places.empty()) game.WalkTo(Pick(places), _random.Range(1.f, 8.f), 0.5f);
    }

    template <class T>
    T Pick(const std::vector<T>& choices) {
        // The list must not be empty; both callers check that first.
        return choices[_random.Range(0, static_cast<int>(choices.size()))];
    }

    double _minutes = 0;
    // Run replaces this stream before the first draw.
    RandomStream _random{0};
};

}  // namespace

std::shared_ptr<Verb> MakeMonkeyVerb() { return std::make_shared<MonkeyVerb>(); }

}  // namespace fb
