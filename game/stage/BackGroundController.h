#pragma once
#include "engine/core/component.h"
#include "engine/motion/ease.h"
#include "engine/motion/tween.h"
#include "game/motion/TweenAssistance.h"

namespace eng {
class RectTransform;
}
class FadeOverlay;
class ScrollTextureImage;
class ScrollTextureRenderer;
class StageClearLabel;

// The chapter backgrounds and every move between stages: the entrance of a stage chosen on
// the stage select, the exit after a clear under the clear label, the walk to the next stage,
// the way into the ending, and the instant placement of a retry. While the stage travels the
// layers scroll their textures (far slowest), so the hero seems to roll from stage to stage.
// The item box strip rides in and out with the stage.
//
// The moves are routines the stage flow awaits as steps of its road; which stage is loaded,
// released or followed by which page is the flow's business, never the background's.
class BackGroundController : public eng::Component {
public:
    // Chapter parts, scene-configured: s10_ Street, s20_ Forest, s30_ Cave (no far or middle
    // layer). Each layer and ground carries a TweenAssistance whose start and end positions
    // (and, for the ground, start scale) are its layout.
    eng::GameObject* s10_backBox = nullptr;
    ScrollTextureRenderer* s10_back1 = nullptr;
    ScrollTextureRenderer* s10_back2 = nullptr;
    ScrollTextureRenderer* s10_ground = nullptr;
    ScrollTextureImage* s10_itemBase = nullptr;
    eng::GameObject* s20_backBox = nullptr;
    ScrollTextureRenderer* s20_back1 = nullptr;
    ScrollTextureRenderer* s20_back2 = nullptr;
    ScrollTextureRenderer* s20_ground = nullptr;
    ScrollTextureImage* s20_itemBase = nullptr;
    eng::GameObject* s30_backBox = nullptr;
    ScrollTextureRenderer* s30_ground = nullptr;
    ScrollTextureImage* s30_itemBase = nullptr;

    // The item box strip, placed by its anchored position.
    eng::RectTransform* itemBox = nullptr;
    // The strip the item bases sit in; it rides with the item box (scene-configured).
    eng::RectTransform* itemBaseBox = nullptr;
    FadeOverlay* fade = nullptr;
    StageClearLabel* stageClearLabel = nullptr;

    // The current chapter's parts, chosen by SetPartProperty. back1 and back2 are null in the Cave.
    eng::GameObject* backBox = nullptr;
    ScrollTextureRenderer* back1 = nullptr;
    ScrollTextureRenderer* back2 = nullptr;
    ScrollTextureRenderer* ground = nullptr;
    ScrollTextureImage* itemBase = nullptr;
    eng::Transform* back1Tf = nullptr;
    eng::Transform* back2Tf = nullptr;
    eng::Transform* groundTf = nullptr;
    TweenAssistance* back1Tw = nullptr;
    TweenAssistance* back2Tw = nullptr;
    TweenAssistance* groundTw = nullptr;

    // Scroll state: texture offsets in tiles; the textures scroll while isBgMoving, the
    // ground's only while it is not moved as an object (isStageTween).
    float back1_xOffset = 0;
    float back2_xOffset = 0;
    float ground_xOffset = 0;
    bool isBgMoving = false;
    bool isStageTween = false;
    // 0 still, 1 full speed.
    float masterSpeedScale = 0;

    // Ground offset per frame at full speed: the scroll counts frames, not seconds.
    static constexpr float offsetSpeed = 0.015f;
    static constexpr float back1MoveScale = 0.1f;
    static constexpr float back2MoveScale = 0.2f;
    static constexpr float itemBoxX = 0;
    static constexpr float itemBoxGameY = 0;
    static constexpr float itemBoxClearY = -600;

    // Start-up: every chapter hidden, the item box below the screen.
    void Init();
    // The entrance of the stage just loaded (ScIndex.ChangeStage): through the chapter's
    // colour, up to the stage's height, and the stage slides in to a standstill. About 2.4 s;
    // the stage is then ready to be released.
    eng::Routine DoStartStage();
    // The exit after a clear: the stage slides out under the clear label (1.2 s), then
    // everything drops away (0.6 s). After the last main stage the label is gone at the end.
    eng::Routine DoEndStage();
    // Next, first half: the label goes and the background comes back to rest (0.2 s).
    eng::Routine DoLeaveForNext();
    // Next, second half, once the next stage is loaded: through the new chapter's colour if
    // the chapter changed (else a frame), then in as the entrance brings a stage in.
    eng::Routine DoNextStage(bool chapterChanged);
    // The ending scene just loaded: through the Street colour and in like a stage.
    eng::Routine DoEndingEntrance();
    // The ending's car drives off: the background scrolls again.
    void EndEnding();
    // A retried stage: everything in its play place at once.
    void SetRetry();
    // Back to the stage select: the parts hidden, the item box parked, the label and the
    // fade gone, whatever move was under way.
    void SetHide();
    // Chooses the current chapter's parts by ScIndex.backGroundType.
    void SetPartProperty();
    // Lifts the background to the stage's height; every tween lasts half of duration.
    void AnimateStageStartPos(float duration, eng::Ease ease);
    // Slides the ground and the stage in and brings the scroll to rest.
    void AnimateShowStage(float duration);

    // The ground's x during play: its start x less the distance a stage slides in.
    float groundGamePosX() const;

    void Awake() override;
    void Update() override;

private:
    // Covers the screen in the new chapter's colour, then uncovers it at once.
    eng::Routine DoFadeToChapter();
    // Lifts the background into place, then slides ground and stage in to a standstill.
    eng::Routine DoBringIn(float riseDuration, float riseWait);

    void TweenMasterSpeed(float to, float duration, eng::Ease ease);
    void ShowParts(bool show);
    // The old chapter's parts out, the current chapter's in.
    void SwapParts();
    void SetItemBoxY(float y);
    void TweenItemBoxY(float y, float duration, eng::Ease ease, float delay = 0);
    void HideClearLabelNow();

    eng::Tween m_speedTween;
    eng::Tween m_itemBoxTween;
};
