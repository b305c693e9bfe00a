#pragma once
#include <string>

#include "../core/registry.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

/// One sound file, assets/sounds/<key>.wav. Clips live for the whole process; the mixer's
/// copies are made on first play and dropped when the device closes.
class AudioClip {
public:
    /// Finds and checks the file through the current runtime's asset folders. Null with a
    /// message naming the file when it is missing or is not a WAV file.
    static AudioClip* Load(const std::string& key, std::string* error);

    const std::string& key() const { return m_key; }
    const std::string& path() const { return m_path; }
    /// Seconds of sound in the file.
    double duration() const { return m_duration; }

private:
    friend class Audio;
    std::string m_key;
    std::string m_path;
    double m_duration = 0;
    Mix_Chunk* m_chunk = nullptr;
    Mix_Music* m_music = nullptr;
};

/// A scene field naming a sound by key ("touch"); null for an empty row. A missing file
/// fails the scene load.
template <>
struct FieldCodec<AudioClip*> {
    static constexpr FieldKind kind = FieldKind::Custom;
    static void Read(AudioClip*& out, const Json& v, LoadContext&);
    static FieldView View(AudioClip*& v) { return FieldView::Text(v ? v->key() : std::string()); }
};

}  // namespace eng
