/*
 * Keeps a ball rally going between the players and lets strawberries interrupt it. Touches open
 * the window or dig in the grass, PickUp moves strawberries to the item box, and a drop on a plate
 * only sets isPutStrawberry. DoRally reads that flag when the ball is back with player 0 and calls
 * Eat, whose three callbacks, fired by events of the "eat" animation and by its end, make the
 * jump, swap the plates and, after the last plate, clear the stage. strawberryEatCount is the
 * index of the next plate to be eaten from.
 */
#include "ScStageA4.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/items/HintController.h"
#include "game/items/ItemController.h"
#include "game/items/ItemObject.h"
#include "game/shell/SoundSe.h"
#include "game/stage/ScStage.h"

ENG_REGISTER(CharaVolley, [](auto& t) {
    t.Handler("AnimationIdle", &CharaVolley::AnimationIdle)
        .Handler("AnimationToss", &CharaVolley::AnimationToss)
        .State("anim", &CharaVolley::anim)
        .State("jumpAction", &CharaVolley::jumpAction)
        .State("catchAction", &CharaVolley::catchAction)
        .State("completedAction", &CharaVolley::completedAction)
        .State("prev_eventTime", &CharaVolley::prev_eventTime)
        .State("isEating", &CharaVolley::isEating);
});

ENG_REGISTER_RECORD(Dish, [](auto& r) {
    r.Required("box", &Dish::box).Required("dish", &Dish::dish).Required("strawberry", &Dish::strawberry);
});

ENG_REGISTER(ScStageA4, [](auto& t) {
    t.Base("ScStageBase")
        .Required("volleys", &ScStageA4::volleys)
        .Required("ball", &ScStageA4::ball)
        .Required("dishes", &ScStageA4::dishes)
        .Required("windowBack", &ScStageA4::windowBack)
        .Required("windowBox", &ScStageA4::windowBox)
        .Required("item_windowStrawberry", &ScStageA4::item_windowStrawberry)
        .Required("grassStrawberryBox1", &ScStageA4::grassStrawberryBox1)
        .Required("grassStrawberryBox2", &ScStageA4::grassStrawberryBox2)
        .Required("item_grassStrawberry1", &ScStageA4::item_grassStrawberry1)
        .Required("item_grassStrawberry2", &ScStageA4::item_grassStrawberry2)
        // Touch_DebugEat is a developer shortcut: left unregistered, no scene can bind it.
        .Handler("TouchWindow", &ScStageA4::TouchWindow)
        .Handler("TouchBuriedStrawberry", &ScStageA4::TouchBuriedStrawberry)
        .Handler("TouchStrawberry", &ScStageA4::TouchStrawberry)
        .Handler("StartRally", &ScStageA4::StartRally)
        .State("ballHighestY", &ScStageA4::ballHighestY)
        .State("strawberryGetCount", &ScStageA4::strawberryGetCount)
        .State("strawberryEatCount", &ScStageA4::strawberryEatCount)
        .State("isPutStrawberry", &ScStageA4::isPutStrawberry)
        .State("hasCleared", &ScStageA4::hasCleared)
        .State("crRally", &ScStageA4::crRally);
});

namespace {

void Show(eng::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}

// Accepts null, so the result of a GetComponent call can be passed straight in.
void Enable(eng::Component* component, bool enabled) {
    if (component) component->SetEnabled(enabled);
}

eng::Vec2 Flat(eng::Vec3 p) { return {p.x, p.y}; }

// The point p of world space in the local space of t's parent.
eng::Vec3 InParentSpace(const eng::Transform& t, eng::Vec2 p, float z) {
    // Without a parent, world and local coordinates are the same. Depth is not converted: the
    // caller's z is passed through.
    const eng::Vec2 local = t.parent() ? t.parent()->InverseTransformPoint(p) : p;
    return {local.x, local.y, z};
}

}  // namespace

// ---- A volleyball player ----

void CharaVolley::Awake() {
    // The skeleton draws on a child at the art's scale, so the body keeps canvas units.
    anim = gameObject().GetComponentInChildren<eng::SkeletonAnimation>(true);
    if (anim) m_anim = anim->handle();
    else eng::Log::Error("CharaVolley on ", gameObject().Path(), ": no SkeletonAnimation on the object or under it");
}

