#pragma once
#include <string>
#include <vector>

#include "SoundSe.h"
#include "engine/motion/tween.h"

// Plays the looping music by key. With the sound switch off the music keeps playing at
// volume 0, so switching it on fades the same track back in from where it is.
class SoundBgm : public eng::Component {
public:
    std::vector<AudioClipWithKey> clips;
    bool isPlayingBgm = false;
    const AudioClipWithKey* currentClip = nullptr;
    const AudioClipWithKey* currentClipWithKey = nullptr;
    eng::Tween tween;

    // An unknown key throws "SEのKEYがない: " + key. Nothing happens in recording mode.
    void PlayBgm(const std::string& key);
    // Fades to the current row's volume x volume over duration seconds.
    void FadeVolum(float volume, float duration);
    void StopBgm(float duration);
    // A page or panel that dimmed the music gives it back: up to full over 1.5 s, if sound
    // is on. Through the main scene's music (ScIndex.bgm); without one nothing happens.
    static void RestoreVolume();

private:
    float PlayerVolume() const;
    void SetPlayerVolume(float volume);
    float m_volume = 0;  // the player's volume, which fades tween
};
