/*
 * Checks the life of objects and components: creation, callback order, activation, destruction,
 * handles, templates and transforms. Recorder writes its callbacks into a shared event list that
 * the fixture owns, and tests compare that list with the expected order. Destroy works in two
 * stages, which many checks rely on: handles turn null at once, while the memory stays readable
 * until the end of the frame or a call to FlushDestroyed.
 */
#include <string>
#include <vector>

#include "TestSupport.h"

using namespace engine;

namespace {
// Points at the running fixture's list between SetUp and TearDown. While it is null, Note drops
// its text.
std::vector<std::string>* g_events = nullptr;
void Note(const std::string& s) {
    if (g_events) g_events->push_back(s);
}

class Recorder : public Behaviour {
public:
    // Prefix of each logged event. It is read when the callback runs, so events logged before a
    // test changes it carry the old value.
    std::string tag = "r";
    int updates = 0;
    void Awake() override { Note(tag + ":Awake"); }
    void OnEnable() override { Note(tag + ":OnEnable"); }
    void Start() override { Note(tag + ":Start"); }
    void Update() override {
        ++updates;
        Note(tag + ":Update");
    }
    void OnDisable() override { Note(tag + ":OnDisable"); }
    void OnDestroy() override { Note(tag + ":OnDestroy"); }
};

// Instantiates the template from inside an Update and takes its readings before that Update
// returns, so they show what the caller can rely on straight after Instantiate.
class Spawner : public Behaviour {
public:
    Ref<Recorder> spawned;
    bool awakeBeforeReturn = false, enabledBeforeReturn = false;
    void Update() override {
        // The handle doubles as a "done" flag: it is null until the first spawn, so later updates
        // do nothing while the child lives.
        if (spawned) return;
        GameObject* g = Templates::Instantiate("Test/Recorder");
        auto* r = g->GetComponent<Recorder>();
        awakeBeforeReturn =
            g_events && std::find(g_events->begin(), g_events->end(), "child:Awake") != g_events->end();
        enabledBeforeReturn = r->isActiveAndEnabled();
        spawned = r;
    }
};

// Destroys its own object in Update and keeps using itself afterwards.
class SelfDestroyer : public Behaviour {
public:
    // Results go out through pointers to the test's locals, because this component is gone by the
    // time the test looks.
    bool* refNullAfterDestroy = nullptr;
    int* workAfter = nullptr;
    void Update() override {
        // Taken before Destroy, so it shows an existing handle turning null and not just a refusal
        // to make a new one.
        Ref<GameObject> selfRef(gameObject());
        Destroy(gameObject());
        *refNullAfterDestroy = !selfRef;
        *workAfter = static_cast<int>(gameObject()->name().size());  // memory still valid
    }
};
}  // namespace

class WorldTest : public WorldFixture {
protected:
    std::vector<std::string> events;
    void SetUp() override {
        WorldFixture::SetUp();
        g_events = &events;
        Templates::Register("Test/Recorder", [](GameObject* parent) {
            GameObject* g = GameObject::Create("child", parent);
            // The spawner test depends on this order: its list expects child:Awake, which would
            // read r:Awake if the callback ran inside AddComponent.
            g->AddComponent<Recorder>()->tag = "child";  // set before Awake runs
            return g;
        });
    }
    void TearDown() override {
        // The template registry is static and outlasts the fixture, so the entry has to be taken
        // out by hand.
        Templates::Unregister("Test/Recorder");
        // Runs while g_events still points at a live list, so callbacks fired during teardown have
        // somewhere to write.
        WorldFixture::TearDown();
        g_events = nullptr;
    }
};

TEST_F(WorldTest, HandleIsNullTheMomentDestroyIsCalledAndCodeFinishesSafely) {
    GameObject* g = GameObject::Create("doomed");
    auto* s = g->AddComponent<SelfDestroyer>();
    bool refNull = false;
    int work = 0;
    s->refNullAfterDestroy = &refNull;
    s->workAfter = &work;
    Ref<SelfDestroyer> ref(s);
    Frames(1);
    EXPECT_TRUE(refNull);
    EXPECT_EQ(work, 6);  // the rest of its Update ran on valid memory
    EXPECT_FALSE(ref);
}

