#pragma once
#include <vector>

#include "engine/core/component.h"

namespace eng {
class RectTransform;
class ScrollView;
}  // namespace eng

class TopBallBtn;

// Lays the stage balls along a wave across the screen and slides them along it as the
// invisible scroll content moves: the scroll position picks which part of the row shows.
class TopBallController : public eng::Component {
public:
    eng::GameObject* ballBtnObj = nullptr;
    // The prefab the template was made from; Init makes the balls from it.
    std::string ballBtnPrefab = "TopBallBtn";
    eng::RectTransform* contentTr = nullptr;
    eng::ScrollView* scrollRect = nullptr;
    std::vector<eng::RectTransform*> ballBtns;
    float sideMargin = 0.14f;
    float inScreenBallNum = 10.5f;
    int totalBallNum = 0;
    float inScreenW = 0;
    float ballOneSpace = 0;
    float semidiameter = 260;
    bool isFirstMove = false;
    float currentTargetX = 0;
    float nextTargetX = 0;
    float tweenDuration = 0.08f;
    bool isTweening = false;
    int soundCnt = 0;

    // Once: makes one ball per catalogue entry (37), all hidden.
    void Init();
    // Each time the normal top page shows: which balls are in use, and the scroll position
    // that centres roughly on the current stage.
    void SetPosition();
    void ChangedTopScroll(float normalizedPosition);
    void MoveBall(float duration);
    // Shrinks every ball in use, each after a random part of delay.
    void HideBtn(float duration, float delay);

    TopBallBtn* BallAt(int i) const;
    // Where ball i sits at scroll position t (anchored position in the controller).
    eng::Vec2 BallPosition(int i, float t) const;
    // The normalised scroll position SetPosition starts at, for the stage it centres on.
    static float StartScrollPosition(int playingStage, int clearedStageNum);

private:
    void Place(int i, float duration);
    void MoveEnded();
};
