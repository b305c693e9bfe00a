/*
 * Registers the base stage script without any scene fields.
 */
#include "ScStageBase.h"

#include "engine/core/registry.h"

ENG_REGISTER(ScStageBase, [](auto&) {});
