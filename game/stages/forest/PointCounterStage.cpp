/*
 * Runs a counter that a pecking bird fills, and the timed scene that follows when it is full. A
 * click only starts the peck; PeckHit, supplied by the derived stage, is called when the beak
 * strikes. ShowPoint, ChangeBar and JudgeClear read point and denominator as they stand, so both
 * must be up to date first, and denominator must not be zero. JudgeClear starts DoClear once the
 * ratio reaches 1, and DoClear paces its steps with waits while its tweens run alongside.
 */
#include "PointCounterStage.h"

#include <charconv>
#include <cmath>

#include "CharaBird.h"
#include "CharaBird2.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_tweens.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "game/items/HintController.h"
#include "game/motion/TweenAssistance.h"
#include "game/stage/ScStage.h"

ENG_REGISTER_RECORD(StageB10NumText, [](auto& r) {
    r.Field("numObj", &StageB10NumText::numObj)
        .State("pos", &StageB10NumText::pos)
        .State("sequence", [](StageB10NumText& n) { return n.sequence.IsActive() ? "running" : "none"; });
});

ENG_REGISTER(PointCounterStage, [](auto& t) {
    t.Base("ScStageBase")
        .Required("birdImg", &PointCounterStage::birdImg)
        .Required("birdSpine", &PointCounterStage::birdSpine)
        .Required("btn0", &PointCounterStage::btn0)
        .Required("numTxes", &PointCounterStage::numTxes)
        .Required("txPoint", &PointCounterStage::txPoint)
        .Required("txDenominator", &PointCounterStage::txDenominator)
        .Required("bar", &PointCounterStage::bar)
        .Required("stone1", &PointCounterStage::stone1)
        .Required("particle", &PointCounterStage::particle)
        .State("currentNumTxCount", &PointCounterStage::currentNumTxCount)
        .State("numTxFirstScale", &PointCounterStage::numTxFirstScale)
        .State("barMaxW", &PointCounterStage::barMaxW)
        .State("barMinW", &PointCounterStage::barMinW)
        .State("barMaxX", &PointCounterStage::barMaxX)
        .State("barMinX", &PointCounterStage::barMinX)
        .State("denominator", &PointCounterStage::denominator)
        .State("point", &PointCounterStage::point)
        .State("barEndClr", &PointCounterStage::barEndClr)
        .State("hasCleared", &PointCounterStage::hasCleared)
        .Handler("touch_btn0Dwon", &PointCounterStage::touch_btn0Dwon)
        .Handler("touch_btn0Up", &PointCounterStage::touch_btn0Up)
        .Handler("touch_btn0Click", &PointCounterStage::touch_btn0Click);
});

namespace {

constexpr int kHintButton = 0;
constexpr float kPressedGrey = 0.8f;

}  // namespace

