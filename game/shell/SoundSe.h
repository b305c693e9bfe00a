#pragma once
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

// One row of a sound table: the key callers use, the clip (a row may leave it empty) and the
// row's own volume factor.
struct AudioClipWithKey {
    static constexpr bool kIsRecord = true;
    std::string key;
    eng::AudioClip* clip = nullptr;
    float volume = 1;
};

// Plays the short effects by key, over whatever still sounds, while the sound switch is on.
class SoundSe : public eng::Component {
public:
    std::vector<AudioClipWithKey> clips;
    float prevTime = 0;
    std::string prevKey;

    // An unknown key is a programming error: it throws "SEのKEYがない: " + key.
    void PlaySe(const std::string& key, float volume);
    // Scene bindings: an effect at full volume.
    void PlaySeKey(std::string key) { PlaySe(key, 1); }
    // The main scene's effects (ScIndex.se); a scene without them stays silent.
    static void Play(const std::string& key, float volume = 1);

    // The same effect is not layered on itself within this many seconds.
    static constexpr float kRepeatGap = 0.08f;
};
