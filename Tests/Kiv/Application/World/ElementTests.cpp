/*
 * Checks the pieces of the game world: which typed handler a contact reaches, how pools are
 * emptied and reused, where colours come from, and how plates, decorations and lightning are
 * shaped. The dispatch test keeps one world with a recording element and a set of tagged objects,
 * and calls the engine hooks on it directly. The other tests build new worlds, take pieces from
 * the pools, set the shared controller or environment, run a frame and read the nodes back. Pools
 * hand a destroyed object out again, so tests of reuse first assert that they got the same
 * pointer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kiv/Application/Entities/Character.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/PolyLine.h"
#include "Kiv/Application/Entities/KivChainLightning.h"
#include "Kiv/Application/Entities/Trampoline.h"
#include "Kiv/Application/Entities/Boost.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Misc.h"
#include "Kiv/Node_Position.h"
#include "Tests/Kiv/Application/World/WorldFixture.h"

using Kiv::Application::State;
using namespace Kiv::Application::Entities;

namespace {

// An element that writes down which typed handler ran and with which entity.
class Recorder : public Element {
public:
    // Fire clears this before each hook, so an empty string afterwards means that no handler ran.
    std::string last;
    // Kept only as an address to compare, so it is never dereferenced and its type does not
    // matter.
    const void* entity = nullptr;
    // Each handler below does nothing but call this. The names passed in are the strings in the
    // table of EachHookAndTagReachesItsHandler, so a name changed here must be changed there too.
    void Note(const char* name, const void* other) {
        last = name;
        entity = other;
    }
    // Contacts with a jump disk pass no entity to the handler, so null is noted and Fire expects
    // null for that tag.
    void OnCollisionEnterWithJumpDisk(const Engine::Contact&) override { Note("CollisionEnterJumpDisk", nullptr); }
    void OnCollisionExitWithJumpDisk(const Engine::Contact&) override { Note("CollisionExitJumpDisk", nullptr); }
    void OnTriggerStayWithBoost(const Engine::Contact&, Boost* o) override { Note("TriggerStayBoost", o); }
    void OnTriggerEnterWithPlate(const Engine::Contact&, Plate* o) override { Note("TriggerEnterPlate", o); }
    void OnTriggerEnterWithTrampoline(const Engine::Contact&, Trampoline* o) override { Note("TriggerEnterTrampoline", o); }
    void OnTriggerEnterWithBoost(const Engine::Contact&, Boost* o) override { Note("TriggerEnterBoost", o); }
    void OnTriggerEnterWithCoin(const Engine::Contact&, Coin* o) override { Note("TriggerEnterCoin", o); }
    void OnTriggerExitWithPlate(const Engine::Contact&, Plate* o) override { Note("TriggerExitPlate", o); }
    void OnTriggerEnterWithFinishPlate(const Engine::Contact&, FinishPlate* o) override { Note("TriggerEnterFinish", o); }
    void OnTriggerExitWithTrampoline(const Engine::Contact&, Trampoline* o) override { Note("TriggerExitTrampoline", o); }
    void OnTriggerExitWithBoost(const Engine::Contact&, Boost* o) override { Note("TriggerExitBoost", o); }
    void OnTriggerExitWithCoin(const Engine::Contact&, Coin* o) override { Note("TriggerExitCoin", o); }
    void OnTriggerExitWithFinishPlate(const Engine::Contact&, FinishPlate* o) override { Note("TriggerExitFinish", o); }
    void OnCollisionStayWithPlate(const Engine::Contact&, Plate* o) override { Note("CollisionStayPlate", o); }
    void OnCollisionEnterWithCharacter(const Engine::Contact&, Character* o) override { Note("CollisionEnterCharacter", o); }
    void OnCollisionEnterWithPlate(const Engine::Contact&, Plate* o) override { Note("CollisionEnterPlate", o); }
    void OnCollisionEnterWithTrampoline(const Engine::Contact&, Trampoline* o) override { Note("CollisionEnterTrampoline", o); }
    void OnCollisionExitWithCharacter(const Engine::Contact&, Character* o) override { Note("CollisionExitCharacter", o); }
    void OnCollisionExitWithPlate(const Engine::Contact&, Plate* o) override { Note("CollisionExitPlate", o); }
    void OnCollisionExitWithTrampoline(const Engine::Contact&, Trampoline* o) override { Note("CollisionExitTrampoline", o); }
};

// Lets a table row hold an engine callback as a value; Fire turns it into the call.
enum class Hook { CONTACT_ENTER, CONTACT_STAY, CONTACT_EXIT, OVERLAP_ENTER, OVERLAP_STAY, OVERLAP_EXIT };

// Holds the recorder and its counterparts in one world. Fire resets the recorder each time, so a
// single world can serve every combination of hook and tag.
struct Dispatch : Tests::WorldFixture {
    Dispatch() {
        recorder = Add<Recorder>("recorder");
        Other<Character>("CHARACTER");
        Other<Plate>("PLATE");
        Other<Trampoline>("TRAMPOLINE");
        Other<Boost>("BOOST");
        Other<Coin>("COIN");
        Other<FinishPlate>("FINISH");
        Other<JumpDisk>("JUMPDISK");
        Other<Kiv::Node>("");
        Other<Plate>("plate");   // tags are case-sensitive
        Other<Plate>("GROUND");  // and only the world's tags count
        StartWorld();
    }

    // Adds an object with the given tag and a T on it. Both vectors grow together, so one index
    // finds the object and its entity.
    template <typename T>
    void Other(const std::string& tag) {
        Engine::GameObject* object = scene.CreateObject("other " + tag);
        object->tag = tag;
        entities.push_back(object->Add<T>());
        others.push_back(object);
    }

    // Fires one hook on the recorder with the object of that tag; returns the handler that ran.
    std::string Fire(Hook hook, const std::string& tag) {
        recorder->last.clear();
        // The fixture's own address is neither null nor the entity of any object, so a value left
        // from an earlier call cannot pass for a right answer.
        recorder->entity = this;
        // The first object with exactly this tag is taken. The search has no end check, so the tag
        // must be one the constructor added.
        std::size_t i = 0;
        while (others[i]->tag != tag) ++i;
        // Only the other object is filled in, as the recorder's handlers ignore the rest of the
        // contact.
        Engine::Contact contact;
        contact.other = others[i];
        switch (hook) {
            case Hook::CONTACT_ENTER: recorder->OnContactEnter(contact); break;
            case Hook::CONTACT_STAY: recorder->OnContactStay(contact); break;
            case Hook::CONTACT_EXIT: recorder->OnContactExit(contact); break;
            case Hook::OVERLAP_ENTER: recorder->OnOverlapEnter(contact); break;
            case Hook::OVERLAP_STAY: recorder->OnOverlapStay(contact); break;
            case Hook::OVERLAP_EXIT: recorder->OnOverlapExit(contact); break;
        }
        if (!recorder->last.empty()) {
            // The handler noted the address of the derived type, while this one comes from a
            // Kiv::Base pointer. They are equal only if the Base part begins at the entity's own
            // address, which a change to the inheritance of these classes could break.
            const void* expected = tag == "JUMPDISK" ? nullptr : static_cast<const void*>(entities[i]);
            EXPECT_EQ(recorder->entity, expected) << recorder->last << " got the other object's entity";
        }
        return recorder->last;
    }

    Recorder* recorder = nullptr;
    std::vector<Engine::GameObject*> others;
    // Runs parallel to `others`. The elements have different types, so they are stored through
    // their common base.
    std::vector<Kiv::Base*> entities;
};

}  // namespace

// Runs 6 hooks against 10 tags, 60 combinations in all, so a handler that runs for a wrong tag is
// caught as well as one that fails to run.
TEST(ElementDispatch, EachHookAndTagReachesItsHandler) {
    Dispatch d;
    const char* tags[] = {"CHARACTER", "PLATE", "TRAMPOLINE", "BOOST", "COIN", "FINISH", "JUMPDISK", "", "plate", "GROUND"};
    struct Row {
        Hook hook;
        const char* name;
        // Indexed by the position of the tag without a bounds check, so each row needs exactly ten
        // entries. A tag added to `tags` needs an object in Dispatch and an entry in all six rows.
        std::vector<std::string> handlers;  // by tag, in the order of `tags`
    } rows[] = {
        {Hook::CONTACT_ENTER, "contact enter",
         {"CollisionEnterCharacter", "CollisionEnterPlate", "CollisionEnterTrampoline", "", "", "", "CollisionEnterJumpDisk", "", "", ""}},
        {Hook::CONTACT_STAY, "contact stay", {"", "CollisionStayPlate", "", "", "", "", "", "", "", ""}},
        {Hook::CONTACT_EXIT, "contact exit",
         {"CollisionExitCharacter", "CollisionExitPlate", "CollisionExitTrampoline", "", "", "", "CollisionExitJumpDisk", "", "", ""}},
        {Hook::OVERLAP_ENTER, "overlap enter",
         {"", "TriggerEnterPlate", "TriggerEnterTrampoline", "TriggerEnterBoost", "TriggerEnterCoin", "TriggerEnterFinish", "", "", "", ""}},
        {Hook::OVERLAP_STAY, "overlap stay", {"", "", "", "TriggerStayBoost", "", "", "", "", "", ""}},
        {Hook::OVERLAP_EXIT, "overlap exit",
         {"", "TriggerExitPlate", "TriggerExitTrampoline", "TriggerExitBoost", "TriggerExitCoin", "TriggerExitFinish", "", "", "", ""}},
    };
    for (const Row& row : rows)
        for (std::size_t t = 0; t < std::size(tags); ++t)
            EXPECT_EQ(d.Fire(row.hook, tags[t]), row.handlers[t]) << row.name << " with tag '" << tags[t] << "'";
}

TEST(Elements, ClearEmptiesTheWorldButNotTheRewardIcons) {
    Tests::WorldFixture w;
    w.StartWorld();
    // Every world pool gets a live element and the streaks get one too, since a count of 0 after
    // Clear would prove nothing about a pool that was empty before.
    for (Kiv::Pool* pool : w.elements->WorldPools()) pool->Create();
    w.elements->streaks->Emit(1.0f, 0.0f, 30.0f, Engine::Rgba{1, 1, 1, 1});
    // Comes from the currency pool, which Clear has to leave alone. Both the pool's count and the
    // icon's own flag are checked afterwards.
    Kiv::Node* icon = w.elements->currency->Create();
    w.elements->Clear();
    for (Kiv::Pool* pool : w.elements->WorldPools()) EXPECT_EQ(pool->Count(), 0) << pool->gameObject->name;
    EXPECT_EQ(w.elements->streaks->Count(), 0);
    EXPECT_EQ(w.elements->currency->Count(), 1);
    EXPECT_TRUE(icon->states.create);
    // These two checks fix the order of the list: seven pools at 0 to 6 stand before the plate at
    // 7, and the jump disk is at 15.
    EXPECT_EQ(w.elements->WorldPools()[7], w.elements->plate) << "decorations first, then the plate";
    EXPECT_EQ(w.elements->WorldPools()[15], w.elements->jumpDisk);
}

TEST(ElementRecycling, PlatesFarBehindTheBallGoWithTheirGemsOnlyInGame) {
    // A gem goes as soon as the ball is past it in a run; its plate only far behind.
    struct Case {
        // The ball stands at z 200. A plate at 50 is 150 behind and goes, one at 100 is 100 behind
        // and stays while its gem goes, and at 250 both are still ahead. In the other states a
        // plate 150 or even 200 behind stays with its gem.
        State state;
        float plateZ;
        bool recycled, gemGone;
    } cases[] = {{State::GAME, 50.0f, true, true},    {State::GAME, 100.0f, false, true},
                 {State::GAME, 250.0f, false, false}, {State::MENU, 50.0f, false, false},
                 {State::LOSE, 50.0f, false, false},  {State::FINISH, 0.0f, false, false}};
    for (const Case& c : cases) {
        Tests::WorldFixture w;
        w.StartWorld();
        Kiv::Node_Position::SetPositionZ(w.ball, 200.0);
        auto* plate = static_cast<Plate*>(w.elements->plate->Create());
        Kiv::Node_Position::SetPositionZ(plate, c.plateZ);
        Kiv::Node* gem = w.elements->coin->Create();
        // The gem hangs on the plate, so the plate's z places it too, and a recycled plate has to
        // take it along.
        Kiv::Node_Misc::SetParent(gem, plate, false);
        // The state is set once both pieces stand, so the single frame below is the one that
        // decides about them.
        w.controller->state = c.state;
        w.Frames(1);
        EXPECT_EQ(!plate->states.create, c.recycled) << Kiv::Application::StateName(c.state) << " z " << c.plateZ;
        EXPECT_EQ(!gem->states.create, c.gemGone) << Kiv::Application::StateName(c.state) << " z " << c.plateZ;
        // The pool's count is checked besides the flag, so a piece that is switched off but still
        // counted as live would fail.
        EXPECT_EQ(w.elements->plate->Count(), c.recycled ? 0 : 1);
        EXPECT_EQ(w.elements->coin->Count(), c.gemGone ? 0 : 1);
    }
}

TEST(ElementColour, PlainElementsFollowTheSchemeOthersKeepTheirOwn) {
    Tests::WorldFixture w;
    w.StartWorld();
    auto* finish = static_cast<FinishPlate*>(w.elements->finishPlate->Create());
    auto* plate = static_cast<Plate*>(w.elements->plate->Create());
    auto* gem = w.elements->coin->Create();
    auto* disk = static_cast<JumpDisk*>(w.elements->jumpDisk->Create());
    auto* decoration = static_cast<Decoration*>(w.elements->decoration1->Create());
    const Engine::Rgba own{0.1f, 0.9f, 0.1f, 1.0f};
    // A colour unlike any scheme used below, so a gem overwritten by the scheme would show at
    // once.
    Kiv::Node_Color::SetColor(gem, own);
    plate->trampoline->Create(true);  // as the generator does for a plate that throws
    // Three different values in a row show that the colour is followed every time and not copied
    // once at creation.
    for (float red : {0.2f, 0.5f, 0.8f}) {  // the scheme animating
        const Engine::Rgba scheme{red, 0.4f, 0.6f, 1.0f};
        Kiv::Node_Color::SetColor(w.control, scheme);
        w.Frames(1);
        EXPECT_EQ(Kiv::Node_Color::GetColor(finish), scheme);
        EXPECT_EQ(Kiv::Node_Color::GetColor(plate), scheme);
        EXPECT_EQ(disk->meshRender->material.color, scheme);
        EXPECT_EQ(plate->trampoline->element->gameObject->Get<Engine::MeshRenderer>()->material.color, scheme)
            << "the ramp's visible part";
        EXPECT_EQ(Kiv::Node_Color::GetColor(gem), own);
        // Decorations take the environment's background and not the scheme that the plates follow.
        EXPECT_EQ(Kiv::Node_Color::GetColor(decoration->element), w.environment->background);
    }
    // With this flag on, plates and jump disks switch to chrColor after one frame, while the
    // finish plate does not follow.
    w.controller->isChr = true;
    w.Frames(1);
    EXPECT_EQ(Kiv::Node_Color::GetColor(plate), w.controller->chrColor);
    EXPECT_EQ(disk->meshRender->material.color, w.controller->chrColor);
    EXPECT_NE(Kiv::Node_Color::GetColor(finish), w.controller->chrColor);
}

// One plate carries the colliders for a whole chain. For 3 plates the length is 3 x 15.63 = 46.89,
// and the centre lies at half of it, 23.445, so the box begins at the plate and reaches forward.
TEST(PlateEntity, CollidersSpanTheChain) {
    Tests::WorldFixture w;
    w.StartWorld();
    auto* plate = static_cast<Plate*>(w.elements->plate->Create());
    plate->EnableColliders(3);
    EXPECT_TRUE(plate->collider1->enabled && plate->collider2->enabled);
    EXPECT_FLOAT_EQ(plate->collider1->size.z, 46.89f);
    EXPECT_EQ(plate->collider1->size.x, 6.0f);
    EXPECT_EQ(plate->collider1->size.y, 2.0f);
    EXPECT_FLOAT_EQ(plate->collider2->center.z, 23.445f);
    // The second collider's centre lies 0.8 above the first, so the two boxes share a length but
    // not a height.
    EXPECT_FLOAT_EQ(plate->collider2->center.y - plate->collider1->center.y, 0.8f);
    plate->DisableColliders();
    EXPECT_FALSE(plate->collider1->enabled || plate->collider2->enabled);
}

TEST(PlateEntity, ComesBackBareUnderTheWorldRootWithItsTexture) {
    struct Case {
        bool chr, slope;
        const char* plate;
    } cases[] = {{false, false, "Plates/2004"}, {false, true, "Plates/2026"}, {true, false, "Plates/2027"},
                 {true, true, "Plates/2027"}};
    // Each row gets a world of its own, because the flags are set before the plate is made and its
    // texture is read right after. When both flags are on, isChr wins over isSlopeMode.
    for (const Case& c : cases) {
        Tests::WorldFixture w;
        w.StartWorld();
        w.controller->isChr = c.chr;
        w.controller->isSlopeMode = c.slope;
        auto* plate = static_cast<Plate*>(w.elements->plate->Create());
        EXPECT_EQ(plate->texture, c.plate);
        EXPECT_EQ(plate->gameObject->Parent(), w.root->gameObject);
        auto* finish = static_cast<FinishPlate*>(w.elements->finishPlate->Create());
        EXPECT_EQ(finish->texture, "Plates/2004") << "a finish plate ignores both flags";
        // A ramp and a pad are switched on and the plate is destroyed, so its next use would show
        // any leftover.
        plate->trampoline->Create(true);
        plate->boost->Create(true);
        plate->Destroy(true);
        auto* again = static_cast<Plate*>(w.elements->plate->Create());
        // Stops here if the pool gave another object, since a plate that never had a ramp would
        // pass the next check without proving anything.
        ASSERT_EQ(again, plate);
        EXPECT_FALSE(again->trampoline->states.create || again->boost->states.create);
    }
}

// Decorations write their colour only when the background changes: a change, a return to an
// earlier colour and a decoration recycled in between all still show the background.
TEST(DecorationEntity, FollowsEveryChangeOfTheBackground) {
    Tests::WorldFixture w;
    w.StartWorld();
    auto* first = static_cast<Decoration*>(w.elements->decoration1->Create());
    const Engine::Rgba a{0.2f, 0.3f, 0.4f, 1.0f}, b{0.7f, 0.1f, 0.5f, 1.0f};
    // The list holds a change, a repeat and a return to the first colour, with one frame after
    // each.
    for (const Engine::Rgba& background : {a, b, b, a}) {
        w.environment->background = background;
        w.Frames(1);
        EXPECT_EQ(Kiv::Node_Color::GetColor(first->element), background);
    }
    first->Destroy(true);
    // The decoration last showed a and is in the pool while the background turns to b. On its
    // return it must show b, although no change happens while it is live again.
    w.environment->background = b;
    w.Frames(1);
    auto* again = static_cast<Decoration*>(w.elements->decoration1->Create());
    ASSERT_EQ(again, first);
    w.Frames(1);
    EXPECT_EQ(Kiv::Node_Color::GetColor(again->element), b) << "recycled while the background changed";
}

TEST(DecorationEntity, LiftStaysWithinItsRange) {
    Tests::WorldFixture w;
    w.StartWorld();
    // Starts below the allowed range, so the first lift replaces it.
    float high = -1.0f;
    // The lift is drawn at random, so many decorations are needed to test the limits and to meet
    // at least one of the higher lifts.
    for (int i = 0; i < 300; ++i) {
        auto* d = static_cast<Decoration*>(w.elements->decoration3->Create());
        const float y = Kiv::Node_Position::GetPositionY(d->element);
        EXPECT_GE(y, -0.01f);
        EXPECT_LE(y, 0.07f);
        high = std::max(high, y);
        EXPECT_TRUE(d->element->states.create);
    }
    EXPECT_GT(high, 0.02f) << "one in five may lift higher";
}

TEST(ChainLightning, FortyOneChainedBoltsAfterAStart) {
    Tests::WorldFixture w;
    Engine::GameObject* anchor = w.scene.CreateObject("anchor");
    // The first bolt has to begin at this point, and the ends of all bolts are measured from it.
    anchor->localPosition = Engine::Vec3(5.0f, 10.0f, 20.0f);
    Engine::GameObject* object = w.scene.CreateObject("lightning");
    // Two lines stand on the same object, as each of them has to draw the whole bolt.
    auto* core = object->Add<Engine::PolyLine>();
    auto* glow = object->Add<Engine::PolyLine>();
    auto* light = object->Add<KivChainLightning>();
    light->start = anchor;
    w.StartWorld();
    w.Frames(10);  // the first frames: five bolts after Begin, then off
    EXPECT_FALSE(object->ActiveSelf());

    light->StartLight(w.ball);
    int bolts = 0;
    // Seeded with the anchor, so the check inside the loop covers the first bolt like the rest.
    Engine::Vec3 previousEnd = anchor->localPosition;
    // The object switches itself off after the last bolt. The limit of 100 ends the loop if it
    // never does, and the count then fails against 41.
    while (object->ActiveSelf() && bolts < 100) {
        w.Frames(1);
        ++bolts;
        // 17 points make 16 segments, as many as four rounds of halving a single segment would
        // give.
        ASSERT_EQ(light->_linePosList.size(), 17u);
        EXPECT_EQ(light->_linePosList.front(), previousEnd) << "each bolt starts where the last ended";
        for (const Engine::PolyLine* line : {core, glow}) {
            ASSERT_EQ(line->PointCount(), 17) << "every line of the object draws the bolt";
            EXPECT_EQ(line->Point(8), light->_linePosList[8]);
        }
        previousEnd = light->_linePosList.back();
        // Measured from the anchor and not from the bolt before it, so the chain may jump about
        // but never wanders away.
        const Engine::Vec3 offset = previousEnd - anchor->localPosition;
        EXPECT_TRUE(offset.x >= -30 && offset.x <= 29 && offset.y >= -100 && offset.y <= -1 && offset.z >= 0 &&
                    offset.z <= 49);
    }
    EXPECT_EQ(bolts, 41);

    // With the displacement this small the bolt is not divided at all, which leaves just its two
    // ends.
    light->displacement = 0.5f;  // below detail: straight segments
    light->StartLight(w.ball);
    w.Frames(1);
    EXPECT_EQ(light->_linePosList.size(), 2u);
}
