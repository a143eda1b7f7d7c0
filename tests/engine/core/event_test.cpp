/*
 * Checks that an event copes with listeners that are added, removed or destroyed while it is
 * calling them. Changes through Add and Remove wait for the next call, while the end of an owner
 * silences its listeners at once.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

namespace fb {
namespace {

struct Ear : Owner {
    void Hear(char letter) { heard += letter; }
    void HearOnce() {
        heard += '!';
        event->Remove(this, &Ear::HearOnce);
        event->Remove(this, &Ear::Hear);
        event->Add(this, [this] { heard += '+'; });
    }

    Event<char>* event = nullptr;
    std::string heard;
};

TEST(Events, ChangesDuringACallTakeEffectFromTheNext) {
    Event<char> event;
    Ear ear;
    ear.event = &event;
    event.Add(&ear, &Ear::HearOnce);
    event.Add(&ear, &Ear::Hear);
    event.Add(&ear, &Ear::Hear);
    event('a');
    event('b');
    // 'a' gives "!aa", as both Hear entries still get that call; 'b' gives "b+", as one Remove
    // takes away just one of them.
    EXPECT_EQ(ear.heard, "!aab+");
}

TEST(Events, AListenerGoesWithItsOwnerOrConnectionEvenMidCall) {
    auto event = std::make_unique<Event<>>();
    auto victim = std::make_unique<Owner>();
    Owner survivor;
    int calls = 0;
    event->Add(&survivor, [&] { victim.reset(); });
    event->Add(victim.get(), [&] { ++calls; });
    {
        const Connection brief = event->Connect(&survivor, [&] { ++calls; });
    }
    const Connection outlivesTheEvent = event->Connect(&survivor, [&] { event.reset(); });
    (*event)();
    // The first listener destroys `victim` before its turn comes, and `brief` ended with its
    // scope.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(event);
}

}  // namespace
}  // namespace fb
