/*
 * Dresses a character by its number and makes it wince when struck. Start picks the pictures;
 * collisions then trigger the wince and are passed on to the stage through collisionEnterAction.
 * The wince is a single routine whose handle is kept, so a new strike replaces the one still
 * running.
 */
#include "CharaAbcBros4.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/physics/collision.h"
#include "game/shell/SoundSe.h"

ENG_REGISTER(CharaAbcBros4, [](auto& t) {
    t.Field("charaN", &CharaAbcBros4::charaN)
        .Field("hearSps", &CharaAbcBros4::hearSps)
        .Field("markSps", &CharaAbcBros4::markSps)
        .Field("faceSps", &CharaAbcBros4::faceSps)
        .Field("hearImg", &CharaAbcBros4::hearImg)
        .Field("markImg", &CharaAbcBros4::markImg)
        .Field("faceImg", &CharaAbcBros4::faceImg)
        .Handler("AnimateHit", &CharaAbcBros4::AnimateHit)
        .State("collisionEnterAction", &CharaAbcBros4::collisionEnterAction)
        .State("hasHitWatermelon", &CharaAbcBros4::hasHitWatermelon)
        .State("hasHitPombo", &CharaAbcBros4::hasHitPombo)
        .State("prevCollisionEnteredName", &CharaAbcBros4::prevCollisionEnteredName);
});

namespace {

const eng::Sprite* Pick(const std::vector<eng::SpriteRef>& sprites, int index, const char* field, const eng::GameObject& owner) {
    // An empty slot in the list is treated like an index out of range: it is logged, and the
    // caller hands the null on to SetSprite.
    if (index >= 0 && size_t(index) < sprites.size() && sprites[size_t(index)]) return sprites[size_t(index)].get();
    eng::Log::Error("CharaAbcBros4 on ", owner.Path(), ": ", field, " has no sprite at ", index);
    return nullptr;
}

}  // namespace

void CharaAbcBros4::Start() {
    if (hearImg) hearImg->SetSprite(Pick(hearSps, charaN, "hearSps", gameObject()));
    if (markImg) markImg->SetSprite(Pick(markSps, charaN, "markSps", gameObject()));
    ShowFace(0);
}

void CharaAbcBros4::ShowFace(size_t index) {
    if (faceImg) faceImg->SetSprite(Pick(faceSps, int(index), "faceSps", gameObject()));
}

void CharaAbcBros4::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!collision.gameObject) return;
    eng::GameObject* other = collision.gameObject;
    const std::string name = other->name();
    // The flags are separate, so the watermelon and the hero can each set off one wince; nothing
    // here clears them.
    if (name == "watermelon" && !hasHitWatermelon) {
        hasHitWatermelon = true;
        AnimateHit();
    }
    if (name == "pombo" && !hasHitPombo) {
        hasHitPombo = true;
        AnimateHit();
    }
    // A body resting on something touches it again and again; the stage hears each new thing once.
    if (name != prevCollisionEnteredName && collisionEnterAction) collisionEnterAction(other);
    // Only the latest name is kept, so floor, floor, pombo, floor is reported as floor, pombo,
    // floor. Two objects with the same name, one after the other, count as one.
    prevCollisionEnteredName = name;
}

void CharaAbcBros4::AnimateHit() {
    // A second strike restarts the wince; the face goes back to its own side first, so an odd
    // number of flips cut short never leaves it mirrored.
    StopRoutine(crAnimateHit);
    if (faceImg) {
        eng::Transform& face = faceImg->transform();
        face.SetLocalScale({std::abs(face.localScale().x), 1, 1});
    }
    crAnimateHit = StartRoutine(DoAnimateHit());
}

eng::Routine CharaAbcBros4::DoAnimateHit() {
    SoundSe::Play("pombo_hit_soft", 0.6f);
    // Face 1 is the struck look and face 0 the resting one set in Start.
    ShowFace(1);
    for (int i = 0; i < kFaceFlips; ++i) {
        if (faceImg) {
            eng::Transform& face = faceImg->transform();
            // Negating x mirrors the face on each pass: 1, -1, 1. It ends on its own side only if
            // kFaceFlips is even.
            face.SetLocalScale({-face.localScale().x, 1, 1});
        }
        co_await eng::Wait(kFaceFlipSeconds);
    }
    ShowFace(0);
}