// Null when no skeleton was found, which Start, AnimationEat and CompleteHandler each test before
// touching listeners.
eng::AnimationState* CharaVolley::State() const { return m_anim && anim ? anim->state() : nullptr; }

void CharaVolley::Start() {
    eng::AnimationState* state = State();
    if (!state) return;
    // The state and the listener's id are kept so that OnDestroy can take the listener off again.
    m_listeners.state = state;
    m_listeners.event = state->onEvent.Add([this](eng::TrackEntry&, const eng::Event& e) { OnAnimationEvent(e); });
}

void CharaVolley::OnDestroy() {
    // The listeners capture this, so they must not outlive the player.
    m_listeners.Release(State());
}

void CharaVolley::AnimationIdle() {
    if (anim) anim->SetAnimation(0, "idle", false);
}

void CharaVolley::AnimationToss() {
    SoundSe::Play("pombo_hit_soft", 0.4f);
    if (anim) anim->SetAnimation(0, "toss", false);
}

bool CharaVolley::AnimationEat(std::function<void()> jump, std::function<void()> caught,
                               std::function<void()> completed) {
    // A refused call returns before anything is stored, so the running eat keeps its own
    // callbacks.
    if (!anim || isEating) return false;
    isEating = true;
    jumpAction = std::move(jump);
    catchAction = std::move(caught);
    completedAction = std::move(completed);
    anim->SetAnimation(1, "eat", false);
    // An id of 0 means no listener is attached; CompleteHandler sets it back to 0, so each eat
    // adds just one.
    if (eng::AnimationState* state = State(); state && !m_listeners.complete)
        m_listeners.complete = state->onComplete.Add([this](eng::TrackEntry& entry) { CompleteHandler(entry); });
    return true;
}

eng::Vec3 CharaVolley::GetHandPos(float ballZ) const {
    const eng::Transform& t = transform();
    const eng::Bone* bone = anim ? anim->FindBone("ballPoint") : nullptr;
    // Without the bone the player's own position stands in for his hand, so the rally can still
    // run.
    if (!bone) return {t.localPosition().x, t.localPosition().y, ballZ};
    return InParentSpace(t, bone->worldPosition(), ballZ);
}

void CharaVolley::OnAnimationEvent(const eng::Event& e) {
    const float now = eng::Time::time();
    // The gap counts from the last event that was heard, whatever its kind. After one at 2.00 s,
    // another at 2.03 s is dropped and leaves prev_eventTime at 2.00. The very low starting value
    // lets the first event through.
    if (now - prev_eventTime < kEventGap) return;
    prev_eventTime = now;
    // Events are told apart by their string value. Outside an eat the callbacks are empty, hence
    // the tests.
    if (e.stringValue == "catch") {
        if (catchAction) catchAction();
    } else if (e.stringValue == "eat") {
        SoundSe::Play("eat", 1);
    } else if (e.stringValue == "jump") {
        SoundSe::Play("jump", 1);
        if (jumpAction) jumpAction();
    }
}

void CharaVolley::CompleteHandler(eng::TrackEntry& trackEntry) {
    // The listener hears animations on every track, so the end of a "toss" in the rally arrives
    // here too and must not end the eat.
    if (trackEntry.animationName() != "eat") return;
    // Empties track 1, so the rally animation on track 0 shows alone again.
    if (anim) anim->SetEmptyAnimation(1, 0);
    if (eng::AnimationState* state = State(); state && m_listeners.complete) state->onComplete.Remove(m_listeners.complete);
    m_listeners.complete = 0;
    isEating = false;
    // Taken first: the action may ask for the next eat.
    std::function<void()> completed = std::move(completedAction);
    // A moved-from std::function has no defined content, so completedAction is emptied as well.
    // All state is reset before completed runs, because a new AnimationEat from inside it would be
    // refused or wiped otherwise.
    jumpAction = catchAction = completedAction = nullptr;
    if (completed) completed();
}

// ---- The stage ----

void ScStageA4::Prepare() {
    // The ball's place in the scene sets the height of every throw. It must be read before
    // Timeline_1 starts the rally, which moves the ball to a hand.
    ballHighestY = ball->transform().localPosition().y;
    for (size_t i = 0; i < dishes.size(); ++i) {
        Show(dishes[i].strawberry, false);
        Show(dishes[i].box, i == 0);
    }
    Enable(windowBack, true);
    // The strawberries' own colliders stay off until TouchWindow or TouchBuriedStrawberry uncovers
    // them.
    Enable(item_windowStrawberry, false);
    Enable(grassStrawberryBox1, true);
    Enable(grassStrawberryBox2, true);
    for (TweenAssistance* buried : {item_grassStrawberry1, item_grassStrawberry2})
        Enable(buried->GetComponent<eng::BoxCollider2D>(), false);
    Timeline_1();
}

