/*
 * Registers ScStageA3 under KarateCarStage, adding no fields of its own.
 */
#include "ScStageA3.h"

#include "engine/core/registry.h"

ENG_REGISTER(ScStageA3, [](auto& t) { t.Base("KarateCarStage"); });
