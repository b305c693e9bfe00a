#pragma once

class ItemController;
class HintController;

// The stage being played, as the main scene's item box, item panel and game menu reach it.
// Its root, ScStage, sits on the floor above these parts, so they ask here and the stage
// framework answers (game/stage/RunningStage.cpp). With no stage loaded every answer is "no".
namespace RunningStage {

// The stage's input gate, ScStage.stageInteractable.
bool IsInteractable();
// The item box contents and the hints, on the stage's root object.
ItemController* Items();
HintController* Hints();
// The game menu opens and closes over the stage (the hero may be held still meanwhile).
void OnOpenMenu();
void OnClosedMenu();

}  // namespace RunningStage
