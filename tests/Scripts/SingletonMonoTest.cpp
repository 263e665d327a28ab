/*
 * Checks the life of services that Instance() creates on demand or finds in the scene. The first
 * call settles which object is the service and later calls return the same one, until its
 * destruction or a quit makes Instance() yield null. That state is kept per service type and stays
 * until a reset, so SetUp resets SampleService before a test starts.
 */
#include "Singleton/SingletonMono.h"
#include "TestSupport.h"

namespace {
class SampleService : public SingletonMono<SampleService> {};
// Placed in the scene and never asked for before the quit.
class PlacedService : public SingletonMono<PlacedService> {};

// Asks for itself while it is being created, as a service that loads its state in Awake may.
class SelfAskingService : public SingletonMono<SelfAskingService> {
public:
    // What Instance() returned inside Awake; it stays null if Awake has not run or got nothing.
    SelfAskingService* seenInAwake = nullptr;

protected:
    void Awake() override { seenInAwake = Instance(); }
};
}  // namespace

class SingletonMonoTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        SampleService::ResetForTests();
    }
};

TEST_F(SingletonMonoTest, CreatesOneNamedInstanceAndReusesIt) {
    SampleService* a = SampleService::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gameObject()->name(), "SampleService (Singleton)");
    EXPECT_EQ(SampleService::Instance(), a);
}

TEST_F(SingletonMonoTest, AServiceThatAsksForItselfWhileBeingCreatedGetsItself) {
    // The fixture resets SampleService alone, so this type needs its own reset first.
    SelfAskingService::ResetForTests();
    SelfAskingService* s = SelfAskingService::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->seenInAwake, s);
    EXPECT_EQ(SelfAskingService::Instance(), s);
}

TEST_F(SingletonMonoTest, FindsTheOneAlreadyInTheScene) {
    auto* placed = engine::GameObject::Create("services")->AddComponent<SampleService>();
    EXPECT_EQ(SampleService::Instance(), placed);
}

TEST_F(SingletonMonoTest, AfterQuitOrDestructionYieldsNoneAndWarns) {
    SampleService* a = SampleService::Instance();
    engine::Destroy(a->gameObject());
    engine::World::FlushDestroyed();
    // Capturing starts after the destruction, so the warning can only come from the next call.
    engine::Log::Capture cap;
    EXPECT_EQ(SampleService::Instance(), nullptr);
    EXPECT_TRUE(cap.Contains("[Singleton] Instance 'SampleService' already destroyed. Returning null."));

    // Without this reset the null after the quit could still stem from the destruction above.
    SampleService::ResetForTests();
    SampleService::Instance();
    engine::World::BroadcastQuit();
    EXPECT_EQ(SampleService::Instance(), nullptr);
}

TEST_F(SingletonMonoTest, OneResetForgetsEveryServiceThatWasMadeDestroyedOrQuit) {
    SampleService::Instance();
    SelfAskingService::Instance();
    engine::World::Clear();
    EXPECT_EQ(SampleService::Instance(), nullptr);
    EXPECT_EQ(SelfAskingService::Instance(), nullptr);
    auto* placed = engine::GameObject::Create("services")->AddComponent<PlacedService>();
    engine::World::BroadcastQuit();
    EXPECT_EQ(PlacedService::Instance(), nullptr);

    SingletonResets::ResetAllForTests();
    EXPECT_NE(SampleService::Instance(), nullptr);
    EXPECT_NE(SelfAskingService::Instance(), nullptr);
    // The placed object outlives the quit, so after the reset it is found again and no second one
    // is made.
    EXPECT_EQ(PlacedService::Instance(), placed);
}
