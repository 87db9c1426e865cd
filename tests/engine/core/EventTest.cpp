#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"

namespace {

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    // Needed only by RemoveSelf and AddAnother, which use it without a null check; the other tests
    // leave it null.
    engine::Event<>* event = nullptr;
    void OnA() { log->push_back(name + ".A"); }
    void OnB() { log->push_back(name + ".B"); }
    void RemoveSelf() {
        log->push_back(name + ".RemoveSelf");
        event->Remove(this, &Listener::RemoveSelf);
    }
    void AddAnother() {
        log->push_back(name + ".AddAnother");
        event->Add(this, &Listener::OnA);
    }
};

TEST(Event, RaisesInOrderAndEmptyDoesNothing) {
    engine::Event<> empty;
    empty.Raise();
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    engine::Event<> event;
    event.Add(&a, &Listener::OnA);
    event.Add(&b, &Listener::OnB);
    event.Add(&a, &Listener::OnB);
    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"a.A", "b.B", "a.B"}));
}

TEST(Event, RemoveTakesOutTheLastEqualEntryOnly) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    engine::Event<> event;
    event.Add(&a, &Listener::OnA);
    event.Add(&b, &Listener::OnA);
    event.Add(&a, &Listener::OnA);
    event.Add(&a, &Listener::OnB);
    // The entries are a.A, b.A, a.A, a.B. Without the third, the log reads a.A, b.A, a.B; without
    // the first it would read b.A, a.A, a.B.
    event.Remove(&a, &Listener::OnA);  // the third entry, not the first
    event.Remove(&b, &Listener::OnB);  // not present: nothing happens
    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"a.A", "b.A", "a.B"}));
    EXPECT_EQ(event.Count(), 3u);
}

TEST(Event, ChangesDuringARaiseApplyFromTheNextRaise) {
    std::vector<std::string> log;
    engine::Event<> event;
    Listener a{&log, "a", &event}, b{&log, "b", &event}, c{&log, "c", &event};
    event.Add(&a, &Listener::RemoveSelf);
    event.Add(&b, &Listener::AddAnother);
    event.Add(&c, &Listener::OnA);
    event.Raise();
    // Removing a does not make the raise skip b or c, and the entry b has just added is not called
    // yet.
    EXPECT_EQ(log, (std::vector<std::string>{"a.RemoveSelf", "b.AddAnother", "c.A"}));
    log.clear();
    event.Raise();
    // Now a is gone and b.A comes last. This raise adds a second b.A entry, which again has to
    // wait.
    EXPECT_EQ(log, (std::vector<std::string>{"b.AddAnother", "c.A", "b.A"}));
}

TEST(Event, PassesArguments) {
    engine::Event<int, float> event;
    int total = 0;
    // The address of total serves as the key for the lambda, so Remove below can find it without
    // naming a method.
    event.Add(&total, [&](int i, float f) { total += i + static_cast<int>(f); });
    event.Raise(2, 3.0f);
    event.Remove(&total);
    event.Raise(100, 0.0f);
    // The first raise adds 2 + 3 = 5; a handler still present in the second would make it 105.
    EXPECT_EQ(total, 5);
}

}  // namespace

namespace {

// Subscribes in OnEnable and, like a careless subscriber, never unsubscribes.
class Subscriber : public engine::Behaviour {
public:
    // Both are kept as references, so the event and the log must outlive the component.
    Subscriber(engine::Event<>& event, std::vector<std::string>& log) : event_(event), log_(log) {}
    void OnEnable() override { event_.Add(this, &Subscriber::Heard); }
    void Heard() { log_.push_back(gameObject().name()); }

private:
    engine::Event<>& event_;
    std::vector<std::string>& log_;
};

TEST(Event, ADestroyedSubscriberIsNeverCalledAndItsEntryIsDropped) {
    engine::Event<> event;  // outlives the runtime and its objects
    std::vector<std::string> log;
    engine::Runtime rt;
    auto& gone = rt.world().CreateObject("gone");
    gone.AddComponent<Subscriber>(event, log);
    rt.world().CreateObject("stays").AddComponent<Subscriber>(event, log);
    event.Raise();
    rt.world().Destroy(gone);
    // Destroy only marks the object; it goes at the end of a frame, so one must run before the
    // second raise.
    rt.Frame(0.0f);
    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"gone", "stays", "stays"}));
    EXPECT_EQ(event.Count(), 1u);
}

}  // namespace

namespace {

TEST(Subscription, TakesOutItsOwnEntryOnceAndOutlivesItsEvent) {
    std::vector<std::string> log;
    Listener a{&log, "a"};
    engine::Subscription second;
    {
        engine::Event<> event;
        event.Add(&a, &Listener::OnA);
        second = event.Subscribe(&a, &Listener::OnA);
        engine::Subscription third = event.Subscribe([&log] { log.push_back("lambda"); });
        event.Raise();
        EXPECT_EQ(log, (std::vector<std::string>{"a.A", "a.A", "lambda"}));
        second.Release();
        second.Release();  // a second release has nothing left to take
        EXPECT_EQ(event.Count(), 2u);
        event.Remove(&a, &Listener::OnA);  // the rule still holds for the plain entry
        EXPECT_EQ(event.Count(), 1u);
        second = event.Subscribe(&a, &Listener::OnB);
    }  // `third` released here, then the event goes before `second`
    EXPECT_TRUE(second.held());
    second.Release();  // nothing left to release into
}

TEST(Subscription, AStaleIdNeverTakesOutANewerEntry) {
    std::vector<std::string> log;
    Listener a{&log, "a"};
    engine::Event<> event;
    engine::Subscriptions group;
    const engine::SubscriptionId old = group.Add(event.Subscribe(&a, &Listener::OnA));
    group.Release(old);
    group.Add(event.Subscribe(&a, &Listener::OnA));
    group.Release(old);
    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"a.A"}));
    group.Clear();
    EXPECT_EQ(event.Count(), 0u);
}

// Listens through Behaviour::Subscribe while it is enabled, and never writes a remove.
class EnabledListener : public engine::Behaviour {
public:
    EnabledListener(engine::Event<>& event, std::vector<std::string>& log) : event_(event), log_(log) {}
    void OnEnable() override { Subscribe(event_, &EnabledListener::Heard); }
    void Heard() { log_.push_back(gameObject().name()); }

private:
    engine::Event<>& event_;
    std::vector<std::string>& log_;
};

// Every way a behaviour stops being enabled ends what it subscribed to, and enabling again
// subscribes once, not twice.
TEST(Subscription, ABehavioursSubscriptionsEndWhenItIsDisabledOrDestroyed) {
    engine::Event<> event;
    std::vector<std::string> log;
    engine::Runtime rt;
    auto& object = rt.world().CreateObject("o");
    auto& listener = object.AddComponent<EnabledListener>(event, log);
    event.Raise();
    listener.SetEnabled(false);
    event.Raise();
    listener.SetEnabled(true);
    object.SetActive(false);
    event.Raise();
    object.SetActive(true);
    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"o", "o"}));
    rt.world().Destroy(object);
    rt.Frame(0.0f);
    EXPECT_EQ(event.Count(), 0u);
}

}  // namespace
