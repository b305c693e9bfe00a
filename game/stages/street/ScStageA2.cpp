/*
 * Drives two chains that meet at the watering pot. Touching the first man runs a short cheer that
 * moves the bodybuilder to his next pose, and dropping the bag on him sets hasBag, which SetMan2
 * uses to draw the pose. While input is allowed, Update looks for buds under the pot's spout and
 * grows them; each growth calls JudgeClear, and the last one starts the clear. Prepare has to run
 * first, since it puts both men, the flags and the bridge collider in their starting state.
 */
#include "ScStageA2.h"

#include "WateringPot.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_tweens.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/items/HintController.h"
#include "game/items/ItemController.h"
#include "game/items/ItemObject.h"
#include "game/motion/TweenAssistance.h"
#include "game/shell/SoundSe.h"
#include "game/stage/ScStage.h"

ENG_REGISTER_RECORD(Man2Prop, [](auto& r) { r.Required("pose", &Man2Prop::pose).Required("bag", &Man2Prop::bag); });

ENG_REGISTER(Flower2, [](auto& t) {
    t.Required("flowerTw", &Flower2::flowerTw)
        .Required("petal", &Flower2::petal)
        .Required("leaf1", &Flower2::leaf1)
        .Required("leaf2", &Flower2::leaf2)
        .Required("bud", &Flower2::bud)
        .Required("ball", &Flower2::ball)
        .Field("startClr", &Flower2::startClr)
        .Field("endClr", &Flower2::endClr)
        .Field("isGrow", &Flower2::isGrow);
});

ENG_REGISTER(ScStageA2, [](auto& t) {
    t.Base("ScStageBase")
        .Required("man1_hand1", &ScStageA2::man1_hand1)
        .Required("man1_hand2", &ScStageA2::man1_hand2)
        .Required("man1_voice", &ScStageA2::man1_voice)
        .Required("man2Props", &ScStageA2::man2Props)
        .Required("man2", &ScStageA2::man2)
        .Required("pole1", &ScStageA2::pole1)
        .Required("pole1BlankSp", &ScStageA2::pole1BlankSp)
        .Required("flowers", &ScStageA2::flowers)
        .Required("itemPot", &ScStageA2::itemPot)
        .Required("flowerCollider", &ScStageA2::flowerCollider)
        .State("hasBag", &ScStageA2::hasBag)
        .State("currentMan2Num", &ScStageA2::currentMan2Num)
        .State("hasCleared", &ScStageA2::hasCleared)
        .Handler("TouchMan1", &ScStageA2::TouchMan1);
});

