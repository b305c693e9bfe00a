#include "ScStageC5.h"

#include "C5HoldUntilPlay.h"
#include "CharaAbcBros4.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/items/HintController.h"
#include "game/items/ItemController.h"
#include "game/items/ItemObject.h"
#include "game/items/MenuBtn.h"
#include "game/shell/ScIndex.h"
#include "game/shell/SoundSe.h"
#include "game/stage/CollisionSender.h"
#include "game/stage/ScStage.h"

ENG_REGISTER_RECORD(C5Balloon, [](auto& r) {
    r.Required("main", &C5Balloon::main).Field("line", &C5Balloon::line).State("isPoped", &C5Balloon::isPoped);
});

ENG_REGISTER(ScStageC5, [](auto& t) {
    t.Base("ScStageBase")
        .Required("balloons", &ScStageC5::balloons)
        .Required("itemPin", &ScStageC5::itemPin)
        .Required("abcBrros", &ScStageC5::abcBrros)
        .Required("cornerLeft", &ScStageC5::cornerLeft)
        // TouchDebug0 is a developer shortcut: left unregistered, no scene can bind it.
        .Handler("Timeline_1", &ScStageC5::Timeline_1)
        .State("crWaitJudgeClear", &ScStageC5::crWaitJudgeClear)
        .State("crWaiteMistake", &ScStageC5::crWaiteMistake)
        .State("hasBrosAHitMelon", &ScStageC5::hasBrosAHitMelon)
        .State("hasCornerHitMelon", &ScStageC5::hasCornerHitMelon)
        .State("hasCleared", &ScStageC5::hasCleared);
});

namespace {

std::vector<eng::Collider2D*> Colliders(eng::GameObject* object) {
    return object ? object->GetComponents<eng::Collider2D>() : std::vector<eng::Collider2D*>{};
}

// What a balloon's string is tied to.
const eng::Rigidbody2D* LoadOf(eng::GameObject* balloon) {
    const auto* joint = balloon ? balloon->GetComponent<eng::DistanceJoint2D>() : nullptr;
    return joint ? joint->connectedBody : nullptr;
}

bool IsAnyOf(const std::string& name, const char* a, const char* b) { return name == a || name == b; }

}  // namespace

void ScStageC5::Prepare() {
    for (C5Balloon& balloon : balloons)
        if (balloon.line) balloon.line->SetActive(false);
    cornerLeft->collisionEnterAction = [this](const eng::Collision2D& c) { CollisionEnterCornerLeft(c); };
    for (size_t n = 0; n < abcBrros.size(); ++n)
        abcBrros[n]->collisionEnterAction = [this, n](eng::GameObject* other) { CollisionEnterBros(int(n), other); };
}

// The bunch hangs still through the slide-in and the hero's roll; it is set loose, and the
// balloons told what not to touch, once the stage takes input.
void ScStageC5::ReleaseBunch() {
    m_released = true;
    if (stage && stage->stageBox) {
        for (C5HoldUntilPlay* hold : stage->stageBox->GetComponentsInChildren<C5HoldUntilPlay>(true)) hold->Release();
    }
    KeepBalloonsOffTheLoads();
}

