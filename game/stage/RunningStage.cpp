/*
 * Lets item code reach the current stage through free functions that look it up afresh on each
 * call and give false, null or no action when no stage is registered.
 */
#include "game/items/RunningStage.h"

#include "ScStage.h"
#include "game/shell/ScIndex.h"

namespace {
ScStage* Stage() { return ScIndex::instance ? ScIndex::instance->scStage : nullptr; }
}  // namespace

namespace RunningStage {

bool IsInteractable() { return Stage() && Stage()->stageInteractable; }

ItemController* Items() { return Stage() ? Stage()->itemController() : nullptr; }

HintController* Hints() { return Stage() ? Stage()->hintController() : nullptr; }

void OnOpenMenu() {
    if (ScStage* stage = Stage()) stage->OnOpenMenu();
}

void OnClosedMenu() {
    if (ScStage* stage = Stage()) stage->OnClosedMenu();
}

}  // namespace RunningStage