void ScStageA4::Timeline_1() {
    // Every plate gets its drop action now, though only the first is visible; the others are
    // revealed by Eat.
    for (Dish& d : dishes) item->AddAction(d.dish, ItemType::Strawberry, [this] { DropStrwberry(); }, {}, true);
    StartRally();
}

void ScStageA4::Update() {
    eng::Transform& t = ball->transform();
    // Scaled by frame time, so the speed doesn't depend on the frame rate: a 0.02 s frame turns
    // the ball by -2 degrees.
    t.SetLocalRotation(t.localRotation() + kBallSpin * eng::Time::deltaTime());
}

// ---- The rally ----

void ScStageA4::StartRally() {
    // A second loop beside the first would tween the same ball against it.
    StopRoutine(crRally);
    crRally = StartRoutine(DoRally());
}

// One turn of the loop is one pass from player k to player n. With two players the ball is back at
// player 0 every 2.8 s, the longest a strawberry waits when he isn't eating.
eng::Routine ScStageA4::DoRally() {
    const float z = ball->transform().localPosition().z;
    ball->transform().SetLocalPosition(volleys[0]->GetHandPos(z));
    size_t k = 0;
    for (;;) {
        // A strawberry put while he is still eating the last one waits for the next return.
        if (k == 0 && isPutStrawberry && !volleys[0]->isEating) {
            isPutStrawberry = false;
            // Eat gets the old count, so the first strawberry goes to plate 0 while the count
            // already names plate 1.
            Eat(strawberryEatCount++);
        }
        const size_t n = (k + 1) % volleys.size();
        // The target is where the catcher's hand is at the moment of the throw, so the ball
        // follows a player who has moved to a plate since the last pass.
        const eng::Vec3 target = volleys[n]->GetHandPos(z);
        eng::TweenLocalPositionX(ball, target.x, kPassTime, eng::Ease::Linear);
        // The ball moves sideways evenly for 1.4 s while its height is split in two: 0.7 s slowing
        // up to ballHighestY, then 0.7 s speeding down to the hand.
        eng::TweenLocalPositionY(ball, ballHighestY, kPassTime / 2, eng::Ease::OutQuad);
        volleys[k]->AnimationToss();
        co_await eng::Wait(kPassTime / 2);
        eng::TweenLocalPositionY(ball, target.y, kPassTime / 2, eng::Ease::InQuad);
        co_await eng::Wait(kPassTime / 2);
        k = n;
    }
}

// Starts the eat and returns at once. The callbacks run later, so they capture the plate's index
// and the last flag by value.
void ScStageA4::Eat(int c) {
    if (c < 0 || c >= int(dishes.size())) return;
    CharaVolley* volley = volleys[0];
    const bool last = c == int(dishes.size()) - 1;
    volley->AnimationEat(
        [this, volley, c] {
            eng::Transform& t = volley->transform();
            // Plate and player may have different parents, so the plate's world position is turned
            // into the player's parent space before his local position is tweened. His depth stays
            // as it was.
            const eng::Vec3 to = InParentSpace(t, Flat(dishes[size_t(c)].box->transform().position()),
                                               t.localPosition().z);
            eng::TweenLocalPositionX(&volley->gameObject(), to.x, 0.66f, eng::Ease::Linear);
            eng::TweenLocalPositionY(&volley->gameObject(), to.y, 0.66f, eng::Ease::InQuad);
        },
        [this, c] {
            // The eaten plate goes and the next appears at the catch, so another strawberry can be
            // dropped while he is still eating. The last plate has no successor.
            Show(dishes[size_t(c)].box, false);
            if (size_t(c) + 1 < dishes.size()) Show(dishes[size_t(c) + 1].box, true);
        },
        [this, last] {
            if (last) StartRoutine(DoClear());
        });
}

// ---- The strawberries ----

