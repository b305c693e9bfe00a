/*
 * Lets the player move four coloured balls between the scene, the item box and four circles, and
 * passes each placement on to the gymnast. Prepare must run first: it empties the circles, hands
 * the gymnast the callback that starts the clear, and registers a drop action for each pair of
 * circle and ball. A circle keeps no number of its own; its sprite renderer is the whole state,
 * enabled meaning filled and the sprite telling the colour.
 */
#include "ScStageB1.h"

#include "CharaGymnast4.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "game/items/HintController.h"
#include "game/items/ItemController.h"
#include "game/items/ItemObject.h"
#include "game/shell/ScIndex.h"
#include "game/shell/SoundSe.h"
#include "game/stage/CharaPombo.h"
#include "game/stage/ScStage.h"

ENG_REGISTER(ScStageB1, [](auto& t) {
    t.Base("ScStageBase")
        .Required("dropBalls", &ScStageB1::dropBalls)
        .Required("itemBalls", &ScStageB1::itemBalls)
        .Required("ballSps", &ScStageB1::ballSps)
        .Required("gymnast", &ScStageB1::gymnast)
        .Handler("TouchItemBall", &ScStageB1::TouchItemBall)
        .Handler("TouchFukidashiBall", &ScStageB1::TouchFukidashiBall)
        .State("hasGottenBall", &ScStageB1::hasGottenBall)
        .State("hasCleared", &ScStageB1::hasCleared)
        .State("hasHitGymnast", &ScStageB1::hasHitGymnast);
});

namespace {

constexpr ItemType kBallTypes[] = {ItemType::Ball0, ItemType::Ball1, ItemType::Ball2, ItemType::Ball3};

eng::Vec3 WorldPos(const eng::GameObject& object) { return object.transform().position(); }

}  // namespace

int ScStageB1::GetBallNum(ItemType itemType) {
    switch (itemType) {
        case ItemType::Ball1: return 1;
        case ItemType::Ball2: return 2;
        case ItemType::Ball3: return 3;
        default: return 0;
    }
}

// Turns the picture in a circle back into its colour number, the index of the first equal sprite.
// An unknown sprite gives 0, the same as ball 0.
int ScStageB1::GetBallNum(const eng::SpriteRef& sprite) const {
    for (size_t i = 0; i < ballSps.size(); ++i)
        if (ballSps[i] == sprite) return int(i);
    return 0;
}

// The object that takes the drops is the ball picture's parent, or the picture itself if it has no
// parent.
eng::GameObject* ScStageB1::Circle(int n) const {
    eng::Transform* parent = dropBalls[size_t(n)]->transform().parent();
    return parent ? &parent->gameObject() : &dropBalls[size_t(n)]->gameObject();
}

void ScStageB1::Prepare() {
    // One circle per limb and one ball per colour: the script indexes them by number.
    if (dropBalls.size() != 4 || itemBalls.size() != 4 || ballSps.size() != 4) {
        eng::Log::Error(gameObject().scene()->name(), ": ", gameObject().Path(),
                        ": ScStageB1 needs 4 dropBalls, itemBalls and ballSps");
        return;
    }
    for (eng::SpriteRenderer* ball : dropBalls) ball->SetEnabled(false);
    gymnast->Init([this] { JudgeClear(); });
    // The circles take every ball for the whole stage: a drop on a full circle swaps the balls.
    for (int circle = 0; circle < 4; ++circle)
        for (ItemType type : kBallTypes)
            item->AddAction(Circle(circle), type, [this, circle, type] { DropItem(circle, type); });
}

// The first ball taken goes through touch_item; later ones are put straight into the box and
// hidden here.
void ScStageB1::TouchItemBall(int ballN) {
    if (!Interactable() || ballN < 0 || ballN >= int(itemBalls.size())) return;
    ItemObject* ball = itemBalls[size_t(ballN)];
    if (!hasGottenBall) {
        hasGottenBall = true;
        item->touch_item(ball);
        return;
    }
    item->QuickAddItem(ball, WorldPos(ball->gameObject()), 0);
    ball->gameObject().SetActive(false);
}

void ScStageB1::DropItem(int fukidashiN, ItemType itemType) {
    hint->Pass(0, true);
    eng::SpriteRenderer* shown = dropBalls[size_t(fukidashiN)];
    // The old ball must go back to the box before the sprite is overwritten, as only the sprite
    // tells which it was. Dropping Ball3 on circle 2 showing colour 1 returns itemBalls[1], then
    // sets ballSps[3] and calls ChangeTarget(2, 3).
    if (shown->enabled())
        item->QuickAddItem(itemBalls[size_t(GetBallNum(shown->sprite))], WorldPos(*Circle(fukidashiN)), 0);
    shown->sprite = ballSps[size_t(GetBallNum(itemType))];
    shown->SetEnabled(true);
    gymnast->ChangeTarget(fukidashiN, GetBallNum(shown->sprite));
}

void ScStageB1::TouchFukidashiBall(int ballN) {
    if (!Interactable() || ballN < 0 || ballN >= int(dropBalls.size())) return;
    eng::SpriteRenderer* shown = dropBalls[size_t(ballN)];
    // An emptied circle keeps its last sprite, so only the enabled flag shows that there is
    // nothing to return.
    if (!shown->enabled()) return;
    item->QuickAddItem(itemBalls[size_t(GetBallNum(shown->sprite))], WorldPos(*Circle(ballN)), 0);
    shown->SetEnabled(false);
    gymnast->RemoveTarget(ballN);
}

void ScStageB1::JudgeClear() {
    // The gymnast may report more than once; a second clear routine must not start.
    if (hasCleared) return;
    hasCleared = true;
    StartRoutine(DoClear());
}

eng::Routine ScStageB1::DoClear() {
    co_await ClearAfter(0.5f);
}

void ScStageB1::CollisionEnterPombo(eng::GameObject* collisionObj) {
    if (!collisionObj || collisionObj->tag() != "CharaA" || hasHitGymnast) return;
    hasHitGymnast = true;
    PlaySe("pombo_hit_soft", 0.6f);
    gymnast->AnimationHit();
}
