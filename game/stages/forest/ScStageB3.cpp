/*
 * Clears the stage if brother B fell first; any other order, or an empty list, is a mistake.
 */
#include "ScStageB3.h"

#include "engine/core/registry.h"

ENG_REGISTER(ScStageB3, [](auto& t) { t.Base("BrosHoleStage"); });

void ScStageB3::JudgeClear() {
    if (!fallList.empty() && fallList.front() == BrosType::B)
        StartClear();
    else
        ShowArrangementMistake();
}