// The balloons press against the cave's roof and none of the loads: a falling melon or brother
// passes in front of them instead of resting on one, and the hero rolls under the strings.
void ScStageC5::KeepBalloonsOffTheLoads() {
    std::vector<eng::Collider2D*> loads;
    auto collect = [&loads](eng::GameObject* object) {
        if (!object) return;
        for (eng::Collider2D* c : object->GetComponentsInChildren<eng::Collider2D>(true)) loads.push_back(c);
    };
    for (CharaAbcBros4* bros : abcBrros) collect(bros ? &bros->gameObject() : nullptr);
    if (stage) collect(stage->pombo);
    for (C5Balloon& balloon : balloons) {
        if (!balloon.main) continue;
        for (eng::DistanceJoint2D* joint : balloon.main->GetComponents<eng::DistanceJoint2D>()) {
            if (joint->connectedBody) collect(&joint->connectedBody->gameObject());
        }
    }
    // Nor do balloons of different loads jostle: the melon's hangs right beside A's, and one
    // pushing the other off the roof would carry the melon off A's head.
    for (size_t i = 0; i < balloons.size(); ++i) {
        for (eng::Collider2D* own : Colliders(balloons[i].main)) {
            for (eng::Collider2D* load : loads) eng::Physics2D::IgnoreCollision(*own, *load);
            for (size_t j = i + 1; j < balloons.size(); ++j) {
                if (LoadOf(balloons[i].main) == LoadOf(balloons[j].main)) continue;
                for (eng::Collider2D* other : Colliders(balloons[j].main)) eng::Physics2D::IgnoreCollision(*own, *other);
            }
        }
    }
}

void ScStageC5::Update() {
    // A drag the clear or a mistake cut short leaves the controller's picture frozen where it
    // was; the tip must not go on popping balloons from there.
    if (!Interactable()) return;
    if (!m_released) ReleaseBunch();
    TestPinTip();
}

void ScStageC5::TestPinTip() {
    ItemObject* carried = item->isDraging ? item->dragingItemObj() : nullptr;
    if (!carried || carried->itemType != ItemType::Pin0 || !item->dragingImg) return;
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    const float tip = kPinTipOffset * eng::Screen::DesignScale();
    const eng::Vec2 picture = item->dragingImg->LocalToScreen({0, 0});
    const eng::Camera::Ray ray = camera->ScreenPointToRay({picture.x - tip, picture.y - tip});
    // One hit, the front-most: where two balloons' rims overlap, the tip bursts the one drawn
    // on top, never both. The orthographic camera's ray has no sideways part, so the cast
    // tests the point.
    const eng::RaycastHit2D hit = eng::Physics2D::Raycast({ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y}, 10);
    if (!hit) return;
    eng::GameObject* hitObject = &hit.collider->gameObject();
    for (size_t n = 0; n < balloons.size(); ++n) {
        if (balloons[n].main == hitObject) PopBalloon(int(n));
    }
}

void ScStageC5::PopBalloon(int n) {
    if (n < 0 || size_t(n) >= balloons.size() || balloons[size_t(n)].isPoped || !balloons[size_t(n)].main) return;
    C5Balloon& balloon = balloons[size_t(n)];
    hint->Pass(0, true);
    PlaySe("burst_popcorn", 1);

    eng::GameObject* main = balloon.main;
    for (eng::SpriteRenderer* sprite : main->GetComponentsInChildren<eng::SpriteRenderer>()) {
        if (!balloon.line || !sprite->gameObject().transform().IsChildOf(&balloon.line->transform())) sprite->SetEnabled(false);
    }
    for (eng::Collider2D* collider : main->GetComponents<eng::Collider2D>()) collider->SetEnabled(false);
    if (auto* body = main->GetComponent<eng::Rigidbody2D>()) body->SetBodyType(eng::RigidbodyType2D::Kinematic, true);
    // The load drops the moment the balloon bursts, not when its scraps vanish.
    for (eng::Joint2D* joint : main->GetComponents<eng::Joint2D>()) joint->SetEnabled(false);

    if (balloon.line) {
        eng::GameObject* line = balloon.line;
        line->SetActive(true);
        line->transform().SetLocalScale({0.5f, 0.5f, 1});
        eng::TweenScale(line, 3.0f, 0.15f, eng::Ease::OutQuart);
        if (auto* lineSprite = line->GetComponent<eng::SpriteRenderer>()) {
            lineSprite->color.a = 1;
            eng::TweenAlpha([lineSprite] { return lineSprite->color; }, [lineSprite](eng::Color c) { lineSprite->color = c; },
                            0, 0.15f, eng::Ease::InSine)
                .SetLink(line)
                .OnComplete([main] { main->SetActive(false); });
        } else {
            main->SetActive(false);
        }
    } else {
        main->SetActive(false);
    }

    if (n == 0) StartRoutine(DoPopedBalloon0());
    balloon.isPoped = true;
    WaitJudgeClear();
}