TEST_F(WorldTest, DestroyNullsHandlesAtOnceAndFreesAtEndOfFrame) {
    GameObject* g = GameObject::Create("a");
    auto* r = g->AddComponent<Recorder>();
    Ref<GameObject> gr(g);
    Ref<Recorder> rr(r);
    // Read after both objects exist and before Destroy. The count must hold until the flush and
    // then fall by 2, for the one object and its one component.
    std::size_t before = Handles::LiveCount();
    Destroy(g);
    EXPECT_FALSE(gr);
    EXPECT_FALSE(rr);
    EXPECT_EQ(g->name(), "a");  // still readable this frame
    EXPECT_EQ(Handles::LiveCount(), before);
    World::FlushDestroyed();
    EXPECT_EQ(Handles::LiveCount(), before - 2);
    EXPECT_NE(std::find(events.begin(), events.end(), "r:OnDestroy"), events.end());
}

TEST_F(WorldTest, DestroyingAParentNullsTheChildrensHandles) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    GameObject* grandchild = GameObject::Create("grandchild", child);
    Ref<GameObject> c(child), gc(grandchild);
    Ref<Recorder> rec(grandchild->AddComponent<Recorder>());
    // Destroys just the top of a three-level tree. Handles two levels down, to an object and to a
    // component, must turn null as well.
    Destroy(parent);
    EXPECT_FALSE(c);
    EXPECT_FALSE(gc);
    EXPECT_FALSE(rec);
    Frames(1);
    EXPECT_TRUE(World::Roots().empty());
}

TEST_F(WorldTest, ObjectCreatedInUpdateIsAwakeAndEnabledBeforeTheCallReturnsAndUpdatesNextFrame) {
    GameObject* g = GameObject::Create("spawner");
    auto* sp = g->AddComponent<Spawner>();
    Frames(1);
    ASSERT_TRUE(sp->spawned);
    EXPECT_TRUE(sp->awakeBeforeReturn);
    EXPECT_TRUE(sp->enabledBeforeReturn);
    // An object made during the update pass is not updated in that same pass. Its Start also waits
    // for the next frame, directly before its first Update.
    EXPECT_EQ(sp->spawned->updates, 0);
    Frames(1);
    EXPECT_EQ(sp->spawned->updates, 1);
    std::vector<std::string> expected = {"child:Awake", "child:OnEnable", "child:Start", "child:Update"};
    EXPECT_EQ(events, expected);
}

// GetComponent remembers its answers: a component added or destroyed later must still be seen.
TEST_F(WorldTest, GetComponentFollowsComponentsAddedAndDestroyed) {
    // Derives from Recorder, so one component answers to several types and lookups by base class
    // can be told apart from lookups by exact class.
    class Special : public Recorder {};
    GameObject* g = GameObject::Create("g");
    EXPECT_EQ(g->GetComponent<Recorder>(), nullptr);
    auto* first = g->AddComponent<Recorder>();
    EXPECT_EQ(g->GetComponent<Recorder>(), first);
    // Asked before a Special exists, so a remembered null has to be dropped when one is added on
    // the next line.
    EXPECT_EQ(g->GetComponent<Special>(), nullptr);
    auto* special = g->AddComponent<Special>();
    EXPECT_EQ(g->GetComponent<Special>(), special);
    EXPECT_EQ(g->GetComponent<Behaviour>(), first);  // the first that matches
    Destroy(first);
    // The Special takes over because it is a Recorder too. A remembered pointer to the destroyed
    // component would fail here.
    EXPECT_EQ(g->GetComponent<Recorder>(), special);  // at once, before the frame ends
    Frames(1);
    EXPECT_EQ(g->GetComponent<Behaviour>(), special);
    Destroy(g);
    EXPECT_EQ(g->GetComponent<Special>(), nullptr);
}

