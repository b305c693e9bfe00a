#pragma once
#include <map>
#include <string>
#include <vector>

#include "../core/runtime.h"
#include "audio_clip.h"

namespace eng {

/// Effects and music through SDL_mixer. Every effect played is the event line
/// "sound <key>", every music start "music <key>" and every stop "music-stop <key>",
/// with or without a sound device. With no device the game keeps running silent: the
/// same calls, the same lines, the same music state.
class Audio : public Subsystem {
public:
    static constexpr int kChannels = 32;

    /// Adds itself to the runtime's subsystems (music fades advance each frame).
    explicit Audio(Runtime& runtime);
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    static Audio* TryCurrent();
    /// Throws std::logic_error when there is no audio.
    static Audio& Current();

    /// Opens the device. Headless runs use SDL's dummy driver unless SDL_AUDIODRIVER names
    /// another. Returns whether a device opened; without one, warns once and goes on.
    bool Init(bool headless);
    void Shutdown();
    bool hasDevice() const { return m_device; }

    /// assets/sounds/<key>.wav, found once per key. Null with a message naming the file.
    AudioClip* LoadClip(const std::string& key, std::string* error);

    /// Plays a clip once, over whatever still sounds. volume 0..1. An unknown key logs an
    /// error naming the file and returns false.
    bool PlayEffect(const std::string& key, float volume = 1);
    bool PlayEffect(AudioClip& clip, float volume = 1);
    /// Number of effects sounding on the device now (0 without one).
    int playingEffects() const;

    /// Starts a track from its beginning, replacing the one playing.
    bool PlayMusic(const std::string& key, float volume = 1, bool loop = true);
    /// Sets the music volume now, ending any fade.
    void SetMusicVolume(float volume);
    float musicVolume() const { return m_musicVolume; }
    /// Fades the music volume linearly to `volume` over `seconds` of unscaled frame time.
    void FadeMusic(float volume, float seconds);
    bool isFading() const { return m_fadeLength > 0; }
    /// Stops the music, at once or after fading it out over `fadeSeconds`.
    void StopMusic(float fadeSeconds = 0);
    /// From start until stopped (or, unlooped, until its length of frame time has passed).
    bool IsMusicPlaying() const { return m_musicPlaying; }
    const std::string& musicKey() const { return m_musicKey; }

    void BeginFrame(double dt) override;

private:
    void ApplyMusicVolume();
    void HaltMusic();
    bool EnsureChunk(AudioClip& clip);

    Runtime& m_runtime;
    Audio* m_previous = nullptr;
    bool m_initialised = false;
    bool m_sdlAudio = false;
    bool m_device = false;
    std::map<std::string, AudioClip*> m_byKey;
    std::vector<AudioClip*> m_decoded;  // clips holding mixer copies

    std::string m_musicKey;
    AudioClip* m_musicClip = nullptr;
    bool m_musicPlaying = false;
    bool m_musicLoop = true;
    double m_musicElapsed = 0;
    float m_musicVolume = 1;
    float m_fadeFrom = 0, m_fadeTo = 0;
    double m_fadeLength = 0, m_fadeTime = 0;
    bool m_stopAfterFade = false;
};

}  // namespace eng
