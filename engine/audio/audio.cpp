/*
 * Plays one-shot effects and a single music track through the mixer, and keeps the music's state
 * on its own clock so that fades and endings advance without a device too. Init opens the device,
 * the play calls find clips by key and decode them on first use, BeginFrame moves the music
 * forward, and Shutdown releases the decoded copies before closing the mixer. Starts and requested
 * stops are reported as event lines.
 */
#include "audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "../core/log.h"

namespace eng {

namespace {
Audio* g_current = nullptr;

// Clamps before scaling: with MIX_MAX_VOLUME at 128, 0.5 gives 64, 0.3 gives 38 and 1.7 gives 128.
int MixerVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

// The newest Audio becomes the current one and remembers its predecessor, so nested instances must
// be destroyed in reverse order of creation.
Audio::Audio(Runtime& runtime) : m_runtime(runtime), m_previous(g_current) {
    g_current = this;
    m_runtime.AddSubsystem(this);
}

Audio::~Audio() {
    Shutdown();
    m_runtime.RemoveSubsystem(this);
    if (g_current == this) g_current = m_previous;
}

Audio* Audio::TryCurrent() { return g_current; }

Audio& Audio::Current() {
    if (!g_current) throw std::logic_error("no eng::Audio is running");
    return *g_current;
}

bool Audio::Init(bool headless) {
    // A repeated call returns the first outcome. The flag is set before the attempt, so a device
    // that failed is not tried or warned about again until Shutdown clears it.
    if (m_initialised) return m_device;
    m_initialised = true;
    // A hint, not the variable: SDL_AUDIODRIVER from the environment still wins (disk, for measuring).
    if (headless) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn("audio: no sound device (", SDL_GetError(), "); the game runs silent");
        return false;
    }
    m_sdlAudio = true;
    if (Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warn("audio: cannot open the sound device (", Mix_GetError(), "); the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // Cleared so that Shutdown does not quit the subsystem a second time.
        m_sdlAudio = false;
        return false;
    }
    Mix_AllocateChannels(kChannels);
    m_device = true;
    // Hands the mixer a volume that was chosen before the device opened.
    ApplyMusicVolume();
    return true;
}

void Audio::Shutdown() {
    if (m_device) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        // These copies must be freed before Mix_CloseAudio. The clips themselves live on, so their
        // pointers are reset to let a later Init decode them afresh.
        for (AudioClip* clip : m_decoded) {
            if (clip->m_chunk) Mix_FreeChunk(clip->m_chunk);
            if (clip->m_music) Mix_FreeMusic(clip->m_music);
            clip->m_chunk = nullptr;
            clip->m_music = nullptr;
        }
        m_decoded.clear();
        Mix_CloseAudio();
        m_device = false;
    }
    if (m_sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_sdlAudio = false;
    m_initialised = false;
}

AudioClip* Audio::LoadClip(const std::string& key, std::string* error) {
    // Failed lookups are not cached, so such a key is searched for again on the next call. The map
    // only borrows its pointers.
    if (auto it = m_byKey.find(key); it != m_byKey.end()) return it->second;
    AudioClip* clip = AudioClip::Load(key, error);
    if (clip) m_byKey[key] = clip;
    return clip;
}

bool Audio::EnsureChunk(AudioClip& clip) {
    if (clip.m_chunk) return true;
    clip.m_chunk = Mix_LoadWAV(clip.path().c_str());
    if (!clip.m_chunk) {
        Log::Error(clip.path(), ": the mixer cannot decode it (", Mix_GetError(), ")");
        return false;
    }
    // A clip may hold both a chunk and a music stream. Whichever is loaded second finds the other
    // one set and skips the push, so m_decoded lists the clip once.
    if (!clip.m_music) m_decoded.push_back(&clip);
    return true;
}

bool Audio::PlayEffect(const std::string& key, float volume) {
    std::string error;
    AudioClip* clip = LoadClip(key, &error);
    if (!clip) {
        Log::Error(error);
        return false;
    }
    return PlayEffect(*clip, volume);
}

// Without a device this goes straight to the event line. With one, a decoding failure returns
// false and emits nothing, while a failed Mix_PlayChannel just warns.
bool Audio::PlayEffect(AudioClip& clip, float volume) {
    if (m_device) {
        if (!EnsureChunk(clip)) return false;
        // Set the channel's volume before it starts, so no sample plays at the old one.
        int channel = -1;
        for (int c = 0; c < kChannels && channel < 0; ++c)
            if (!Mix_Playing(c)) channel = c;
        if (channel < 0) {
            // No channel is free, so the effect that started longest ago gives way to the new one.
            channel = Mix_GroupOldest(-1);
            Mix_HaltChannel(channel);
        }
        Mix_Volume(channel, MixerVolume(volume));
        if (Mix_PlayChannel(channel, clip.m_chunk, 0) < 0)
            Log::Warn("audio: ", clip.key(), " did not play (", Mix_GetError(), ")");
    }
    Events::Emit("sound ", clip.key());
    return true;
}

int Audio::playingEffects() const { return m_device ? Mix_Playing(-1) : 0; }

bool Audio::PlayMusic(const std::string& key, float volume, bool loop) {
    std::string error;
    AudioClip* clip = LoadClip(key, &error);
    if (!clip) {
        Log::Error(error);
        return false;
    }
    // Halting comes after the lookup, so an unknown key leaves the current track playing.
    HaltMusic();
    m_musicKey = key;
    m_musicClip = clip;
    m_musicLoop = loop;
    m_musicElapsed = 0;
    m_musicPlaying = true;
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    m_fadeLength = 0;
    m_stopAfterFade = false;
    if (m_device) {
        if (!clip->m_music) {
            clip->m_music = Mix_LoadMUS(clip->path().c_str());
            if (!clip->m_music) {
                Log::Error(clip->path(), ": the mixer cannot stream it (", Mix_GetError(), ")");
                m_musicPlaying = false;
                return false;
            }
            if (!clip->m_chunk) m_decoded.push_back(clip);
        }
        ApplyMusicVolume();
        if (Mix_PlayMusic(clip->m_music, loop ? -1 : 0) != 0)
            Log::Warn("audio: music ", key, " did not start (", Mix_GetError(), ")");
    }
    Events::Emit("music ", key);
    return true;
}

void Audio::SetMusicVolume(float volume) {
    m_fadeLength = 0;
    m_stopAfterFade = false;
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    ApplyMusicVolume();
}

void Audio::FadeMusic(float volume, float seconds) {
    if (seconds <= 0) {
        SetMusicVolume(volume);
        return;
    }
    // Starting from the volume of this moment lets one fade interrupt another without a jump.
    m_fadeFrom = m_musicVolume;
    m_fadeTo = std::clamp(volume, 0.0f, 1.0f);
    m_fadeLength = seconds;
    m_fadeTime = 0;
    m_stopAfterFade = false;
}

void Audio::StopMusic(float fadeSeconds) {
    if (!m_musicPlaying) return;
    // Emitted when the stop is requested, not when the fade-out ends.
    Events::Emit("music-stop ", m_musicKey);
    if (fadeSeconds > 0) {
        FadeMusic(0, fadeSeconds);
        // Must follow FadeMusic, which clears this flag.
        m_stopAfterFade = true;
        return;
    }
    HaltMusic();
}

// Leaves the event line to StopMusic, because PlayMusic and BeginFrame also halt through here.
void Audio::HaltMusic() {
    if (m_device) Mix_HaltMusic();
    m_musicPlaying = false;
    m_fadeLength = 0;
    m_stopAfterFade = false;
}

void Audio::ApplyMusicVolume() {
    if (m_device) Mix_VolumeMusic(MixerVolume(m_musicVolume));
}

void Audio::BeginFrame(double dt) {
    if (!m_musicPlaying) return;
    m_musicElapsed += dt;
    if (m_fadeLength > 0) {
        m_fadeTime += dt;
        // Frame times do not add up exactly: a fade may end a hair early rather than a frame late.
        double t = m_fadeTime + 1e-9 >= m_fadeLength ? 1.0 : m_fadeTime / m_fadeLength;
        // Computed from the fixed start rather than the last value: fading from 1 to 0 over 2 s, t
        // is 0.25 after 0.5 s and the volume 0.75.
        m_musicVolume = float(m_fadeFrom + (m_fadeTo - m_fadeFrom) * t);
        ApplyMusicVolume();
        if (t >= 1.0) {
            m_fadeLength = 0;
            // This clears m_musicPlaying, which is why the check for the end of the track tests it
            // again.
            if (m_stopAfterFade) HaltMusic();
        }
    }
    // Unlooped music ends by game time, so a headless run agrees with a windowed one.
    if (m_musicPlaying && !m_musicLoop && m_musicClip && m_musicElapsed + 1e-9 >= m_musicClip->duration()) HaltMusic();
}

}  // namespace eng
