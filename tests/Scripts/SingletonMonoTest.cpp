#include "Singleton/SingletonMono.h"
#include "TestSupport.h"

namespace {
class SampleService : public SingletonMono<SampleService> {};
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

TEST_F(SingletonMonoTest, FindsTheOneAlreadyInTheScene) {
    auto* placed = engine::GameObject::Create("services")->AddComponent<SampleService>();
    EXPECT_EQ(SampleService::Instance(), placed);
}

TEST_F(SingletonMonoTest, AfterQuitOrDestructionYieldsNoneAndWarns) {
    SampleService* a = SampleService::Instance();
    engine::Destroy(a->gameObject());
    engine::World::FlushDestroyed();
    engine::Log::Capture cap;
    EXPECT_EQ(SampleService::Instance(), nullptr);
    EXPECT_TRUE(cap.Contains("[Singleton] Instance 'SampleService' already destroyed. Returning null."));

    SampleService::ResetForTests();
    SampleService::Instance();
    engine::World::BroadcastQuit();
    EXPECT_EQ(SampleService::Instance(), nullptr);
}
