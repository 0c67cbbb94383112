/*
 * Checks who hears an event, in which order and for how long, including handlers that change the
 * event while it is being raised. Listener records the values it hears and counts calls, so each
 * test can compare the whole sequence. The observable value and collections are tested through the
 * same kind of subscription.
 */
#include "engine/EngineTest.h"
#include "engine/core/ObservableList.h"
#include "engine/core/ObservableMap.h"

namespace
{

struct Listener : Object
{
    void Hear(int value) { heard.push_back(value); }
    void Count() { ++count; }

    std::vector<int> heard;
    int count = 0;
};

struct EventTest : EngineTest
{
    Listener listener;
};

TEST_F(EventTest, ASubscriptionEndsWithItsOwnerOrWhenCancelled)
{
    Event<int> event;
    Scope scope;
    event.Subscribe(&listener, &Listener::Hear);
    event.Subscribe(scope, [&] { listener.Count(); });
    // A handler may leave out the event's argument, as Count does.
    Subscription single = event.Subscribe(Ref(listener), &Listener::Count);
    event(1);
    scope.Clear();
    single.Cancel();
    event(2);
    event.Unsubscribe(listener);
    event(3);
    EXPECT_EQ(listener.heard, (std::vector{1, 2}));
    // Both Count subscriptions hear the first event; they are ended before the second.
    EXPECT_EQ(listener.count, 2);
    EXPECT_FALSE(event.HasSubscribers());
}

TEST_F(EventTest, AHandlerMayChangeRaiseAndDestroyTheEvent)
{
    auto event = std::make_unique<Event<int>>();
    auto victim = std::make_unique<Listener>();
    event->Subscribe(listener, [&](int depth) {
        // Ends the inner raise here, which would otherwise nest without end.
        if (depth > 0)
            return;
        // The victim goes before its turn and must not be called.
        victim.reset();
        event->Subscribe(&listener, &Listener::Hear);
        (*event)(1);
        // The event is gone while its outer raise is still under way, and Count must still get its
        // turn. It has then run twice, once per raise, while Hear, added midway, hears only the
        // inner 1.
        event.reset();
        throw InvalidOperation("broken");
    });
    event->Subscribe(victim.get(), &Listener::Hear);
    event->Subscribe(&listener, &Listener::Count);
    (*event)(0);
    // The handler's exception is caught and counted, and Quit compares the count with this number.
    expectedUncaught = 1;
    EXPECT_EQ(listener.heard, std::vector{1});
    EXPECT_EQ(listener.count, 2);
}

TEST_F(EventTest, AnObservableGivesItsValueAtOnceAndThenOnlyChanges)
{
    Observable<int> value = 5;
    value.Subscribe(&listener, &Listener::Hear);
    value.Set(5);
    value.Set(6);
    EXPECT_EQ(listener.heard, (std::vector{5, 6}));
}

TEST_F(EventTest, NobodyIsLeftWithAValueThatAnEarlierHandlerReplaced)
{
    Observable<int> value;
    // 99 is replaced by 10 before the second handler's turn, so that one hears 10, and only once.
    // Setting 10 again changes nothing, which ends the recursion.
    value.OnChanged.Subscribe(listener, [&](int newValue) { value.Set(std::min(newValue, 10)); });
    value.OnChanged.Subscribe(&listener, &Listener::Hear);
    value.Set(99);
    EXPECT_EQ(listener.heard, std::vector{10});
}

TEST_F(EventTest, CollectionsAnnounceChangesAfterMakingThem)
{
    ObservableMap<std::string, int> map;
    // Reads from the map itself, which shows that the value is stored before the announcement. The
    // first Set adds and is not heard; the other two replace, even the one with an equal value.
    map.OnReplaced.Subscribe(listener, [&](const std::string& key, int) { listener.Hear(map.At(key)); });
    for (const int value : {1, 2, 2})
        map.Set("milk", value);

    ObservableList<int> list;
    list.OnRemoved.Subscribe(listener, [&] { listener.Hear(list.Count()); });
    list.Add(7);
    // Nothing is removed, so nothing is announced; the single 0 heard comes from the removal of 7.
    EXPECT_FALSE(list.Remove(8));
    EXPECT_TRUE(list.Remove(7));
    EXPECT_EQ(listener.heard, (std::vector{2, 2, 0}));
    EXPECT_THROW(list[0], std::out_of_range);
}

}
