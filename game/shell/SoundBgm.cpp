/*
 * Plays looping music and drives its volume through a single tween. PlayBgm picks a row and sets
 * its volume at once, while FadeVolum and StopBgm start from the volume last set here. Each of
 * them kills the running tween before it takes over, so two fades do not write the volume
 * together.
 */
#include "SoundBgm.h"

#include <cstdio>
#include <stdexcept>

#include "Common.h"
#include "ScIndex.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"

ENG_REGISTER(SoundBgm, [](auto& t) { t.Field("clips", &SoundBgm::clips)
        .State("isPlayingBgm", &SoundBgm::isPlayingBgm)
        // The rows read as their keys.
        .State("currentClip", [](SoundBgm& b) { return b.currentClip ? b.currentClip->key : std::string(); })
        .State("currentClipWithKey", [](SoundBgm& b) { return b.currentClipWithKey ? b.currentClipWithKey->key : std::string(); })
        .State("tween", [](SoundBgm& b) { return std::string(b.tween.IsActive() ? "running" : "none"); }); });

namespace {
// Where the music's volume settles, as an event line ("music-volume 0.00"): silence with the
// sound off is the music at volume 0, not stopped music, and scripts can tell the two apart.
void ReportVolume(float volume) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", volume);
    eng::Events::Emit("music-volume ", text);
}
}  // namespace

float SoundBgm::PlayerVolume() const { return m_volume; }

void SoundBgm::SetPlayerVolume(float volume) {
    m_volume = volume;
    if (eng::Audio* audio = eng::Audio::TryCurrent()) audio->SetMusicVolume(volume);
}

void SoundBgm::PlayBgm(const std::string& key) {
    if (ScIndex::instance && ScIndex::instance->debug_isRecordingVideo) return;
    // currentClip is the row last asked for, currentClipWithKey the row last started; a row
    // without a clip changes only the first. Both point into clips, so resizing that vector while
    // they are set would leave them dangling.
    currentClip = nullptr;
    for (const AudioClipWithKey& c : clips)
        if (c.key == key) { currentClip = &c; break; }
    if (!currentClip) throw std::runtime_error("SEのKEYがない: " + key);
    if (!currentClip->clip) return;
    // Asking for the track that is already playing does not restart it. StopBgm clears the flag at
    // once, so the same key asked for during its fade starts the track anew.
    if (isPlayingBgm && currentClipWithKey && currentClipWithKey->key == key) return;
    isPlayingBgm = true;
    tween.Kill();
    currentClipWithKey = currentClip;
    m_volume = (Common::isSound ? 1.0f : 0.0f) * currentClip->volume * Common::bgmVolume;
    if (eng::Audio* audio = eng::Audio::TryCurrent()) audio->PlayMusic(currentClip->clip->key(), m_volume, true);
    ReportVolume(m_volume);
}

void SoundBgm::FadeVolum(float volume, float duration) {
    if (!currentClip) return;
    tween.Kill();
    // A row volume of 0.5 and a volume of 0.4 give 0.2 times Common::bgmVolume. The sound switch
    // is not part of the product; RestoreVolume tests it before calling.
    const float target = currentClip->volume * volume * Common::bgmVolume;
    // Linked to this object because the callbacks hold its pointer.
    tween = eng::TweenFloat([this] { return PlayerVolume(); }, [this](float v) { SetPlayerVolume(v); }, target, duration,
                            eng::Ease::Linear)
                .SetLink(&gameObject())
                .OnComplete([target] { ReportVolume(target); });
}

void SoundBgm::StopBgm(float duration) {
    isPlayingBgm = false;
    tween.Kill();
    tween = eng::TweenFloat([this] { return PlayerVolume(); }, [this](float v) { SetPlayerVolume(v); }, 0, duration,
                            eng::Ease::Linear)
                .SetLink(&gameObject())
                .OnComplete([] {
                    if (eng::Audio* audio = eng::Audio::TryCurrent()) audio->StopMusic();
                });
}

void SoundBgm::RestoreVolume() {
    if (Common::isSound && ScIndex::instance && ScIndex::instance->bgm) ScIndex::instance->bgm->FadeVolum(1, 1.5f);
}
