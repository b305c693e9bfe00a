/*
 * Registers ScStageA101 under KarateCarStage, adding no fields of its own.
 */
#include "ScStageA101.h"

#include "engine/core/registry.h"

ENG_REGISTER(ScStageA101, [](auto& t) { t.Base("KarateCarStage"); });