std::string PointCounterStage::NumberText(float value) {
    char buffer[64];
    // Fixed format keeps large values out of exponent form. Any finite float fits in 64 characters
    // this way, and to_chars writes no terminator, so the end comes from result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

float PointCounterStage::WithLeadingOne(const std::string& shown) {
    const std::string digits = "1" + shown;
    float value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must parse: "0.5" becomes 10.5, while "-5" becomes "1-5", which stops at the
    // minus and gives 0.
    return result.ec == std::errc() && result.ptr == digits.data() + digits.size() ? value : 0;
}

void PointCounterStage::PrepareCounter() {
    birdImg->gameObject().SetActive(false);
    for (StageB10NumText& num : numTxes) {
        num.pos = num.numObj->transform().localPosition();
        num.numObj->SetActive(false);
    }
    // front() needs at least one number in numTxes.
    numTxFirstScale = numTxes.front().numObj->transform().localScale().x;
    ShowPoint();
    ShowDenominator();
    ChangeBar(0.2f);
}

void PointCounterStage::ShowPoint() { txPoint->text = NumberText(point); }
void PointCounterStage::ShowDenominator() { txDenominator->text = NumberText(denominator); }

void PointCounterStage::ChangeBtn0Color(bool toWhite) {
    const float c = toWhite ? 1 : kPressedGrey;
    btn0->color = {c, c, c, 1};
}

void PointCounterStage::touch_btn0Dwon() {
    if (!Interactable()) return;
    ChangeBtn0Color(false);
}

void PointCounterStage::touch_btn0Up() {
    // Always: a press the stage stopped taking mid-way still lets go of the tint.
    ChangeBtn0Color(true);
}

void PointCounterStage::touch_btn0Click(int) {
    if (!Interactable()) return;
    hint->Pass(kHintButton, true);
    birdSpine->AnimationPeck([this] { PeckHit(); });
}

void PointCounterStage::ChangeBar(float duration) {
    const float r = point / denominator;
    // A new change starts from wherever the bar stands now.
    m_barSize.Kill();
    m_barX.Kill();
    // Not clamped: points past the goal draw a longer bar until the clear brings them back.
    const eng::Vec2 size{eng::Lerp(barMinW, barMaxW, r) * 100, bar->DrawnSize().y};
    // Width and x share duration and ease so that the left end holds still. With a centred bar and
    // the default limits, ratio 0.5 gives width 359.5 and x -125.25, so the left end is at -305,
    // the same as at ratios 0 and 1.
    m_barSize = eng::TweenSize(bar, size, duration, eng::Ease::OutQuad);
    m_barX = eng::TweenLocalPositionX(&bar->gameObject(), eng::Lerp(barMinX, barMaxX, r), duration, eng::Ease::OutQuad);
}

void PointCounterStage::JudgeClear() {
    if (hasCleared || point / denominator < 1) return;
    // Set before the routine starts, so later points cannot start a second clear.
    hasCleared = true;
    m_clear = StartRoutine(DoClear());
}

eng::Routine PointCounterStage::DoClear() {
    stage->off_btn();
    ChangeBtn0Color(true);
    // Off_btn ended any carry, so the button has its tap collider back; the shrinking button
    // takes nothing more, and a collider at no size has no shape.
    for (eng::Collider2D* collider : btn0->gameObject().GetComponents<eng::Collider2D>()) collider->SetEnabled(false);
    eng::GameObject* button = &btn0->gameObject();
    eng::TweenScale(button, 0, 0.5f, eng::Ease::OutBack);
    m_barColor.Kill();
    m_barColor = eng::TweenColor(bar, barEndClr, 0.2f, eng::Ease::OutQuad);
    co_await eng::Wait(1);

    eng::GameObject* flyer = &birdImg->gameObject();
    flyer->SetActive(true);
    birdSpine->gameObject().SetActive(false);
    // birdImg has been hidden since PrepareCounter, so its Start may come after this call;
    // CharaBird::Start leaves a running flap alone.
    birdImg->Flutter();
    if (auto* path = flyer->GetComponent<TweenAssistance>()) {
        const eng::Vec3 to = path->GetPositionLeap(1);
        // The two eases differ to bend the path: halfway through the time, the bird has covered
        // 75% of the height and 25% of the way across.
        eng::TweenLocalPositionY(flyer, to.y, 1.2f, eng::Ease::OutQuad);
        // The flight goes on while the routine moves ahead, so the bird is held by handle and left
        // alone if it no longer exists when the tween ends.
        eng::TweenLocalPositionX(flyer, to.x, 1.2f, eng::Ease::InQuad).OnComplete([bird = birdImg->handle()] {
            if (auto* b = static_cast<CharaBird*>(bird.Get())) {
                b->StopFlutter();
                b->gameObject().SetActive(false);
            }
        });
    }
    if (point > denominator) {
        const float from = point;
        // The old total is kept for the text, and point is lowered first because ChangeBar reads
        // it. From 3500 of 3000, bar and text both come down to 3000 in 0.4 s.
        point = denominator;
        ChangeBar(0.4f);
        m_countDown.Kill();
        m_countDown = eng::TweenValue(from, denominator, 0.4f, [this](float shown) {
            txPoint->text = NumberText(std::floor(shown));
        }, eng::Ease::Linear).SetLink(&txPoint->gameObject());
    }
    // The flight takes 1.2 s, so the stage is declared clear about 0.2 s before the bird is gone,
    // 2 s into the routine; the stone breaks at 4.2 s.
    co_await eng::Wait(1);

    stage->SetStageClear({}, 0);
    co_await eng::Wait(2.2f);

    stone1->SetActive(false);
    particle->Play();
    PlaySe("break", 1);
}
