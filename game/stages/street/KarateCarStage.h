#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/motion/curve.h"
#include "engine/motion/sequence.h"
#include "engine/motion/tween.h"
#include "game/motion/CurveKey.h"
#include "game/motion/TweenAssistance.h"
#include "game/stage/ScStageBase.h"

namespace eng {
class GameObject;
class TextMesh;
}  // namespace eng
class CharaKarate2;

// One floating point label: the number a punch scored rising from the fist.
struct PointTx {
    static constexpr bool kIsRecord = true;
    // The label's object; it carries the TextMesh that shows the number.
    eng::GameObject* trans = nullptr;
    eng::Tween tween;
    int point = 0;
};

// What the number-plate stages share: the player steers the karate fighter with the pad and
// the two buttons painted on the ground and punches the parked car; each punch that lands
// floats up its point value, and when the last four points, oldest first, read the car's
// number plate the car falls apart, the fighter runs off and the hero rolls on. Walking the
// fighter into the hero fails. The stages differ only in the plate's number.
class KarateCarStage : public ScStageBase {
public:
    // Scene-configured.
    bool isDebug_rightNum = false;
    CharaKarate2* karate = nullptr;
    TweenAssistance* bakuhatsu = nullptr;
    eng::GameObject* carBody = nullptr;
    std::vector<TweenAssistance*> carTire;
    std::vector<TweenAssistance*> smokes;
    std::vector<PointTx> pointTxs;
    // The labels' rise, as keys.
    std::vector<CurveKey> curve;
    eng::GameObject* pointBox = nullptr;
    eng::GameObject* wallL = nullptr;
    eng::GameObject* wallR = nullptr;

    // Run-time.
    bool hasTouchMove = false;
    bool hasTouchPunch = false;
    bool isMisstake = false;
    bool hasCleared = false;
    bool isPressingUp = false;
    bool isPressingRight = false;
    bool isPressingDown = false;
    bool isPressingLeft = false;
    eng::Vec3 baseCarBodyPos;
    eng::Sequence carTween;
    int pointTxCount = 0;
    std::vector<int> rightNums;
    std::vector<int> rightNums_debug = {1, 1, 1, 1};

    // The hit flash's start scale (its sprite sits on the flash, which maps canvas units to
    // the stage's): a strong punch bursts five times as wide as a weak one.
    static constexpr float kFlashScaleStrong = 100;
    static constexpr float kFlashScaleWeak = 20;
    static constexpr float kCanvasUnitsPerWorldUnit = 100;
    // A label that has risen keeps drifting up this fast (local units a second).
    static constexpr float kLabelDrift = 180;

    void EnterBtnCross(const std::string& direction);
    void DwonBtnCross(const std::string& direction);
    void ExitBtnCross(const std::string& direction);
    void UpBtnCross(const std::string& direction);
    void TouchBtnBall1();
    void TouchBtnBall2();

    void StageClearGoal() override;
    void FixedUpdate() override;
    void Update() override;

    // The last four points, oldest first, read the answer.
    bool JudgeClear() const;

protected:
    // Abstract: each stage gives its plate's number.
    explicit KarateCarStage(std::vector<int> answer) : rightNums(std::move(answer)) {}
    ~KarateCarStage() override = 0;

private:
    void Prepare() override;
    void Teardown() override;
    void CollisionEnterPombo(eng::GameObject* other) override;

    void PressCross(const std::string& direction);
    void ReleaseCross(const std::string& direction);
    bool* CrossFlag(const std::string& direction);
    void Punch(bool isStrong);
    void HasTouch(bool isMove);
    void SetHit(eng::Vec2 pos, int point, bool isStrong);
    void ShakeCar(bool vertical, float d);
    eng::TextMesh* LabelText(const PointTx& label) const;
    eng::Routine DoClear();
    eng::Routine DoHitPomboSumo();

    eng::AnimationCurve m_curve;
};
