/*
 * Turns a held button into the gymnast's lean and its release into her jump, and clears the stage
 * when she lands. Prepare hands her the landing callback, so she decides when a jump counts; this
 * class only reacts by breaking the soil and starting the clear. Two flags make the landing and
 * the hero's bump each take effect once.
 */
#include "ScStageB2.h"

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "game/items/ItemController.h"
#include "game/stage/ScStage.h"
#include "game/stages/street/CharaGymnast3.h"

ENG_REGISTER(ScStageB2, [](auto& t) {
    t.Base("ScStageBase")
        .Required("standBtn", &ScStageB2::standBtn)
        .Required("gymnast", &ScStageB2::gymnast)
        .Required("haleParticle", &ScStageB2::haleParticle)
        .Required("soil", &ScStageB2::soil)
        .State("hasHitGymnast", &ScStageB2::hasHitGymnast)
        .State("hasLanded", &ScStageB2::hasLanded)
        .Handler("touch_StandDwon", &ScStageB2::touch_StandDwon)
        .Handler("touch_StandUp", &ScStageB2::touch_StandUp);
});

void ScStageB2::Prepare() {
    soil->SetActive(true);
    gymnast->InitStand([this] { OnLanded(); });
    item->touchAction = [](ItemObject*) {};
}

void ScStageB2::touch_StandDwon() {
    if (!Interactable()) return;
    standBtn->color = {kPressedShade, kPressedShade, kPressedShade, 1};
    gymnast->destinationAngle = 1;
}

void ScStageB2::touch_StandUp() {
    // A button let go after the stage stopped taking input must not stay pressed-looking.
    standBtn->color = {1, 1, 1, 1};
    // The tint is restored on any release, but a jump needs a stage that still takes input.
    if (!Interactable()) return;
    gymnast->JumpStand();
}

void ScStageB2::OnLanded() {
    // A further landing must not replay the break or start a second clear.
    if (hasLanded) return;
    hasLanded = true;
    haleParticle->Play();
    soil->SetActive(false);
    PlaySe("break", 1);
    StartRoutine(DoClear());
}

eng::Routine ScStageB2::DoClear() { co_await ClearAfter(1.1f, {}, 0); }

void ScStageB2::CollisionEnterPombo(eng::GameObject* other) {
    // Only the object named headArea counts, and only its first touch makes the sound.
    if (hasHitGymnast || !other || other->name() != "headArea") return;
    hasHitGymnast = true;
    PlaySe("pombo_hit_soft", 0.6f);
}
