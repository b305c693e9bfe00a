/*
 * Finds, bursts and sets free the balloons of a bunch. BalloonUnderPinTip turns the carried pin's
 * position into a list index, which Pop accepts as it is, -1 included; Pop then runs BurstToLength
 * and Burst and marks the balloon. Burst by itself leaves isPoped alone, so a caller that uses it
 * directly must keep that flag. Release belongs to the start of play: it frees the held bodies
 * first, then switches off collisions between balloons and loads.
 */
#include "BalloonBunch.h"

#include <cmath>

#include "C5HoldUntilPlay.h"
#include "engine/core/registry.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/items/ItemController.h"
#include "game/items/ItemObject.h"

ENG_REGISTER_RECORD(C5Balloon, [](auto& r) {
    r.Required("main", &C5Balloon::main)
        .Field("line", &C5Balloon::line)
        .Field("reflection", &C5Balloon::reflection)
        .State("isPoped", &C5Balloon::isPoped);
});

namespace balloon_bunch {
namespace {

std::vector<eng::Collider2D*> Colliders(eng::GameObject* object) {
    return object ? object->GetComponents<eng::Collider2D>() : std::vector<eng::Collider2D*>{};
}

// What a balloon's string is tied to.
const eng::Rigidbody2D* LoadOf(eng::GameObject* balloon) {
    // Looks at one distance joint. No joint, or a joint tied to no body, gives null, so two
    // balloons without a load count as sharing one in Release.
    const auto* joint = balloon ? balloon->GetComponent<eng::DistanceJoint2D>() : nullptr;
    return joint ? joint->connectedBody : nullptr;
}

}  // namespace

int BalloonUnderPinTip(const ItemController& item, const std::vector<C5Balloon>& balloons) {
    ItemObject* carried = item.isDraging ? item.dragingItemObj() : nullptr;
    if (!carried || carried->itemType != ItemType::Pin0 || !item.dragingImg) return -1;
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return -1;
    // The offset is in design pixels and has to be scaled to the screen: at a scale of 2, a
    // picture centred at (400, 300) has its tip at (364, 264).
    const float tip = kPinTipOffset * eng::Screen::DesignScale();
    const eng::Vec2 picture = item.dragingImg->LocalToScreen({0, 0});
    const eng::Camera::Ray ray = camera->ScreenPointToRay({picture.x - tip, picture.y - tip});
    // One hit, the front-most: where two balloons' rims overlap, the tip bursts the one drawn
    // on top, never both. The orthographic camera's ray has no sideways part, so the cast
    // tests the point.
    const eng::RaycastHit2D hit = eng::Physics2D::Raycast({ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y}, 10);
    if (!hit) return -1;
    const eng::GameObject* hitObject = &hit.collider->gameObject();
    for (size_t n = 0; n < balloons.size(); ++n) {
        // Only a collider on the balloon's main object matches. Anything else hit first gives -1,
        // even with a balloon behind it.
        if (balloons[n].main == hitObject && !balloons[n].isPoped) return int(n);
    }
    return -1;
}

void Burst(C5Balloon& balloon, float lineScale) {
    eng::GameObject* main = balloon.main;
    if (!main) return;
    for (eng::SpriteRenderer* sprite : main->GetComponentsInChildren<eng::SpriteRenderer>()) {
        // The burst lines may sit inside the balloon, so their sprites are spared; the object
        // itself must stay active until they have faded.
        if (!balloon.line || !sprite->gameObject().transform().IsChildOf(&balloon.line->transform())) sprite->SetEnabled(false);
    }
    if (balloon.reflection) balloon.reflection->SetActive(false);
    for (eng::Collider2D* collider : main->GetComponents<eng::Collider2D>()) collider->SetEnabled(false);
    // A kinematic body no longer answers to gravity or forces, so the burst balloon does not fall
    // with its lines.
    if (auto* body = main->GetComponent<eng::Rigidbody2D>()) body->SetBodyType(eng::RigidbodyType2D::Kinematic, true);
    for (eng::Joint2D* joint : main->GetComponents<eng::Joint2D>()) joint->SetEnabled(false);

    eng::GameObject* line = balloon.line;
    auto* lineSprite = line ? line->GetComponent<eng::SpriteRenderer>() : nullptr;
    if (!lineSprite) {
        // With no lines to wait for, the balloon is hidden at once. Otherwise the end of the fade
        // hides it.
        main->SetActive(false);
        return;
    }
    line->SetActive(true);
    line->transform().SetLocalScale({0.5f, 0.5f, 1});
    eng::TweenScale(line, lineScale, 0.15f, eng::Ease::OutQuart);
    lineSprite->color.a = 1;
    eng::TweenAlpha([lineSprite] { return lineSprite->color; }, [lineSprite](eng::Color c) { lineSprite->color = c; }, 0,
                    0.15f, eng::Ease::InSine)
        .SetLink(line)
        .OnComplete([main] { main->SetActive(false); });
}

void HideLines(std::vector<C5Balloon>& balloons) {
    for (C5Balloon& balloon : balloons)
        if (balloon.line) balloon.line->SetActive(false);
}

void BurstToLength(C5Balloon& balloon, float lineLength) {
    // Divides out the balloon's own width. A length of 1 on a balloon with x scale -0.5 gives a
    // line scale of 2, which shows as 1 again; the absolute value keeps the sign from turning the
    // lines over. A width near zero falls back to 0.5, the size the lines start at, so they fade
    // without growing.
    const float scaleX = balloon.main ? std::fabs(balloon.main->transform().localScale().x) : 0;
    Burst(balloon, scaleX > 0.001f ? lineLength / scaleX : 0.5f);
}

bool Pop(std::vector<C5Balloon>& balloons, int n, float lineLength) {
    // The negative test comes before the casts, which would turn -1 into a huge index.
    if (n < 0 || size_t(n) >= balloons.size() || balloons[size_t(n)].isPoped || !balloons[size_t(n)].main) return false;
    BurstToLength(balloons[size_t(n)], lineLength);
    balloons[size_t(n)].isPoped = true;
    return true;
}

void Release(eng::GameObject* stageBox, std::vector<C5Balloon>& balloons, const std::vector<eng::GameObject*>& loadObjects) {
    if (stageBox) {
        // Comes before the collision work so that the joints are made where the box has come to
        // rest.
        for (C5HoldUntilPlay* hold : stageBox->GetComponentsInChildren<C5HoldUntilPlay>(true)) hold->Release();
    }
    std::vector<eng::Collider2D*> loads;
    auto collect = [&loads](eng::GameObject* object) {
        if (!object) return;
        for (eng::Collider2D* c : object->GetComponentsInChildren<eng::Collider2D>(true)) loads.push_back(c);
    };
    for (eng::GameObject* load : loadObjects) collect(load);
    for (C5Balloon& balloon : balloons) {
        if (!balloon.main) continue;
        for (eng::DistanceJoint2D* joint : balloon.main->GetComponents<eng::DistanceJoint2D>()) {
            // Two balloons on one load add its colliders twice, which only repeats the same ignore
            // calls.
            if (joint->connectedBody) collect(&joint->connectedBody->gameObject());
        }
    }
    for (size_t i = 0; i < balloons.size(); ++i) {
        for (eng::Collider2D* own : Colliders(balloons[i].main)) {
            for (eng::Collider2D* load : loads) eng::Physics2D::IgnoreCollision(*own, *load);
            // Starting at i + 1 visits each pair of balloons once.
            for (size_t j = i + 1; j < balloons.size(); ++j) {
                // Balloons on the same load keep colliding. If A and B carry one brother and C
                // another, A and B still push each other apart, while C passes through both.
                if (LoadOf(balloons[i].main) == LoadOf(balloons[j].main)) continue;
                for (eng::Collider2D* other : Colliders(balloons[j].main)) eng::Physics2D::IgnoreCollision(*own, *other);
            }
        }
    }
}

}  // namespace balloon_bunch
