#pragma once
#include <vector>

#include "PointCounterStage.h"
#include "engine/render/sprite.h"

class WoodenBox;

// Stage B102: the counter of B10, but the numbers cannot be taken. The hammer smashes the
// wooden box, and out comes a phone that vibrates on and off. Held against the question-mark
// button while it buzzes, it runs the count up fast and sets the bird pecking in a frenzy.
// No mistake here.
class ScStageB102 : public PointCounterStage {
public:
    // Scene-configured.
    // The box holding the phone; its object takes the hammer.
    WoodenBox* dropWoodenBox = nullptr;
    // The phone lying in the scene, a pick-up; hidden until the box breaks.
    eng::SpriteRenderer* phone = nullptr;
    // 0 the phone at rest, 1 buzzing.
    std::vector<eng::SpriteRef> phoneSps;

    // Run-time.
    eng::RoutineHandle crVibe;
    bool isVibing = false;
    float prevPopTime = 0;
    float prevVibeTime = 0;
    float deltaVibeTime = 0;

    // Points a second of buzzing against the button.
    static constexpr float kPointsPerSecond = 600;
    // The button is probed at most this often while the phone is carried.
    static constexpr float kProbeInterval = 0.033333335f;
    static constexpr float kVibeOn = 0.8f;
    static constexpr float kVibeOff = 0.6f;

    void ChangePoint(int addPointN);
    void ShowNumTx(int addPointN);
    // The big box for taps, or the tight outline while an item is carried.
    void SetBtn0Collider(bool isBig);
    void StartVibe();
    void StopVibe(bool forceDraging);
    void DragStart(ItemObject* itemObj);
    void DragEnd(ItemObject* itemObj);
    void TouchItem(ItemObject* itemObj) override;
    void BreakedWoodenBox();

    void Update() override;

private:
    void Prepare() override;
    void PeckHit() override { ShowNumTx(1); }
    bool IsDraggingPhone() const;
    void ShowPhoneSprite(int index);
    void BirdIdle();
    void ProbeButton();
    eng::Routine DoDropWoodenBox();
    eng::Routine DoVibe();

    bool m_draggingPhone = false;
};
