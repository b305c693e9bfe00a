#pragma once
#include <chrono>

#include "engine/core/component.h"

// Welcomes a player back after a while away: returning to the game more than a minute after
// leaving it shows the presentation of the other Pombo games, unless the ending is playing
// or a message is waiting to be read.
class FocusManager : public eng::Component {
public:
    static constexpr std::chrono::seconds noPRDuration{60};

    // When the game last lost focus; the minimum until then.
    std::chrono::system_clock::time_point unfocusDateTime = std::chrono::system_clock::time_point::min();

    void OnApplicationFocus(bool hasFocus) override;
};
