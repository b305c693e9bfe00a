#pragma once
#include <vector>

#include "HintObject.h"
#include "engine/core/component.h"

// The running stage's ordered hints. The stage script adds them on its first frame and passes
// them as the player makes progress; the current hint is the first one not passed.
class HintController : public eng::Component {
public:
    // Hint number i is the i-th hint added, from 0.
    std::vector<HintObject> hints;

    void AddHint(const Word& word);
    // Marks hint hintIndex; when the player had just read it in the game menu and another
    // hint is still open, the menu button announces the update.
    void Pass(int hintIndex, bool isPass);
    // The first hint not passed; -1 when every hint is passed or there are none.
    int GetHintState() const;
};