void ScStageC5::TouchDebug0(int balloonN) { PopBalloon(balloonN); }

void ScStageC5::WaitJudgeClear() {
    StopRoutine(crWaitJudgeClear);
    crWaitJudgeClear = StartRoutine(DoWaitJudgeClear());
}

eng::Routine ScStageC5::DoWaitJudgeClear() {
    co_await eng::Wait(kJudgeDelay);
    JudgeClear();
}

void ScStageC5::JudgeClear() {
    // A mistake already on its way wins: the stage never clears behind the mistake page.
    if (hasCleared || bool(crWaiteMistake) || balloons.size() < 6) return;
    auto kept = [this](size_t from, size_t to) {
        int count = 0;
        for (size_t i = from; i <= to; ++i) count += balloons[i].isPoped ? 0 : 1;
        return count;
    };
    if (kept(1, 3) != 1 || !hasBrosAHitMelon || kept(4, 5) != 1) return;
    hasCleared = true;
    StopRoutine(crWaitJudgeClear);
    StartRoutine(DoClear());
}

eng::Routine ScStageC5::DoClear() {
    stage->off_btn();
    co_await eng::NextFrame();
    // The brothers are the hero's way across the pits: one still coming down is waited for, or
    // the hero would roll into a pit ahead of him.
    for (float waited = 0; waited < kSettleSeconds && !BrothersSettled(); waited += eng::Time::deltaTime())
        co_await eng::NextFrame();
    // A brother who reached his crystals meanwhile is a mistake after all.
    if (crWaiteMistake) co_return;
    m_heroSetOff = true;
    stage->SetStageClear({}, 0.5f);
}

bool ScStageC5::BrothersSettled() const {
    for (size_t n = 0; n < abcBrros.size(); ++n) {
        // A still hanging from his own balloon sways where he is, out of the hero's way.
        if (n == 0 && balloons.size() > 1 && !balloons[1].isPoped) continue;
        const auto* body = abcBrros[n] ? abcBrros[n]->GetComponent<eng::Rigidbody2D>() : nullptr;
        if (body && eng::Vec2::Distance(body->velocity(), {0, 0}) > kSettledSpeed) return false;
    }
    return true;
}

eng::Routine ScStageC5::DoPopedBalloon0() {
    MenuBtn* menuBtn = ScIndex::instance->menuBtn;
    if (menuBtn) menuBtn->off_btn();
    co_await eng::Wait(kMelonWatchSeconds);
    if (!hasBrosAHitMelon && !hasCornerHitMelon) {
        WaiteMistake();
    } else if (!hasCleared && !bool(crWaiteMistake) && menuBtn) {
        menuBtn->on_btn();
    }
}

void ScStageC5::CollisionEnterCornerLeft(const eng::Collision2D& collision) {
    if (collision.gameObject && collision.gameObject->name() == "watermelon") hasCornerHitMelon = true;
}

void ScStageC5::CollisionEnterBros(int n, eng::GameObject* other) {
    if (!other) return;
    const std::string& name = other->name();
    if (n == 0 && name == "watermelon") {
        hasBrosAHitMelon = true;
        JudgeClear();
    } else if ((n == 1 && IsAnyOf(name, "holeB_0", "holeB_1")) || (n == 2 && IsAnyOf(name, "holeC_0", "holeC_1"))) {
        WaiteMistake();
    }
}

void ScStageC5::WaiteMistake() {
    // Once the hero is on its way out, a brother still settling into his pit changes nothing.
    if (crWaiteMistake || m_heroSetOff) return;
    crWaiteMistake = StartRoutine(DoWaiteMistake());
}

eng::Routine ScStageC5::DoWaiteMistake() {
    co_await MistakeAfter(kMistakeDelay);
}
