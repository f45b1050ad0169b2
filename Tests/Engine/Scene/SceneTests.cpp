/*
 * Builds small scenes and checks which hooks reach which behaviours, in what order and in which
 * frame. Recorder behaviours append to a log that belongs to the test, and clearing it midway
 * leaves only the calls of interest. The scene does nothing by itself here: tests call
 * InitializePending after building objects, then Frame or a single stage. Object lookup and typed
 * parts are covered as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Scene/Scene.h"

namespace {

// Records every hook it receives as "<name>.<hook>" in a shared log.
class Recorder : public Engine::Behaviour {
public:
    // Keeps a reference to the log, so the log must outlive the recorder. The tests declare it
    // before the scene, which makes it the later of the two to be destroyed.
    Recorder(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void Initialize() override { Add("Initialize"); }
    void Begin() override { Add("Begin"); }
    void Tick() override { Add("Tick"); }
    void LateTick() override { Add("LateTick"); }
    void OnActivated() override { Add("OnActivated"); }
    void OnDeactivated() override { Add("OnDeactivated"); }

private:
    void Add(const char* hook) { log.push_back(name + "." + hook); }
    std::vector<std::string>& log;
    std::string name;
};

// Begins come first, so a behaviour that begins in a frame also ticks in it. Initializing is left
// to the caller.
void Frame(Engine::Scene& scene) {
    scene.RunBegins();
    scene.RunTicks();
    scene.RunLateTicks();
}

}  // namespace

TEST(Scene, HooksRunInOrderAndBeginOnlyOnce) {
    std::vector<std::string> log;
    Engine::Scene scene;
    auto* a = scene.CreateObject("a");
    a->Add<Recorder>(log, "a");
    scene.CreateObject("b", a)->Add<Recorder>(log, "b");
    scene.InitializePending();
    Frame(scene);
    Frame(scene);
    // Each stage visits all behaviours before the next stage starts, and the second frame has no
    // Begin.
    const std::vector<std::string> expected = {"a.Initialize", "b.Initialize", "a.Begin", "b.Begin", "a.Tick",
                                               "b.Tick", "a.LateTick", "b.LateTick", "a.Tick", "b.Tick",
                                               "a.LateTick", "b.LateTick"};
    EXPECT_EQ(log, expected);
}

TEST(Scene, DeactivatingAParentReachesActiveChildrenOnly) {
    std::vector<std::string> log;
    Engine::Scene scene;
    auto* parent = scene.CreateObject("parent");
    auto* child = scene.CreateObject("child", parent);
    auto* hidden = scene.CreateObject("hidden", parent);
    parent->Add<Recorder>(log, "parent");
    child->Add<Recorder>(log, "child");
    hidden->Add<Recorder>(log, "hidden");
    // Switches off the object's own flag, which the parent's changes below must leave alone. The
    // hooks this causes are cleared from the log.
    hidden->SetActive(false);
    log.clear();

    parent->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"parent.OnDeactivated", "child.OnDeactivated"}));
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child's own flag stays set while its parent is off, which is how it comes back with the
    // parent. ObjectActive, asked by id, gives the answer for the whole hierarchy.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(scene.ObjectActive(child->Id()));

    log.clear();
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"parent.OnActivated", "child.OnActivated"}));
    // Its own flag is still off, so the parent's return does not wake it.
    EXPECT_FALSE(hidden->ActiveInHierarchy());
    EXPECT_TRUE(scene.ObjectActive(child->Id()));
    EXPECT_FALSE(scene.ObjectActive(hidden->Id()));
}

TEST(Scene, InactiveObjectsBeginWhenFirstActive) {
    std::vector<std::string> log;
    Engine::Scene scene;
    auto* object = scene.CreateObject("o");
    object->Add<Recorder>(log, "o");
    object->SetActive(false);
    scene.InitializePending();
    log.clear();
    Frame(scene);
    EXPECT_TRUE(log.empty());
    object->SetActive(true);
    Frame(scene);
    // Begin was put off, not lost: SetActive logs OnActivated at once, and the next frame begins
    // the object before ticking it.
    EXPECT_EQ(log, (std::vector<std::string>{"o.OnActivated", "o.Begin", "o.Tick", "o.LateTick"}));
}

TEST(Scene, ObjectsMadeDuringTickJoinNextFrame) {
    std::vector<std::string> log;
    Engine::Scene scene;
    struct Spawner : Engine::Behaviour {
        std::vector<std::string>* log = nullptr;
        // Limits the spawner to one object; otherwise the second frame would make another and add
        // its Initialize to the log.
        bool spawned = false;
        void Tick() override {
            if (spawned) return;
            spawned = true;
            gameObject->GetScene().Instantiate([this](Engine::Scene& s, Engine::GameObject* parent) {
                auto* made = s.CreateObject("made", parent);
                made->Add<Recorder>(*log, "made");
                return made;
            });
        }
    };
    auto* spawner = scene.CreateObject("spawner")->Add<Spawner>();
    spawner->log = &log;
    scene.InitializePending();
    Frame(scene);
    // The new object is initialized within the frame that made it, with no call from the test. It
    // gets no LateTick, though that stage ran afterwards, because it has not begun.
    EXPECT_EQ(log, (std::vector<std::string>{"made.Initialize"}));
    Frame(scene);
    EXPECT_EQ(log, (std::vector<std::string>{"made.Initialize", "made.Begin", "made.Tick", "made.LateTick"}));
}

TEST(Scene, FindAndParts) {
    Engine::Scene scene;
    auto* root = scene.CreateObject("root");
    // The inner call makes "mid" under the root, so "deep" sits two levels down. Find reaches it
    // from the scene by name, while FindChild is chained one level at a time below.
    auto* deep = scene.CreateObject("deep", scene.CreateObject("mid", root));
    EXPECT_EQ(scene.Find("deep"), deep);
    EXPECT_EQ(scene.Find("missing"), nullptr);
    EXPECT_EQ(root->FindChild("mid")->FindChild("deep"), deep);
    struct Part : Engine::Component {};
    EXPECT_EQ(deep->Get<Part>(), nullptr);
    auto* part = deep->Add<Part>();
    EXPECT_EQ(deep->Get<Part>(), part);
    EXPECT_EQ(part->gameObject, deep);
    EXPECT_EQ(scene.PartsOf<Part>().size(), 1u);
    // The statement runs in a child process, so its abort leaves this test running. Only "deep"
    // has the part: Require on the root does not accept one from a descendant.
    EXPECT_DEATH(root->Require<Part>(), "GameObject 'root' has no");
}

TEST(Scene, ActivationDuringAStageDecidesLaterBehavioursOnArrival) {
    std::vector<std::string> log;
    Engine::Scene scene;
    // The switcher ticks first and flips the two objects registered after it.
    struct Switcher : Engine::Behaviour {
        Engine::GameObject* on = nullptr;
        Engine::GameObject* off = nullptr;
        void Tick() override {
            on->SetActive(true);
            off->SetActive(false);
        }
    };
    auto* switcher = scene.CreateObject("switcher")->Add<Switcher>();
    auto* late = scene.CreateObject("late");
    late->Add<Recorder>(log, "late");
    auto* early = scene.CreateObject("early");
    early->Add<Recorder>(log, "early");
    // Many idle behaviours in between, so the two sit in different words of the live set.
    for (int i = 0; i < 70; ++i) scene.CreateObject("idle", late)->Add<Engine::Behaviour>();
    // Comes after 70 idle behaviours, more than the 64 indices of one word, so its index falls in
    // a later word than the switcher's.
    auto* far = scene.CreateObject("far");
    far->Add<Recorder>(log, "far");
    switcher->on = late;
    switcher->off = far;
    scene.InitializePending();
    Frame(scene);  // everything begins; the switcher then turns "far" off
    // Undoes the switcher's work from the first frame, so that its next tick changes both objects
    // again.
    late->SetActive(false);
    far->SetActive(true);
    log.clear();

    // Runs the tick stage alone, as everything has begun. Both activation hooks are logged from
    // inside the switcher's tick, ahead of the other ticks.
    scene.RunTicks();
    // "late" came alive before its turn and ticks; "far" went off before its turn and does not.
    EXPECT_EQ(log, (std::vector<std::string>{"late.OnActivated", "far.OnDeactivated", "late.Tick", "early.Tick"}));
}