namespace {

void Show(eng::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

// ---- Flower2 ----

void Flower2::Start() { ball->color = startClr; }

void Flower2::Grow() {
    // The box goes off so the spout stops finding this flower. isGrow is set now rather than after
    // the animation, because JudgeClear reads it right after this call.
    if (auto* box = GetComponent<eng::BoxCollider2D>()) box->SetEnabled(false);
    isGrow = true;
    gameObject().SetActive(true);
    StartRoutine(DoGrow());
}

// The parts overlap: the stem tween and bud start at 0 s, the first leaf at 0.21 s, the second
// leaf and petal at 0.42 s. The last of them ends at about 1.05 s.
eng::Routine Flower2::DoGrow() {
    flowerTw->Animate(1, 0.7f, eng::Ease::InOutSine);
    bud->Animate(1, 0.42f, eng::Ease::InQuad);
    SoundSe::Play("up_imomushi", 0.5f);
    co_await eng::Wait(0.21);
    leaf1->Animate(1, 0.63f, eng::Ease::OutQuad);
    co_await eng::Wait(0.21);
    leaf2->Animate(1, 0.63f, eng::Ease::OutQuad);
    petal->Animate(1, 0.63f, eng::Ease::OutQuad);
    eng::TweenColor(ball, endClr, 0.28f);
}

// ---- ScStageA2 ----

void ScStageA2::Prepare() {
    // Without poses SetMan2 would take a remainder by zero, and without flowers WaterUnderSpout
    // would never reach JudgeClear.
    if (man2Props.empty() || flowers.empty()) {
        eng::Log::Error(gameObject().scene()->name(), ": ", gameObject().Path(),
                        ": ScStageA2 needs at least one pose in man2Props and one bud in flowers");
        return;
    }
    hasBag = false;
    currentMan2Num = 0;
    SetMan2(false);
    Show(man1_hand1, true);
    Show(man1_hand2, false);
    Show(&man1_voice->gameObject(), false);
    flowerCollider->SetEnabled(false);
    Timeline_1();
}

void ScStageA2::Timeline_1() {
    // The bag goes to the bodybuilder, who holds it in every pose from now on.
    item->AddAction(man2, ItemType::Bag, [this] {
        hint->Pass(1, true);
        hasBag = true;
        // Redraws the current pose with the bag in it; the pose itself stays.
        SetMan2(false);
    }, {}, true);
}

void ScStageA2::SetMan2(bool poseChange) {
    // Wraps round after the last pose: with three poses, 2 goes back to 0.
    if (poseChange) currentMan2Num = (currentMan2Num + 1) % int(man2Props.size());
    for (size_t i = 0; i < man2Props.size(); ++i) {
        const bool shown = int(i) == currentMan2Num;
        Show(man2Props[i].pose, shown);
        // Only the shown pose's bag is updated. The others catch up when their turn comes, so a
        // change of hasBag shows in them then.
        if (shown) Show(man2Props[i].bag, hasBag);
    }
}

void ScStageA2::TouchMan1() {
    if (!Interactable()) return;
    // A touch 0.05 s into a cheer finds the pose change still due and makes it at once, then the
    // new cheer makes its own. A touch at 0.4 s finds it done and only restarts the cheer.
    if (crTouchMan1.IsRunning()) {
        StopRoutine(crTouchMan1);
        if (m_posePending) SetMan2(true);
    }
    crTouchMan1 = StartRoutine(DoTouchMan1());
}

eng::Routine ScStageA2::DoTouchMan1() {
    m_posePending = true;
    hint->Pass(2, true);
    PlaySe("bodybuilder", 1);
    Show(man1_hand1, false);
    Show(man1_hand2, true);
    man1_voice->Animate(0, 1, 0.3f, eng::Ease::OutQuad);
    co_await eng::Wait(0.1);
    // Cleared together with the pose change, with no wait between, so an interrupted cheer can
    // neither lose the change nor make it twice.
    m_posePending = false;
    SetMan2(true);
    co_await eng::Wait(0.6);
    Show(man1_hand1, true);
    Show(man1_hand2, false);
    Show(&man1_voice->gameObject(), false);
}

void ScStageA2::TouchItem(ItemObject* itemObj) {
    if (!itemObj) return;
    switch (itemObj->itemType) {
        case ItemType::Pot:
            hint->Pass(3, true);
            // He keeps the bag he holds now; the next pose is without it.
            hasBag = false;
            // The post's picture is replaced by pole1BlankSp as the pot is taken.
            pole1->sprite = pole1BlankSp;
            break;
        case ItemType::Bag:
            hint->Pass(0, true);
            break;
        default:
            break;
    }
}

void ScStageA2::Update() {
    // The clear switches the box off mid-drag, which leaves the carried picture frozen where
    // it was: from then on it waters nothing.
    if (!Interactable()) return;
    WaterUnderSpout();
}

void ScStageA2::WaterUnderSpout() {
    for (eng::Collider2D* hit : CollidersUnderSpout(*item, *itemPot)) {
        auto* flower = hit->gameObject().GetComponent<Flower2>();
        // Other colliders under the spout are passed over, as is a flower already growing, even
        // one started by an earlier hit in this same pass.
        if (!flower || flower->isGrow) continue;
        for (Flower2* bud : flowers) {
            // Only buds listed in flowers may grow, the same list JudgeClear counts.
            if (bud != flower) continue;
            flower->Grow();
            JudgeClear();
        }
    }
}

// Passes as soon as the last bud starts to grow, not when it is in full bloom. hasCleared keeps
// DoClear from being started twice.
void ScStageA2::JudgeClear() {
    if (hasCleared) return;
    for (Flower2* flower : flowers)
        if (!flower->isGrow) return;
    hasCleared = true;
    StartRoutine(DoClear());
}

eng::Routine ScStageA2::DoClear() {
    // Input stops at once: a cheer or a second pick-up must not start in the pause.
    stage->off_btn();
    co_await eng::Wait(0.5);
    // The collider was off since Prepare; it goes on half a second after the last watering, before
    // the clear is run.
    flowerCollider->SetEnabled(true);
    co_await ClearAfter(0.4f);
}
