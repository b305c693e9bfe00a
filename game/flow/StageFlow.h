#pragma once
#include "BackKey.h"
#include "FlowState.h"
#include "engine/core/component.h"
#include "game/shell/Enums.h"
#include "game/shell/FlowEvent.h"

class ScIndex;

// The road of a stage, as one state machine: the top page, the fold and load, the entrance,
// play, the clear or the mistake, next, retry or select, and the ending. The buttons, pages,
// panels, the background and the stage scenes raise FlowEvents; the flow alone decides what
// follows, awaits the background's and the pages' moves as steps of one routine (the road),
// and answers the back key from one table (BackKeyAction). Sits beside ScIndex on the main
// scene's Index object and works through the hub's references.
class StageFlow : public eng::Component {
public:
    // Run-time: where the player is. The events move it; read it, never set it.
    FlowState state = FlowState::Starting;

    // What the back key would do now.
    BackAction BackKey() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void On(FlowEvent event, int arg);
    void SetState(FlowState next);
    void OnPageShown(PageType page);
    void OnBackKey();
    void Choose(int stageN);
    void Next();
    void Retry();
    void Goal();
    // Back to the stage select from wherever the road is: what is open closes, the stage or
    // the ending goes, the background hides and the top page shows. From the select button
    // (or the back key) it plays the curtain's sound; after a failed load it is silent.
    void LeaveToTop(bool selected);
    // A stage scene could not be opened: back to the top page, which says so.
    void NotOpened();
    // The loaded stage's hero begins its entrance (ScStage.StartScene).
    void Release();

    eng::Routine DoGoToStage(int stageN);
    eng::Routine DoClear();
    eng::Routine DoNext();
    void StartRoad(eng::Routine road);
    PanelsOpen Panels() const;
    static ScIndex& Index();

    int m_listener = 0;
    // The one move of the road under way; a leave stops it wherever it is.
    eng::RoutineHandle m_road;
};
