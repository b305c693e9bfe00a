#pragma once
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/motion/tween.h"
#include "engine/render/sprite.h"
#include "game/motion/TweenAssistance.h"
#include "game/stage/ScStageBase.h"

namespace eng {
class GameObject;
class SpriteRenderer;
}  // namespace eng

// One window of the stage A10 house and the room behind it. Opened on a chase's count, the room
// shows one of the brothers and his clue to the next window: an arrow on paper, a pointing
// mushroom, an arrow in invisible ink, an arrow on the screen behind him, an arrow hidden
// in red scribbles. A window opened on count 0 is a wrong one: it shows the cross and shuts.
class CharaAbcBrosWindow : public eng::Component {
public:
    // Scene-configured.
    // 0 top left, 1 top right, 2 bottom left, 3 bottom right.
    int windowNum = 0;
    // Per brother (A, B, C): his hair seen from the front and from the side.
    std::vector<eng::SpriteRef> frontHairSps;
    std::vector<eng::SpriteRef> sideHairSps;
    // The blind: start pose down (shut), end pose rolled up (open).
    TweenAssistance* windowBox = nullptr;
    eng::GameObject* frontBody = nullptr;
    eng::SpriteRenderer* frontHearImg = nullptr;
    // The sheet taped to the inside of the glass; the arrows lie on it.
    eng::GameObject* frontPaper = nullptr;
    // Red scribbles over the coloured arrow: it shows only through the red underlay.
    eng::GameObject* frontPaperNoise = nullptr;
    eng::GameObject* frontHand = nullptr;
    eng::SpriteRenderer* frontArwWhite = nullptr;
    eng::GameObject* frontArwColor = nullptr;
    // The mushroom on a stick in his fist; it turns about the fist.
    eng::GameObject* frontArwFungi = nullptr;
    // The arrow on the screen on the wall behind him.
    eng::GameObject* arwScreen = nullptr;
    eng::SpriteRenderer* sideHearImg = nullptr;
    // He walks sideways out of the window and back: start pose where he stands, end pose
    // out of sight.
    TweenAssistance* sideBody = nullptr;
    eng::GameObject* sideLine = nullptr;
    TweenAssistance* markCross = nullptr;
    // The window's own lighter (a Fire pick-up) swung under the paper; start and end poses
    // are the two ends of the swing.
    TweenAssistance* firedLighter = nullptr;
    // Drop target of the lighter, over the paper.
    eng::GameObject* heatArea = nullptr;

    // Run-time.
    int charaN = 0;
    int arwCount = 0;
    int nextWindowNum = -1;
    bool isOpenWindow = false;
    eng::RoutineHandle crOpenWindow;
    eng::RoutineHandle crCloseWindow;
    std::function<void()> openCompleteAction;
    std::function<void()> heatCompleteAction;
    std::function<void()> bellCompleteAction;
    eng::Color blackClr{0.2f, 0.2f, 0.2f, 1};
    eng::Color whiteClr{1, 1, 1, 1};
    // The invisible ink once heated.
    static constexpr eng::Color kHeatedClr{209 / 255.0f, 142 / 255.0f, 79 / 255.0f, 1};

    // Degrees (0 right, counter-clockwise) of the clue from window `from` to window `to`; 0
    // for anything outside 0..3.
    static float ArrowAngle(int from, int to);

    void OpenWindow(int arwCount, int nextWindow, std::function<void()> openCompleteAction);
    void CloseWindow();
    void HeatUpPaper(std::function<void()> completeAction);
    void RingBell(std::function<void()> completeAction);
    void SetRoom(bool beforeOpen);
    void SetArw();
    void SetChara();

    void Start() override;

private:
    // The blind comes down; the opening routine may call it without stopping itself.
    void StartClosing();
    eng::Routine DoOpenWindow();
    eng::Routine DoCloseWindow();
    eng::Routine DoHeatUpPaper();
    eng::Routine DoRingBell();

    eng::Tween m_arwColorTween;
};

// Stage A10, the window chase: the hero is stopped by a trench in front of a house with four
// windows. Behind each right window a brother shows the way to the next one, each time in a
// harder way; a wrong window, or a trick skipped, starts the chase over. The sixth window is
// empty: things are thrown out of it into the trench, and the hero rolls over them. No
// mistake here.
class ScStageA10 : public ScStageBase {
public:
    // Scene-configured.
    std::vector<CharaAbcBrosWindow*> wins;
    // Placed where they land; hidden until they are thrown.
    std::vector<eng::GameObject*> throwObj;
    TweenAssistance* bellLine = nullptr;

    // Run-time.
    int currentArwCount = 0;
    // -1: no window (nextWindow -1: no window is right).
    int currentOpenWindow = -1;
    int nextWindow = -1;
    bool hasDroppedLighter = false;
    bool hasShownArwOnScreen = false;
    bool hasCleared = false;

    static constexpr int kWindowCount = 4;
    static constexpr int kLastArwCount = 6;

    void TouchWin(int winN);
    void TouchBell();

    void Timeline_1();
    void DropLighter(int n);

private:
    void Prepare() override;
    bool ValidWindow(int n) const;
    void OnBtn();
    eng::Routine DoTouchBell(bool windowWasOpen);
    eng::Routine DoClear();
};
