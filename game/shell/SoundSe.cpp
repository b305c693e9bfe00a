/*
 * Finds an effect's row by key and plays it at the product of the row's, the caller's and the
 * shared effect volume.
 */
#include "SoundSe.h"

#include <stdexcept>

#include "Common.h"
#include "ScIndex.h"
#include "engine/audio/audio.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"

ENG_REGISTER_RECORD(AudioClipWithKey, [](auto& r) {
    r.Field("key", &AudioClipWithKey::key).Field("clip", &AudioClipWithKey::clip).Field("volume", &AudioClipWithKey::volume);
});
ENG_REGISTER(SoundSe, [](auto& t) { t.Field("clips", &SoundSe::clips).Handler("PlaySe", &SoundSe::PlaySeKey)
        .State("prevTime", &SoundSe::prevTime)
        .State("prevKey", &SoundSe::prevKey); });

void SoundSe::PlaySe(const std::string& key, float volume) {
    // Tested before the lookup, so an unknown key throws only while the sound is on.
    if (!Common::isSound) return;
    const AudioClipWithKey* row = nullptr;
    for (const AudioClipWithKey& c : clips)
        if (c.key == key) { row = &c; break; }
    if (!row) throw std::runtime_error("SEのKEYがない: " + key);
    if (!row->clip) return;
    const float now = eng::Time::time();
    // The same key 0.05 s after it last played is dropped, and prevTime stays put, so a steady
    // stream of calls still sounds about every 0.08 s.
    if (key == prevKey && now - prevTime < kRepeatGap) return;
    prevTime = now;
    prevKey = key;
    if (eng::Audio* audio = eng::Audio::TryCurrent()) audio->PlayEffect(*row->clip, row->volume * volume * Common::seVolume);
}

void SoundSe::Play(const std::string& key, float volume) {
    if (ScIndex::instance && ScIndex::instance->se) ScIndex::instance->se->PlaySe(key, volume);
}
