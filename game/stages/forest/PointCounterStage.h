#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/motion/sequence.h"
#include "engine/motion/tween.h"
#include "game/stage/ScStageBase.h"

namespace eng {
class GameObject;
class ParticleEmitter;
class SpriteRenderer;
class TextMesh;
}  // namespace eng
class CharaBird;
class CharaBird2;

// One pop-up number: its object, and where it comes to rest (its local position at start).
// A box slot may hold the same object again later: the numbers are reused in turn, so the
// stage and the box only ever refer to them.
struct StageB10NumText {
    static constexpr bool kIsRecord = true;
    eng::GameObject* numObj = nullptr;
    eng::Vec3 pos;
    // Its running flight (the stages whose numbers fade out by themselves).
    eng::Sequence sequence;
};

// The point counter of the forest's pecking-bird stages: a stone in the way, the points over a
// denominator with a progress bar, and a question-mark button that the bird pecks for a point.
// When the points reach the denominator the bird flies off, the bar turns gold, the hero is
// sent on and the stone breaks. Each stage says what a peck's hit adds and how points change.
class PointCounterStage : public ScStageBase {
public:
    // Scene-configured.
    // The bird drawn as sprites for the fly-off; its TweenAssistance's end is where it goes.
    CharaBird* birdImg = nullptr;
    CharaBird2* birdSpine = nullptr;
    eng::SpriteRenderer* btn0 = nullptr;
    std::vector<StageB10NumText> numTxes;
    eng::TextMesh* txPoint = nullptr;
    eng::TextMesh* txDenominator = nullptr;
    // Sliced; its width follows the ratio and its left end stays put.
    eng::SpriteRenderer* bar = nullptr;
    eng::GameObject* stone1 = nullptr;
    eng::ParticleEmitter* particle = nullptr;

    // Run-time.
    int currentNumTxCount = 0;
    float numTxFirstScale = 1;
    // The bar's width (world units; 100 canvas units each) and local x at ratio 1 and 0.
    float barMaxW = 7.18f;
    float barMinW = 0.01f;
    float barMaxX = 54;
    float barMinX = -304.5f;
    float denominator = 3000;
    float point = 0;
    eng::Color barEndClr{214 / 255.0f, 152 / 255.0f, 68 / 255.0f, 1};
    bool hasCleared = false;

    void touch_btn0Dwon();
    void touch_btn0Up();
    void touch_btn0Click(int shift);

    void ChangeBar(float duration);
    void JudgeClear();

    // A number as the counter shows it: the shortest decimal that reads back the same.
    static std::string NumberText(float value);
    // The number read from "1" followed by a shown number (5 gives 15).
    static float WithLeadingOne(const std::string& shown);

protected:
    // Props in their first state: the fly-off bird hidden, the numbers hidden at their
    // places, the counter shown.
    void PrepareCounter();
    void ShowPoint();
    void ShowDenominator();
    void ChangeBtn0Color(bool toWhite);
    // A peck struck the button.
    virtual void PeckHit() = 0;
    eng::Routine DoClear();

    eng::Tween m_barSize;
    eng::Tween m_barX;
    eng::Tween m_barColor;
    eng::Tween m_countDown;
    eng::RoutineHandle m_clear;
};
