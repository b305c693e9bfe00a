/*
 * Checks when effects and music really start, by comparing the recorded event lines and the music
 * volume instead of listening to output. The fixture fills the clip tables of both components by
 * hand and loads the clips from the built assets. Time moves in two ways: the effect test adds to
 * the runtime's clock directly, while the music test runs whole frames so that fades advance.
 * Common::isSound is global, so it is set to true before and after each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/motion/tween_manager.h"
#include "game/shell/Common.h"
#include "game/shell/SoundBgm.h"
#include "game/shell/SoundSe.h"

namespace {

using Lines = std::vector<std::string>;
constexpr double kFrame = 1.0 / 60;

// The two sound components over the game's synthesised clips, with every sound event line
// recorded. The audio runs without a device: the same calls, the same lines.
class SoundKeys : public testing::Test {
protected:
    void SetUp() override {
        runtime.assetRoots = {ROLLWICK_BUILD_ASSETS};
        audio.Init(true);
        m_listener = eng::Events::AddListener([this](double, const std::string& line) {
            if (line.rfind("sound", 0) == 0 || line.rfind("music", 0) == 0) lines.push_back(line);
        });
        Common::isSound = true;
        eng::GameObject* o = runtime.scenes.CreateScene("Main")->CreateObject("Sound");
        se = o->AddComponent<SoundSe>();
        bgm = o->AddComponent<SoundBgm>();
        // A row is a key, a clip and a volume. Effects get 1 and the music below 0.5, which scales
        // the fades asked of it.
        for (const char* key : {"touch", "open", "close"}) se->clips.push_back({key, Clip(key), 1});
        se->clips.push_back({"silent", nullptr, 1});
        bgm->clips.push_back({"bgm0", Clip("bgm0"), 0.5f});
    }
    void TearDown() override {
        eng::Events::RemoveListener(m_listener);
        runtime.scenes.Clear();
        Common::isSound = true;
    }
    eng::AudioClip* Clip(const std::string& key) {
        std::string error;
        eng::AudioClip* clip = eng::AudioClip::Load(key, &error);
        // Not an ASSERT: a fatal check returns without a value, which a function returning a
        // pointer cannot do.
        EXPECT_NE(clip, nullptr) << error;
        return clip;
    }
    void Seconds(double s) {
        // The margin absorbs the rounding of the summed frame times: 0.5 s runs 30 frames and not
        // a 31st.
        for (double t = 0; t < s - 1e-9; t += kFrame) runtime.Frame(kFrame);
    }

    eng::Runtime runtime;
    // Built from runtime, so it has to be declared after it: members are constructed in order and
    // destroyed in reverse.
    eng::Audio audio{runtime};
    SoundSe* se = nullptr;
    SoundBgm* bgm = nullptr;
    Lines lines;

private:
    int m_listener = 0;
};

TEST_F(SoundKeys, TheSameEffectIsNotLayeredOnItselfWithinAShortGap) {
    se->PlaySe("touch", 1);
    // The gap counts from the last call that played. If the swallowed call at 0.05 s restarted it,
    // the one at 0.1 s would be swallowed too.
    runtime.time.time += 0.05;
    se->PlaySe("touch", 1);  // swallowed
    runtime.time.time += 0.05;
    se->PlaySe("touch", 1);  // 0.1 s after the first that played
    se->PlaySe("close", 1);
    se->PlaySe("open", 1);  // another key right after: both play
    se->PlaySe("silent", 1);  // a row without a clip plays nothing
    EXPECT_EQ(lines, (Lines{"sound touch", "sound touch", "sound close", "sound open"}));
}

TEST_F(SoundKeys, AnUnknownKeyIsAnErrorOnlyWhileTheSoundIsOn) {
    // Caught by hand because the message, which names the bad key, is checked as well as the type.
    try {
        se->PlaySe("tuoch", 1);
        ADD_FAILURE() << "no error for an unknown effect";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "SEのKEYがない: tuoch");
    }
    EXPECT_THROW(bgm->PlayBgm("bgm9"), std::runtime_error);
    Common::isSound = false;
    EXPECT_NO_THROW(se->PlaySe("tuoch", 1));
    // With the sound off a known key is as silent as an unknown one, so no line is recorded.
    se->PlaySe("touch", 1);
    EXPECT_EQ(lines, Lines{});
}

TEST_F(SoundKeys, MusicWithTheSoundOffPlaysSilentlyAndFadesBackIn) {
    Common::isSound = false;
    bgm->PlayBgm("bgm0");
    EXPECT_TRUE(bgm->isPlayingBgm);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0);
    bgm->PlayBgm("bgm0");  // already playing: not started again
    EXPECT_EQ(lines, (Lines{"music bgm0", "music-volume 0.00"}));

    Common::isSound = true;
    // Fades to 1 times the row's 0.5 within 1 s, so 0.25 is due after 0.5 s. The tolerance of 0.03
    // covers a few frames, each worth about 0.008.
    bgm->FadeVolum(1, 1);
    Seconds(0.5);
    EXPECT_NEAR(audio.musicVolume(), 0.25f, 0.03f);  // half way to the row's 0.5
    Seconds(0.6);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.5f);
    EXPECT_EQ(lines.back(), "music-volume 0.50");

    bgm->StopBgm(0.5f);
    // Runs past the 0.5 s fade-out, after which both the component's flag and the audio itself
    // must say stopped.
    Seconds(0.6);
    EXPECT_FALSE(bgm->isPlayingBgm);
    EXPECT_FALSE(audio.IsMusicPlaying());
}

}  // namespace