void ScStageA4::TouchWindow() {
    // The glass collider doubles as the "still closed" flag, so a second touch does nothing.
    if (!Interactable() || !windowBack->enabled()) return;
    hint->Pass(0, true);
    windowBox->Animate(0, 1, 0.2f, eng::Ease::OutQuad, 0, TweenFlag::All);
    PlaySe("brush", 1);
    Enable(windowBack, false);
    Enable(item_windowStrawberry, true);
}

void ScStageA4::TouchBuriedStrawberry(int n) {
    if (!Interactable() || (n != 1 && n != 2)) return;
    eng::BoxCollider2D* spot = n == 1 ? grassStrawberryBox1 : grassStrawberryBox2;
    TweenAssistance* buried = n == 1 ? item_grassStrawberry1 : item_grassStrawberry2;
    // An enabled spot means not dug yet; it is switched off below, so each one opens once.
    if (!spot->enabled()) return;
    hint->Pass(0, true);
    Enable(spot, false);
    // The leaves that gave it away come out with it; the dug earth stays.
    for (eng::Transform* child : spot->transform().children())
        if (child->gameObject().name() == "Leaves") Show(&child->gameObject(), false);
    buried->Animate(0, 1, 0.5f, eng::Ease::OutQuad, 0, TweenFlag::All);
    // It can be picked up at once, while it is still popping out.
    Enable(buried->GetComponent<eng::BoxCollider2D>(), true);
    PlaySe("injecting_air", 0.25f);
}

void ScStageA4::TouchStrawberry(const std::string& itemPath) {
    eng::Transform* found = transform().Find(itemPath);
    ItemObject* itemObj = found ? found->gameObject().GetComponent<ItemObject>() : nullptr;
    if (!itemObj) {
        eng::Log::Error("ScStageA4.TouchStrawberry('", itemPath, "') on ", gameObject().Path(),
                        found ? ": the object has no ItemObject" : ": no such object under the stage root");
        return;
    }
    PickUp(itemObj);
}

void ScStageA4::PickUp(ItemObject* itemObj) {
    // A strawberry already taken is inactive, so a repeated touch can't count it twice.
    if (!Interactable() || !itemObj->gameObject().activeInHierarchy()) return;
    // The first one goes through the normal item touch. Later ones are added directly and hidden
    // here, but only if a box is free; with no room they stay active in the scene and aren't
    // counted.
    if (strawberryGetCount == 0) {
        item->touch_item(itemObj);
    } else if (item->isVacantItemBox()) {
        item->QuickAddItem(itemObj, itemObj->transform().position(), 0);
        Show(&itemObj->gameObject(), false);
    }
    // Only a strawberry that went into the box counts.
    if (itemObj->gameObject().activeSelf()) return;
    ++strawberryGetCount;
    if (strawberryGetCount == int(dishes.size())) hint->Pass(2, true);
}

void ScStageA4::DropStrwberry() {
    hint->Pass(1, true);
    // strawberryEatCount is still the index of the plate being filled: with three plates, 2 means
    // the last, and input stops before he eats.
    if (strawberryEatCount == int(dishes.size()) - 1) stage->off_btn();
    if (strawberryEatCount < int(dishes.size())) Show(dishes[size_t(strawberryEatCount)].strawberry, true);
    // Only a request: DoRally starts the eat when the ball is back with player 0.
    isPutStrawberry = true;
}

void ScStageA4::Touch_DebugEat() {
    if (!Interactable() || isPutStrawberry || strawberryEatCount >= int(dishes.size())) return;
    Dish& d = dishes[size_t(strawberryEatCount)];
    if (!d.box->activeInHierarchy()) return;
    // No item was dragged here, so the plate's drop action is taken off by hand; it would
    // otherwise still accept a strawberry.
    item->RemoveAction(d.dish);
    DropStrwberry();
}

eng::Routine ScStageA4::DoClear() {
    if (hasCleared) co_return;
    hasCleared = true;
    co_await ClearAfter(1.2f);
}

void ScStageA4::CollisionEnterPombo(eng::GameObject* other) {
    if (!other || other->name() != kVolley0Name) return;
    // The push is mostly upwards, with a little towards positive x. The toss plays even if there
    // is no body to push.
    if (auto* body = stage->pombo ? stage->pombo->GetComponent<eng::Rigidbody2D>() : nullptr) body->AddForce({20, 300});
    volleys[0]->AnimationToss();
}
