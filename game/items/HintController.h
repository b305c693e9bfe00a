#pragma once
#include <vector>

#include "HintObject.h"
#include "engine/core/component.h"

// The running stage's ordered hints. They are data: the stage scene lists them on this
// component, in five languages; the stage script passes them as the player makes progress.
// The current hint is the first one not passed.
class HintController : public eng::Component {
public:
    // Scene-configured; hint number i is the i-th in the list (then any added by code), from 0.
    std::vector<HintObject> hints;

    void AddHint(const Word& word);
    // Marks hint hintIndex; when the player had just read it in the game menu and another
    // hint is still open, the menu button announces the update.
    void Pass(int hintIndex, bool isPass);
    // The first hint not passed; -1 when every hint is passed or there are none.
    int GetHintState() const;
};
