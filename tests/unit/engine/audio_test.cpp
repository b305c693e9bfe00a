/*
 * Plays WAV files written on the spot through eng::Audio, so that their lengths and their damage
 * are known. The fixture points the runtime's asset folders at a temporary one and gathers event
 * lines and error messages in two vectors, which the tests compare with what should have been
 * announced. Time moves when a test calls Run, which feeds the runtime 0.05 s frames; fades and
 * the end of unlooped music are checked between such runs.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// WAV fields are little-endian, so the low byte goes first whatever the host: 22050, 0x5622, is
// written as 22 56.
void Put16(std::ofstream& out, std::uint16_t v) { out.put(char(v & 0xff)).put(char(v >> 8)); }
void Put32(std::ofstream& out, std::uint32_t v) { Put16(out, std::uint16_t(v & 0xffff)); Put16(out, std::uint16_t(v >> 16)); }

/// A short sine tone as 16-bit mono PCM.
void WriteTone(const fs::path& file, double seconds, double hz) {
    // At this rate 0.4 s is 8820 frames, or 17640 bytes of samples.
    const std::uint32_t rate = 22050;
    const auto frames = std::uint32_t(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk, 8 of the
    // data header, then two per frame.
    Put32(out, 36 + frames * 2);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, rate);
    Put32(out, rate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, frames * 2);
    // A peak of 8000 fits a signed 16-bit sample; the unsigned cast keeps its bit pattern for
    // Put16.
    for (std::uint32_t i = 0; i < frames; ++i)
        Put16(out, std::uint16_t(std::int16_t(8000 * std::sin(2 * 3.14159265 * hz * i / rate))));
}

/// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // The old value is copied before setenv can invalidate getenv's pointer. An empty optional
        // means the variable was unset, which differs from set to "".
        if (const char* old = std::getenv(name)) m_old = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (m_old) setenv(m_name, m_old->c_str(), 1);
        else unsetenv(m_name);
    }

private:
    // Held as a pointer, so the name must outlive this object; a literal does.
    const char* m_name;
    std::optional<std::string> m_old;
};

struct AudioTest : ::testing::Test {
    // The process id keeps test processes running side by side out of each other's files.
    fs::path root = fs::temp_directory_path() / ("rollwick_audio_" + std::to_string(::getpid()));
    eng::Runtime runtime;
    Lines events;
    Lines errors;
    int listener = 0;

    AudioTest() {
        fs::create_directories(root / "sounds");
        WriteTone(root / "sounds" / "touch.wav", 0.4, 880);
        WriteTone(root / "sounds" / "bgm.wav", 0.5, 220);
        std::ofstream(root / "sounds" / "broken.wav") << "not a wave";
        runtime.assetRoots = {root.string()};
        listener = eng::Events::AddListener([this](double, const std::string& line) { events.push_back(line); });
        eng::Log::SetErrorListener([this](const std::string& m) { errors.push_back(m); });
    }
    ~AudioTest() override {
        // Both listeners capture this fixture, so they go before its vectors do.
        eng::Events::RemoveListener(listener);
        eng::Log::SetErrorListener(nullptr);
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    void Run(double seconds) {
        // Rounding keeps the frame count right when the division lands just under a whole number:
        // 0.55 s is 11 frames.
        for (long i = std::lround(seconds / 0.05); i > 0; --i) runtime.Frame(0.05);
    }
};

TEST_F(AudioTest, HeadlessEffectsOverlapOnTheDummyDevice) {
    eng::Audio audio(runtime);
    ASSERT_TRUE(audio.Init(true));
    EXPECT_TRUE(audio.hasDevice());
    EXPECT_TRUE(audio.PlayEffect("touch", 1));
    EXPECT_TRUE(audio.PlayEffect("touch", 0.3f));
    EXPECT_EQ(audio.playingEffects(), 2);
    EXPECT_EQ(events, (Lines{"sound touch", "sound touch"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(AudioTest, NoDeviceKeepsPlayingSilently) {
    // Set before Init opens the device, and restored after audio is destroyed, as locals die in
    // reverse order.
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    eng::Audio audio(runtime);
    EXPECT_FALSE(audio.Init(false));
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_TRUE(audio.PlayEffect("touch", 1));
    EXPECT_TRUE(audio.PlayMusic("bgm", 1, true));
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_EQ(events, (Lines{"sound touch", "music bgm", "music-stop bgm"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(AudioTest, BadClipsAreErrorsThatNameTheFile) {
    struct Case {
        const char* key;
        const char* mentions;
    };
    const Case cases[] = {{"nope", "sounds/nope.wav is not in the asset folders"}, {"broken", "broken.wav: not a readable WAV file"}};
    eng::Audio audio(runtime);
    audio.Init(true);
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(audio.LoadClip(c.key, &error), nullptr) << c.key;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        // Leaves only PlayEffect's own message to be counted below.
        errors.clear();
        EXPECT_FALSE(audio.PlayEffect(c.key, 1));
        ASSERT_EQ(errors.size(), 1u) << c.key;
        EXPECT_NE(errors[0].find(c.mentions), std::string::npos) << errors[0];
        EXPECT_FALSE(audio.PlayMusic(c.key));
    }
    EXPECT_TRUE(events.empty()) << "a sound that cannot play is not announced";
}

TEST_F(AudioTest, ClipKnowsItsLength) {
    std::string error;
    eng::AudioClip* clip = eng::AudioClip::Load("bgm", &error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_NEAR(clip->duration(), 0.5, 1e-3);
    EXPECT_EQ(clip->key(), "bgm");
}

TEST_F(AudioTest, MusicVolumeFadesOverFrameTimeAndStopsAfterAFadeOut) {
    eng::Audio audio(runtime);
    ASSERT_TRUE(audio.Init(true));
    ASSERT_TRUE(audio.PlayMusic("bgm", 1, true));
    // A volume of -1 asks SDL_mixer for the current one without changing it. Full is 128, so 0.5
    // reads as 64.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    audio.SetMusicVolume(0.5f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);

    audio.FadeMusic(1, 1.0f);
    Run(0.5);
    // Halfway from 0.5 to 1.
    EXPECT_NEAR(audio.musicVolume(), 0.75f, 1e-3);
    EXPECT_TRUE(audio.isFading());
    Run(0.5);
    EXPECT_NEAR(audio.musicVolume(), 1, 1e-3);
    EXPECT_FALSE(audio.isFading());

    audio.StopMusic(1.0f);
    Run(0.5);
    EXPECT_TRUE(audio.IsMusicPlaying()) << "still fading out";
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    // One frame more than the half second left, so the end is surely passed.
    Run(0.55);
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_EQ(events, (Lines{"music bgm", "music-stop bgm"}));
}

TEST_F(AudioTest, UnloopedMusicEndsAfterItsLength) {
    eng::Audio audio(runtime);
    audio.Init(true);
    ASSERT_TRUE(audio.PlayMusic("bgm", 1, false));
    Run(0.4);
    EXPECT_TRUE(audio.IsMusicPlaying());
    // 0.6 s in all, past the clip's 0.5.
    Run(0.2);
    EXPECT_FALSE(audio.IsMusicPlaying());
    ASSERT_TRUE(audio.PlayMusic("bgm", 1, true));
    Run(2);
    EXPECT_TRUE(audio.IsMusicPlaying()) << "a loop plays until stopped";
}

TEST_F(AudioTest, SceneFieldNamesASoundByKey) {
    eng::LoadContext context;
    eng::AudioClip* clip = nullptr;
    eng::FieldCodec<eng::AudioClip*>::Read(clip, eng::Json("touch"), context);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->key(), "touch");
    // The field still holds "touch" here, so this shows that null clears it.
    eng::FieldCodec<eng::AudioClip*>::Read(clip, eng::Json(nullptr), context);
    EXPECT_EQ(clip, nullptr);
    try {
        eng::FieldCodec<eng::AudioClip*>::Read(clip, eng::Json("nope"), context);
        ADD_FAILURE() << "a missing sound must fail the field";
    } catch (const eng::FieldError& e) {
        EXPECT_NE(std::string(e.what()).find("sounds/nope.wav"), std::string::npos) << e.what();
    }
}

}  // namespace
