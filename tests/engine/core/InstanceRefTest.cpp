#include "engine/core/InstanceRef.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/runtime/Runtime.h"

namespace {

class Service : public engine::Behaviour {
public:
    static engine::InstanceRef<Service> instance;
    void Awake() override { kept = instance.Claim(*this); }
    bool kept = false;
};
engine::InstanceRef<Service> Service::instance{"Service.instance"};

// A scene that holds the service below another object, as a scene file would.
void ServiceScene(engine::Runtime& runtime) { runtime.world().CreateObject("Holder").CreateChild("Service").AddComponent<Service>(); }

TEST(InstanceRef, TheFirstClaimantSurvivesSceneLoadsAndEveryLaterOneGoes) {
    engine::Runtime runtime;
    runtime.world().RegisterScene(0, "start", ServiceScene);
    runtime.world().LoadSceneNow(0);
    Service* first = Service::instance.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->kept);

    runtime.world().LoadScene(0);  // the scene again: its copy of the service is a duplicate
    runtime.Frame(0.0f);
    runtime.Frame(0.0f);
    EXPECT_EQ(Service::instance.Get(), first);
    EXPECT_EQ(runtime.world().FindObjectsOfType<Service>().size(), 1u);
    EXPECT_EQ(first->gameObject().parent(), nullptr);  // lifted out of the holder to survive

    runtime.world().Destroy(first->gameObject());
    runtime.Frame(0.0f);
    EXPECT_FALSE(Service::instance);
    auto& next = runtime.world().CreateObject("Next").AddComponent<Service>();
    EXPECT_TRUE(next.kept);
    EXPECT_EQ(Service::instance.Get(), &next);
}

}  // namespace