TEST_F(WorldTest, DeactivatingCascadesDisableAndReactivatingEnables) {
    GameObject* root = GameObject::Create("root");
    GameObject* leaf = GameObject::Create("leaf", root);
    auto* r = leaf->AddComponent<Recorder>();
    r->tag = "leaf";
    // Drops what adding the component logged, leaving just the effect of the two SetActive calls.
    events.clear();
    root->SetActive(false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    // activeSelf is the object's own flag and ignores its parents. activeInHierarchy takes them
    // into account.
    EXPECT_TRUE(leaf->activeSelf());
    EXPECT_FALSE(r->isActiveAndEnabled());
    root->SetActive(true);
    // There is no second Awake: reactivating repeats OnEnable alone.
    std::vector<std::string> expected = {"leaf:OnDisable", "leaf:OnEnable"};
    EXPECT_EQ(events, expected);
}

TEST_F(WorldTest, AwakeWaitsUntilTheObjectIsFirstActive) {
    GameObject* g = GameObject::Create("sleeping");
    g->SetActive(false);
    auto* r = g->AddComponent<Recorder>();
    EXPECT_TRUE(events.empty());
    g->SetActive(true);
    // Start is absent because it belongs to the first frame's update, and no frame has run.
    EXPECT_EQ(events, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    EXPECT_TRUE(r->isActiveAndEnabled());
}

TEST_F(WorldTest, UpdatesRunInCreationOrder) {
    for (int i = 0; i < 3; ++i) GameObject::Create("o")->AddComponent<Recorder>()->tag = std::to_string(i);
    events.clear();
    Frames(1);
    // Start and Update come in pairs per component, so a later component's Start runs after an
    // earlier one's Update.
    EXPECT_EQ(events, (std::vector<std::string>{"0:Start", "0:Update", "1:Start", "1:Update", "2:Start",
                                                "2:Update"}));
}

TEST_F(WorldTest, WorldPositionFollowsParentRotationAndScale) {
    GameObject* parent = GameObject::Create("p");
    parent->transform().SetLocalPosition({10, 0, 1});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    parent->transform().SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("c", parent);
    child->transform().SetLocalPosition({1, 0, -0.5f});
    // Scale, then rotation, then translation: (1, 0, -0.5) scales to (2, 0, -0.5), turns by 90
    // degrees to (0, 2, -0.5) and moves by (10, 0, 1) to (10, 2, 0.5).
    Vec3 w = child->transform().position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    EXPECT_NEAR(w.z, 0.5f, 1e-4);
    // Re-parenting keeps the world placement.
    child->transform().SetParent(static_cast<Transform*>(nullptr));
    // Without a parent, local and world values are the same, so the child has to take over the
    // parent's 90 degrees itself.
    EXPECT_NEAR(child->transform().localPosition().y, 2, 1e-4);
    EXPECT_NEAR(child->transform().localEulerAngles().z, 90, 1e-3);
    // Local up (0, 1) turned by 90 degrees counterclockwise points to (-1, 0).
    Vec3 up = child->transform().up();
    EXPECT_NEAR(up.x, -1, 1e-5);
    EXPECT_NEAR(up.y, 0, 1e-5);
}

TEST_F(WorldTest, FailingUpdateIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void Update() override {
            Ref<GameObject> dead;
            dead->SetActive(false);  // a dead handle used without a check
        }
    };
    // Created first, and so updated first. The Recorder below can count an update only if the
    // frame survives this failure.
    GameObject::Create("bad")->AddComponent<Thrower>();
    auto* after = GameObject::Create("good")->AddComponent<Recorder>();
    Log::Capture cap;
    Frames(1);
    EXPECT_EQ(after->updates, 1);
    EXPECT_TRUE(cap.Contains("ERROR! Update of bad failed: object was destroyed or never set"));
}

TEST_F(WorldTest, RegisteringATemplateAgainKeepsPointersToItValid) {
    // Holders may keep this pointer, so registering the name again must replace the builder in
    // place and not make a new entry.
    const Template* t = Templates::Find("Test/Recorder");
    ASSERT_NE(t, nullptr);
    Templates::Register("Test/Recorder",
                        [](GameObject* parent) { return GameObject::Create("second", parent); });
    EXPECT_EQ(Templates::Find("Test/Recorder"), t);
    // Goes through the old pointer and still reaches the new builder.
    EXPECT_EQ(Templates::Instantiate(t)->name(), "second");
}
