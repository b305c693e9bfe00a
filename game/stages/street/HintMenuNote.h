#pragma once
#include "engine/core/routine.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

// The note beside the menu button in the first street stages, for a player who has never
// opened the game menu: it shows a second after the stage starts and goes once the menu opens.
// Either part may be missing from a scene; then nothing shows.
eng::Routine ShowHintMenuNote(eng::GameObject* note, eng::Text* text);
