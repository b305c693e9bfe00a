#pragma once
#include <utility>

#include "game/shell/Word.h"

// One hint of a stage: its text and whether the player has passed the step it is about.
// The passed flag lives and dies with the stage scene.
class HintObject {
public:
    static constexpr bool kIsRecord = true;
    bool isPass = false;
    Word word;

    HintObject() = default;
    explicit HintObject(Word word) : word(std::move(word)) {}
};
