/*
 * Checks the order and timing of component callbacks, deferred destruction, fixed stepping and the
 * transform hierarchy. Probe components append each callback to one log shared by the fixture,
 * tests drive time by calling Frame with a chosen length, and the log is then compared with the
 * expected sequence. The transform tests at the end use no probes and build a runtime of their
 * own.
 */
#include <gtest/gtest.h>

#include "engine/core/registry.h"
#include "engine/core/runtime.h"

namespace {

using Log = std::vector<std::string>;

/// Records every callback it gets, tagged with its own name.
class Probe : public eng::Component {
public:
    // Stays null until AddProbe sets it, and callbacks before that leave no trace.
    Log* log = nullptr;
    std::string tag;
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void FixedUpdate() override { Add("FixedUpdate"); }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

private:
    void Add(const char* what) {
        if (log) log->push_back(tag.empty() ? what : tag + ":" + what);
    }
};

struct LifecycleTest : ::testing::Test {
    Log log;  // before the runtime: its teardown still logs OnDisable and OnDestroy
    eng::Runtime runtime;
    eng::Scene* scene = runtime.scenes.CreateScene("T");
    // On an active object AddComponent runs Awake and OnEnable before it returns, while the probe
    // has no log yet. Tests that need those two entries must add the probe to an inactive object.
    Probe* AddProbe(eng::GameObject* o, std::string tag = "") {
        auto* p = o->AddComponent<Probe>();
        p->log = &log;
        p->tag = std::move(tag);
        return p;
    }
    // Log only the given callbacks, so per-frame noise stays out of the comparison.
    Log Only(std::initializer_list<const char*> keep) const {
        Log out;
        for (auto& line : log)
            for (const char* k : keep) {
                // Cuts off the tag, so "A:OnDestroy" matches "OnDestroy"; the line that is kept
                // still carries its tag.
                std::string name = line.substr(line.find(':') == std::string::npos ? 0 : line.find(':') + 1);
                if (name == k) out.push_back(line);
            }
        return out;
    }
};

TEST_F(LifecycleTest, OrderOfAFirstFrame) {
    eng::GameObject* o = scene->CreateObject("A");
    // Added after creation: the log starts empty so Awake/OnEnable are not recorded by
    // AddComponent itself. Use an object that starts inactive to see the whole order.
    o->SetActive(false);
    AddProbe(o);
    o->SetActive(true);
    // 0.02 s is exactly one fixed step, so FixedUpdate appears once, ahead of Update.
    runtime.Frame(0.02);
    EXPECT_EQ(log, (Log{"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
    eng::GameObject* o = scene->CreateObject("A");
    o->SetActive(false);
    AddProbe(o);
    runtime.Frame(1.0 / 60);
    EXPECT_TRUE(log.empty());
    // Awake comes only with the first activation, while OnEnable and OnDisable follow every
    // switch.
    o->SetActive(true);
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(log, (Log{"Awake", "OnEnable", "OnDisable", "OnEnable"}));
}

TEST_F(LifecycleTest, ChildOfInactiveParentWaitsForTheParent) {
    eng::GameObject* parent = scene->CreateObject("P");
    parent->SetActive(false);
    eng::GameObject* child = scene->CreateObject("C", &parent->transform());
    AddProbe(parent, "P");
    AddProbe(child, "C");
    // The child's own flag stays on; only the effective state depends on its parent.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    EXPECT_EQ(log, (Log{"P:Awake", "P:OnEnable", "C:Awake", "C:OnEnable"}));
    log.clear();
    parent->SetActive(false);
    EXPECT_EQ(log, (Log{"P:OnDisable", "C:OnDisable"}));
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdateEvenAfterReenabling) {
    eng::GameObject* o = scene->CreateObject("A");
    Probe* p = AddProbe(o);
    runtime.Frame(1.0 / 60);
    // Start has already run in the first frame, so switching the component off and on must not
    // bring it back.
    p->SetEnabled(false);
    p->SetEnabled(true);
    runtime.Frame(1.0 / 60);
    EXPECT_EQ(Only({"Start"}).size(), 1u);
    // The first OnEnable is missing because it ran inside AddComponent, before the log was
    // attached.
    EXPECT_EQ(Only({"OnEnable", "OnDisable"}), (Log{"OnDisable", "OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdatesButItsObjectStaysActive) {
    eng::GameObject* o = scene->CreateObject("A");
    Probe* p = AddProbe(o);
    // Disabled before its first frame, the probe does not get Start either.
    p->SetEnabled(false);
    runtime.Frame(1.0 / 60);
    EXPECT_TRUE(Only({"Update", "Start"}).empty());
    EXPECT_TRUE(o->activeInHierarchy());
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    eng::GameObject* o = scene->CreateObject("A");
    eng::GameObject* child = scene->CreateObject("C", &o->transform());
    AddProbe(o, "A");
    AddProbe(child, "C");
    runtime.Frame(1.0 / 60);
    log.clear();
    auto handle = o->handle();
    // Destroy only marks the object. The handle stays valid until the end of the next frame, and
    // then tests false instead of dangling.
    eng::Destroy(o);
    EXPECT_TRUE(handle);  // still there until the frame ends
    EXPECT_TRUE(o->isDestroyed());
    runtime.Frame(1.0 / 60);
    EXPECT_FALSE(handle);
    // The child goes with its parent. The whole tree is disabled first and destroyed afterwards,
    // parent before child in both passes.
    EXPECT_EQ(Only({"OnDisable", "OnDestroy"}), (Log{"A:OnDisable", "C:OnDisable", "A:OnDestroy", "C:OnDestroy"}));
    EXPECT_EQ(scene->objectCount(), 0u);
    EXPECT_TRUE(scene->roots().empty());
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    struct Thrower : eng::Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    scene->CreateObject("T")->AddComponent<Thrower>();
    AddProbe(scene->CreateObject("B"));
    // The exception must not escape from Frame, and the probe on the other object still has to get
    // its Update.
    runtime.Frame(1.0 / 60);
    EXPECT_EQ(Only({"Update"}).size(), 1u);
}

TEST_F(LifecycleTest, FixedStepsFollowGameTime) {
    Probe* p = AddProbe(scene->CreateObject("A"));
    (void)p;
    for (int i = 0; i < 60; ++i) runtime.Frame(1.0 / 60);  // one second
    // One second at 0.02 s a step gives 50 steps, although only 60 frames of a different length
    // were run.
    EXPECT_EQ(Only({"FixedUpdate"}).size(), 50u);
    log.clear();
    eng::Time::SetTimeScale(0.5f);
    // At half speed the second real second adds 0.5 s of game time: 25 more steps, a scaled clock
    // at 1.5 and an unscaled one at 2.
    for (int i = 0; i < 60; ++i) runtime.Frame(1.0 / 60);
    EXPECT_EQ(Only({"FixedUpdate"}).size(), 25u);
    EXPECT_NEAR(eng::Time::time(), 1.5f, 1e-4f);
    EXPECT_NEAR(eng::Time::unscaledTime(), 2.0f, 1e-4f);
}

}  // namespace

namespace {

TEST(Transform, WorldAndLocalConversions) {
    eng::Runtime runtime;
    eng::Scene* scene = runtime.scenes.CreateScene("T");
    eng::GameObject* stage = scene->CreateObject("Stage");
    stage->transform().SetLocalScale({0.01f, 0.01f, 1});
    stage->transform().SetLocalPosition({2, 1, 0});
    eng::GameObject* lamp = scene->CreateObject("Lamp", &stage->transform());
    lamp->transform().SetLocalPosition({150, 100, 0});
    // Parent position plus scaled local position: 2 + 150 * 0.01 = 3.5 and 1 + 100 * 0.01 = 2.
    EXPECT_NEAR(lamp->transform().position().x, 3.5f, 1e-5f);
    EXPECT_NEAR(lamp->transform().position().y, 2.0f, 1e-5f);
    EXPECT_NEAR(lamp->transform().lossyScale().x, 0.01f, 1e-6f);

    // Turns counter-clockwise in degrees: the lamp's offset (1.5, 1) becomes (-1, 1.5), which puts
    // it at (1, 2.5).
    stage->transform().SetLocalRotation(90);
    EXPECT_NEAR(lamp->transform().position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(lamp->transform().position().y, 2.5f, 1e-5f);
    EXPECT_NEAR(lamp->transform().rotation(), 90, 1e-4f);

    // Setting a world position solves for the local one: the offset (-2, -1) turned back by 90
    // degrees is (-1, 2), and dividing by 0.01 gives (-100, 200).
    lamp->transform().SetPosition({0, 0, 0});
    eng::Vec3 local = lamp->transform().localPosition();
    EXPECT_NEAR(local.x, -100.0f, 1e-3f);
    EXPECT_NEAR(local.y, 200.0f, 1e-3f);

    // Re-parenting keeps the world pose.
    eng::GameObject* other = scene->CreateObject("Other");
    other->transform().SetLocalPosition({5, 5, 0});
    lamp->transform().SetParent(&other->transform());
    EXPECT_NEAR(lamp->transform().position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(lamp->transform().position().y, 0.0f, 1e-4f);
    // The new parent has scale 1, so the lamp's own local scale has to take over the 0.01.
    EXPECT_NEAR(lamp->transform().lossyScale().x, 0.01f, 1e-6f);
    EXPECT_EQ(lamp->Path(), "Other/Lamp");
}

TEST(Transform, FindByPathAndSiblingOrder) {
    eng::Runtime runtime;
    eng::Scene* scene = runtime.scenes.CreateScene("T");
    eng::GameObject* root = scene->CreateObject("Root");
    eng::GameObject* a = scene->CreateObject("A", &root->transform());
    eng::GameObject* b = scene->CreateObject("B", &root->transform());
    eng::GameObject* leaf = scene->CreateObject("Leaf", &b->transform());
    EXPECT_EQ(scene->FindPath("Root/B/Leaf"), leaf);
    EXPECT_EQ(scene->FindPath("Root/C"), nullptr);
    // The scene manager's Find accepts a bare name or the tail of a path at any depth.
    EXPECT_EQ(runtime.scenes.Find("Leaf"), leaf);
    EXPECT_EQ(runtime.scenes.Find("B/Leaf"), leaf);
    // Two dots step up to the parent, here from A back to Root.
    EXPECT_EQ(&root->transform().Find("A/../B")->gameObject(), b);
    // Moving B to the front pushes A back by one.
    b->transform().SetSiblingIndex(0);
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
    EXPECT_EQ(&root->transform().GetChild(0)->gameObject(), b);
}

}  // namespace
