/*
 * Turns a sound key into a clip shared by the whole process, keyed by the file's path. Load finds
 * the file through the runtime's asset folders, test-reads it for its length and stores it; later
 * loads of that path return the stored clip. Scene fields come through the codec below, which
 * turns a failed load into an exception.
 */
#include "audio_clip.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>

#include "../core/runtime.h"

namespace eng {

namespace {
std::map<std::string, std::unique_ptr<AudioClip>>& Clips() {
    static std::map<std::string, std::unique_ptr<AudioClip>> clips;  // by file path
    return clips;
}
}  // namespace

AudioClip* AudioClip::Load(const std::string& key, std::string* error) {
    const std::string relative = "sounds/" + key + ".wav";
    Runtime* runtime = Runtime::TryCurrent();
    std::string path = runtime ? runtime->FindAsset(relative) : std::string();
    if (path.empty()) {
        std::string roots;
        if (runtime)
            for (const std::string& root : runtime->assetRoots) roots += (roots.empty() ? "" : ", ") + root;
        if (error)
            *error = "sound \"" + key + "\": " + relative + " is not in the asset folders (" +
                     (roots.empty() ? "none set" : roots) + ")";
        return nullptr;
    }
    auto& clips = Clips();
    // A hit returns before the file is opened, so a change on disk is not picked up. Failed loads
    // are not stored and are tried again.
    if (auto it = clips.find(path); it != clips.end()) return it->second.get();

    // Read once here, so a broken file is reported at load, not at the first play.
    SDL_AudioSpec wav;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &wav, &data, &length)) {
        if (error) *error = path + ": not a readable WAV file (" + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_FreeWAV(data);
    // 16-bit stereo at 44100 Hz gives 2 * 2 * 44100 = 176400 bytes per second, so 352800 bytes of
    // data last 2 seconds.
    double bytesPerSecond = double(SDL_AUDIO_BITSIZE(wav.format) / 8) * wav.channels * wav.freq;
    if (bytesPerSecond <= 0 || length == 0) {
        if (error) *error = path + ": the WAV file holds no sound";
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>();
    clip->m_key = key;
    clip->m_path = path;
    clip->m_duration = double(length) / bytesPerSecond;
    // The map takes the ownership next; the bare pointer stays good because entries are not
    // erased.
    AudioClip* raw = clip.get();
    clips.emplace(path, std::move(clip));
    return raw;
}

void FieldCodec<AudioClip*>::Read(AudioClip*& out, const Json& v, LoadContext&) {
    if (v.is_null()) { out = nullptr; return; }
    if (!v.is_string()) ThrowExpected("a sound key such as \"touch\"", v);
    std::string error;
    out = AudioClip::Load(v.get<std::string>(), &error);
    if (!out) throw FieldError(error);
}

}  // namespace eng
