/*
 * Flies a seed along a straight line each frame until it leaves the bounds or enters a trigger it
 * knows by name, then hides it or tweens it into a heap. A launch stores one of two callbacks, for
 * a full heap or for a hit on a numbered target. A hidden seed can be launched again, but one in
 * the heap stays there. The heap count is static, so seeds share it and take their places from it.
 */
#include "SuicaSeed.h"

#include <cmath>
#include <string>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "game/shell/SoundSe.h"

ENG_REGISTER(SuicaSeed, [](auto& t) {
    t.Field("isHeaping", &SuicaSeed::isHeaping)
        .Field("heapCount", &SuicaSeed::heapCount)
        .Field("startZ", &SuicaSeed::startZ)
        .Field("angle", &SuicaSeed::angle)
        .Field("heapFirstPos", &SuicaSeed::heapFirstPos);
});

void SuicaSeed::Init(eng::Vec2 firstPos) { heapFirstPos = firstPos; }

void SuicaSeed::Start() {
    m_started = true;
    startZ = transform().position().z;
    // The pool is made long before the man can spit; one launched in the frame it was made
    // must not be put away again.
    if (!m_launched) Hide();
}

void SuicaSeed::Launch(float a, eng::Vec3 mouthPos, std::function<void()> completeAction) {
    // Each overload clears the other's callback, because a reused seed may still hold one from its
    // last flight.
    heapCompleteAction = std::move(completeAction);
    hitAction = nullptr;
    Fly(a, mouthPos);
}

void SuicaSeed::Launch(float a, eng::Vec3 mouthPos, std::function<void(int, eng::Vec3)> targetAction) {
    hitAction = std::move(targetAction);
    heapCompleteAction = nullptr;
    Fly(a, mouthPos);
}

void SuicaSeed::Fly(float a, eng::Vec3 mouthPos) {
    // A seed launched before its Start has no startZ yet. The seed keeps its own depth; mouthPos.z
    // is ignored.
    if (!m_started) startZ = transform().position().z;
    m_launched = true;
    angle = a;
    transform().SetLocalRotation(eng::Random::Range(0.0f, 180.0f));
    transform().SetPosition({mouthPos.x, mouthPos.y, startZ});
    gameObject().SetActive(true);
    SoundSe::Play("close", 1);
}

void SuicaSeed::Hide() { gameObject().SetActive(false); }

void SuicaSeed::Update() {
    if (isHeaping) return;
    const float radians = angle * float(M_PI) / 180.0f;
    const float step = kSpeed * eng::Time::deltaTime();
    eng::Vec3 local = transform().localPosition();
    local.x += std::cos(radians) * step;
    local.y += std::sin(radians) * step;
    transform().SetLocalPosition(local);
    const eng::Vec3 world = transform().position();
    if (std::fabs(world.x) > kBoundsX || std::fabs(world.y) > kBoundsY) Hide();
}

int SuicaSeed::TargetNumber(const std::string& name) {
    if (name.size() != 6 || name.compare(0, 5, "fungi") != 0) return -1;
    const char digit = name[5];
    return digit >= '0' && digit <= '5' ? digit - '0' : -1;
}

void SuicaSeed::OnTriggerEnter2D(eng::Collider2D& other) {
    // A seed in the heap stays there, whatever its settling crosses.
    if (isHeaping || !gameObject().activeSelf()) return;
    const std::string& name = other.gameObject().name();
    if (name == "s10_ground_w200" || name == "chair2") {
        Hide();
    } else if (name == "chair1") {
        crHeap = StartRoutine(DoHeap());
    } else if (const int target = TargetNumber(name); target >= 0) {
        if (hitAction) hitAction(target, transform().localPosition());
        Hide();
    }
}

eng::Routine SuicaSeed::DoHeap() {
    if (heapedSeedCount >= kHeapPlaces) {
        Hide();
        co_return;
    }
    // Stops Update from moving the seed, which would fight the tweens below.
    isHeaping = true;
    heapCount = heapedSeedCount;
    ++heapedSeedCount;
    // Fires as the 48th seed starts to fall into place, not when it comes to rest 0.8 seconds
    // later.
    if (heapedSeedCount == kHeapPlaces && heapCompleteAction) heapCompleteAction();
    // The eleventh seed has heapCount 10: column 10 % 8 = 2 and row 10 / 8 = 1, so it settles 34
    // along x and 16 along y from heapFirstPos, give or take 2.
    const float x = heapFirstPos.x + float(heapCount % seedMaxRow) * seedMarginX + eng::Random::Range(-2.0f, 2.0f);
    const float y = heapFirstPos.y + float(heapCount / seedMaxRow) * seedMarginY + eng::Random::Range(-2.0f, 2.0f);
    eng::TweenLocalPositionX(&gameObject(), x, kHeapSeconds, eng::Ease::Linear);
    eng::TweenLocalPositionY(&gameObject(), y, kHeapSeconds, eng::Ease::InQuad);
    co_await eng::Wait(2.5);
}
