/*
 * Renders the game's sounds with the sfx library and judges them by measurement: length, level,
 * offset, edges and the music's loop seam. Those checks share one map of clips, filled once for
 * the suite and read-only afterwards. The loop bus, bar parser, WAV and picture tests feed in
 * small inputs whose result can be worked out by hand, then compare samples, bytes or pixels. The
 * last tests run the whole tool through RunCli, catching its output in string streams and its
 * files in a scratch directory. The build has to define SFXSYNTH_CMAKE_LISTS as the path of the
 * list that names the sound files.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli.h"
#include "loop_bus.h"
#include "mastering.h"
#include "music.h"
#include "recipes.h"
#include "wav_file.h"
#include "waveform_sheet.h"

namespace fs = std::filesystem;

namespace {

// Every key the game plays, written out here so that a recipe that goes missing fails the test.
const std::vector<std::string> kGameKeys = {
    "touch", "retry", "clear", "rewind", "ending", "open", "close", "pombo_hit_soft", "pombo_hit_hard",
    "top_ball1", "top_ball2", "typing", "click", "jump", "eat", "drop", "break", "break_short", "crack", "unlock",
    "brush", "grasp", "supo", "dosun", "beep", "car", "fungus", "setFire", "injecting_air", "burst_popcorn",
    "up_imomushi", "btn_number", "bodybuilder", "house_bell", "open_shutter", "camera_shutter",
    "hit_drum_with_hammer", "bgm0"};

// A directory for one test, removed with its contents when the object goes out of scope, which
// includes an early return from a failed ASSERT.
class ScratchDir {
public:
    ScratchDir() {
        // GoogleTest gives null here when no test is running, so a ScratchDir has to be created
        // inside a test body. Suite name, test name and process id together keep tests that run
        // side by side in separate processes out of each other's directory.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_path = fs::temp_directory_path() /
                 ("sfxsynth_test_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                  std::to_string(::getpid()));
        // Process ids come round again, so a run that was killed may have left a directory of the
        // same name. Its files would upset the checks for absent files.
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    ~ScratchDir() {
        // The overload with an error code reports a failed removal through it instead of throwing,
        // as an exception leaving a destructor would end the program.
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// Puts the value together byte by byte, so the host's byte order does not matter: 0x44 0xAC gives
// 0xAC44, which is 44100. Nothing checks the range, so callers assert the buffer's size first.
uint32_t Le16(const std::vector<uint8_t>& b, size_t at) { return b[at] | b[at + 1] << 8; }
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) { return Le16(b, at) | Le16(b, at + 2) << 16; }
std::string Tag(const std::vector<uint8_t>& b, size_t at) { return std::string(b.begin() + long(at), b.begin() + long(at + 4)); }

// Every sound is rendered once for the whole suite: the checks below only look at the results.
class RenderedSounds : public ::testing::Test {
protected:
    // GoogleTest calls this once, before the suite's first test. The tests can run in any order on
    // the same clips, which is why Clips() hands them out as const.
    static void SetUpTestSuite() {
        s_clips = new std::map<std::string, sfx::Clip>;
        for (const std::string& key : sfx::SoundKeys()) (*s_clips)[key] = sfx::RenderSound(key);
    }
    static void TearDownTestSuite() {
        delete s_clips;
        s_clips = nullptr;
    }
    static const std::map<std::string, sfx::Clip>& Clips() { return *s_clips; }
    static bool IsMusic(const std::string& key) { return key == sfx::kMusicKey; }

private:
    static std::map<std::string, sfx::Clip>* s_clips;
};

std::map<std::string, sfx::Clip>* RenderedSounds::s_clips = nullptr;

}  // namespace

TEST(SfxSynthKeys, EveryGameKeyHasExactlyOneRecipe) {
    std::vector<std::string> keys = sfx::SoundKeys();
    std::set<std::string> unique(keys.begin(), keys.end());
    // A set drops repeats, so the comparison below could not see a key listed twice. The sizes
    // differ in that case: three names with one repeated make a set of two.
    EXPECT_EQ(unique.size(), keys.size()) << "a key has two recipes";
    EXPECT_EQ(unique, std::set<std::string>(kGameKeys.begin(), kGameKeys.end()));
}

TEST(SfxSynthKeys, BuildOutputsNameEveryKey) {
    // The build lists the files it expects the tool to write; a key missing there would leave a
    // stale or absent file behind a successful build.
    std::ifstream in(SFXSYNTH_CMAKE_LISTS);
    ASSERT_TRUE(in) << SFXSYNTH_CMAKE_LISTS;
    std::stringstream text;
    text << in.rdbuf();
    std::string cmake = text.str();
    size_t from = cmake.find("set(SFXSYNTH_KEYS");
    ASSERT_NE(from, std::string::npos);
    size_t start = from + std::strlen("set(SFXSYNTH_KEYS");
    // Takes everything up to the next closing bracket and splits it at white space, so
    // "set(SFXSYNTH_KEYS touch retry)" gives touch and retry. A comment, a quoted name or a
    // bracket inside that list would be read as part of a key and fail the test.
    std::istringstream words(cmake.substr(start, cmake.find(')', start) - start));
    std::set<std::string> listed;
    for (std::string word; words >> word;) listed.insert(word);
    std::vector<std::string> keys = sfx::SoundKeys();
    EXPECT_EQ(listed, std::set<std::string>(keys.begin(), keys.end()));
}

// An exception of another type is not caught here and fails the test as well, so the type is
// checked along with the message.
TEST(SfxSynthKeys, UnknownKeyIsRefusedByName) {
    try {
        sfx::RenderSound("no_such_sound");
        FAIL() << "rendered an unknown key";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("no_such_sound"), std::string::npos) << e.what();
    }
}

TEST_F(RenderedSounds, EffectsAreShortMonoClips) {
    for (const auto& [key, clip] : Clips()) {
        if (IsMusic(key)) continue;
        EXPECT_FALSE(clip.IsStereo()) << key;
        EXPECT_GE(clip.Seconds(), 0.03) << key;
        EXPECT_LE(clip.Seconds(), 4.0) << key;
    }
}

TEST_F(RenderedSounds, LevelsSitBelowClippingAndWellAboveSilence) {
    for (const auto& [key, clip] : Clips()) {
        // The music is held to these limits too. The peak alone would let a clip pass that is one
        // loud click in near silence, so the average level has a floor of its own.
        sfx::ClipStats s = sfx::Measure(clip);
        EXPECT_LT(s.peakDb, -0.5) << key;
        EXPECT_GT(s.peakDb, -12.0) << key;
        EXPECT_GT(s.rmsDb, -35.0) << key;
    }
}

TEST_F(RenderedSounds, NoDcOffset) {
    for (const auto& [key, clip] : Clips()) EXPECT_LT(sfx::Measure(clip).dcOffset, 1e-3) << key;
}

// A clip that begins or stops away from zero makes the speaker jump, which is heard as a click.
// The music is left out because it wraps round instead of stopping.
TEST_F(RenderedSounds, EffectsStartAndEndInSilence) {
    for (const auto& [key, clip] : Clips()) {
        if (IsMusic(key)) continue;
        sfx::ClipStats s = sfx::Measure(clip);
        EXPECT_LT(s.edgeStart, 1e-3) << key;
        EXPECT_LT(s.edgeEnd, 2e-3) << key;
    }
}

TEST_F(RenderedSounds, MusicIsALongStereoLoopWithoutASeam) {
    const sfx::Clip& music = Clips().at(std::string(sfx::kMusicKey));
    ASSERT_TRUE(music.IsStereo());
    EXPECT_GE(music.Seconds(), 30.0);
    EXPECT_NEAR(music.Seconds(), sfx::MusicLoopSeconds(), 1e-3);
    // Wrapping from the last sample to the first must be no bigger a step than the music
    // itself makes almost everywhere: a hard cut would stand far above this.
    for (const sfx::Track* channel : {&music.left, &music.right}) {
        std::vector<float> steps;
        for (size_t i = 1; i < channel->size(); ++i) steps.push_back(std::abs((*channel)[i] - (*channel)[i - 1]));
        // Brings the 99th percentile to its place without sorting the rest: of 1,000,000 steps,
        // the one at index 990,000. The largest step would be a poor measure, since one sharp
        // attack in the music could be big enough to hide a cut.
        std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 99 / 100), steps.end());
        float typical = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::abs(channel->back() - channel->front()), typical);
    }
}

// Compares samples exactly, with no tolerance. The suite has rendered the other sounds in the
// meantime, so random numbers or other state carried over from one render to the next would show
// up as a difference.
TEST_F(RenderedSounds, RenderingIsRepeatable) {
    for (const char* key : {"touch", "burst_popcorn", "break"})
        EXPECT_EQ(sfx::RenderSound(key).left, Clips().at(key).left) << key;
}

TEST(SfxSynthLoopBus, NoteRunningPastTheEndContinuesAtTheStart) {
    sfx::LoopBus bus(1.0);
    sfx::Track note(sfx::ToFrames(0.5));
    for (size_t i = 0; i < note.size(); ++i) note[i] = float(0.5 * std::sin(sfx::kTwoPi * 440.0 * i / sfx::kSampleRate));
    // The note lasts 0.5 s and starts at 0.75 s in a loop of 1 s, so its first 0.25 s fill the end
    // and the other 0.25 s belong at the start. Loop frame i therefore holds note frame wrapped +
    // i.
    bus.Place(note, 0.75, 1.0, {});
    sfx::Clip loop = bus.Mixdown(0.3, 0.0, 0.5, 0.0);
    const size_t start = sfx::ToFrames(0.75), wrapped = sfx::ToFrames(0.25);
    // The last index reaches the note's final sample, so a tail cut one frame short is noticed.
    for (size_t i : {size_t(0), size_t(1), size_t(100), wrapped - 1}) {
        EXPECT_NEAR(loop.left[i], note[wrapped + i], 1e-6) << i;
        EXPECT_NEAR(loop.right[i], note[wrapped + i], 1e-6) << i;
    }
    EXPECT_NEAR(loop.left[start + 10], note[10], 1e-6);
    EXPECT_EQ(loop.left[wrapped + 10], 0.0f) << "the note has ended by then";
    // The loop's last frame holds note[wrapped - 1] and its first holds note[wrapped], so the step
    // over the seam is simply the note's own step between two neighbouring samples.
    EXPECT_NEAR(loop.left.back() - loop.left.front(), note[wrapped - 1] - note[wrapped], 1e-6);
}

TEST(SfxSynthLoopBus, EchoAndRoomCarryTheirTailsAcrossTheSeam) {
    sfx::Track click(sfx::ToFrames(0.005), 0.0f);
    // Half a sine wave, from zero up to about 1 and back: short enough to be told apart from its
    // echo, with no hard edge at the start.
    for (size_t i = 0; i < click.size(); ++i) click[i] = float(std::sin(sfx::kPi * i / click.size()));
    const size_t echoAt = sfx::ToFrames(0.2);   // 0.9 s + 0.3 s, one lap later
    {
        sfx::LoopBus bus(1.0);
        bus.Place(click, 0.9, 1.0, {.echo = 1.0});
        sfx::Clip loop = bus.Mixdown(0.3, 0.0, 0.5, 0.0);
        // The click itself lies at 0.9 s and lasts 5 ms, so whatever is found at 0.2 s is the
        // echo. A full send is expected back at 0.8 of the click's height.
        for (size_t i = 0; i < click.size(); ++i) EXPECT_NEAR(loop.left[echoAt + i], 0.8 * click[i], 1e-4) << i;
    }
    {
        sfx::LoopBus bus(1.0);
        bus.Place(click, 0.9, 1.0, {.room = 1.0});
        sfx::Clip loop = bus.Mixdown(0.3, 0.0, 0.5, 1.0);
        double head = 0;
        // The dry click is over at 0.905 s, so sound in the first 50 ms can come from the room's
        // tail alone, carried past the end of the loop.
        for (size_t i = 0; i < sfx::ToFrames(0.05); ++i) head = std::max(head, double(std::abs(loop.left[i])));
        EXPECT_GT(head, 1e-3) << "the room's tail from before the seam is heard after it";
    }
}

TEST(SfxSynthMusic, EveryPartIsAudibleInTheMix) {
    double full = sfx::Measure(sfx::RenderMusicParts(sfx::kAllMusicParts)).rmsDb;
    struct Case { unsigned part; const char* name; };
    const Case parts[] = {{sfx::kPartMelody, "melody"}, {sfx::kPartBass, "bass"}, {sfx::kPartChords, "chords"},
                          {sfx::kPartArpeggio, "arpeggio"}, {sfx::kPartDrums, "drums"}};
    for (const Case& c : parts) {
        double level = sfx::Measure(sfx::RenderMusicParts(c.part)).rmsDb;
        // Each part is rendered by itself and set against the full mix. 20 dB is a factor of ten
        // in amplitude, so a part has to reach more than a tenth of the mix's average level and
        // still stay below it.
        EXPECT_GT(level, full - 20.0) << c.name;
        EXPECT_LT(level, full) << c.name;
    }
}

TEST(SfxSynthMusic, BarsMustAddUp) {
    // The lengths add up to 8. The rest produces no note but still takes its time, so F#5 begins
    // at 1 + 1 = 2 and three notes come out of four entries.
    std::vector<sfx::ScoreNote> notes = sfx::ParseBar("B4:1 r:1 F#5:2 Bb3:4");
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0].midi, 71);
    EXPECT_EQ(notes[1].midi, 78);
    EXPECT_DOUBLE_EQ(notes[1].at, 2.0);
    EXPECT_EQ(notes[2].midi, 58);
    // The first bar adds up to 2 instead of 8. The others fail for another reason although their
    // lengths could make 8: a note name that does not exist, a missing length and a length of
    // zero.
    for (const char* bad : {"B4:1 D5:1", "B4:1 H5:7", "B4 D5:7", "B4:0 D5:8"})
        EXPECT_THROW(sfx::ParseBar(bad), std::invalid_argument) << bad;
}

TEST(SfxSynthWav, HeaderFieldsAndSamplesRoundTrip) {
    struct Case { int channels; size_t frames; };
    for (const Case c : {Case{1, 441}, Case{2, 300}}) {
        sfx::Clip clip;
        for (size_t i = 0; i < c.frames; ++i) clip.left.push_back(float(std::sin(i * 0.05) * 0.5));
        // The right channel follows a different pattern from the left, so swapped or doubled
        // channels cannot pass the comparison.
        if (c.channels == 2)
            for (size_t i = 0; i < c.frames; ++i) clip.right.push_back(float(i % 7) / 7.0f - 0.9f);
        std::vector<uint8_t> b = sfx::EncodeWav(clip);
        // Two bytes a sample: 441 mono frames make 882 bytes of data and a file of 926, and 300
        // stereo frames make 1200 and 1244.
        const uint32_t dataSize = uint32_t(c.frames * c.channels * 2);
        // Fatal on purpose, since the reads below index the buffer unchecked.
        ASSERT_EQ(b.size(), 44 + dataSize);
        EXPECT_EQ(Tag(b, 0), "RIFF");
        // The RIFF size leaves out the tag and the size field themselves, 8 bytes of the 44 before
        // the data.
        EXPECT_EQ(Le32(b, 4), 36 + dataSize);
        EXPECT_EQ(Tag(b, 8), "WAVE");
        EXPECT_EQ(Tag(b, 12), "fmt ");
        EXPECT_EQ(Le32(b, 16), 16u);
        EXPECT_EQ(Le16(b, 20), 1u);                              // integer PCM
        EXPECT_EQ(Le16(b, 22), uint32_t(c.channels));
        EXPECT_EQ(Le32(b, 24), 44100u);
        EXPECT_EQ(Le32(b, 28), 44100u * c.channels * 2);        // byte rate
        EXPECT_EQ(Le16(b, 32), uint32_t(c.channels * 2));       // block align
        EXPECT_EQ(Le16(b, 34), 16u);
        EXPECT_EQ(Tag(b, 36), "data");
        EXPECT_EQ(Le32(b, 40), dataSize);

        sfx::WavFile back = sfx::DecodeWav(b, "memory");
        ASSERT_EQ(back.clip.Frames(), c.frames);
        ASSERT_EQ(back.clip.Channels(), c.channels);
        for (size_t i = 0; i < c.frames; ++i) {
            // Allows one step of a 16-bit sample, as rounding to whole steps loses up to that
            // much.
            EXPECT_NEAR(back.clip.left[i], clip.left[i], 1.0 / 32767);
            if (c.channels == 2) {
                EXPECT_NEAR(back.clip.right[i], clip.right[i], 1.0 / 32767);
            }
        }
    }
}

TEST(SfxSynthWav, BrokenFilesAreRefusedWithNameAndProblem) {
    sfx::Clip clip;
    clip.left.assign(100, 0.25f);
    // 100 mono frames give 200 bytes of data and a file of 244. Each case below spoils a copy in
    // one respect, so the problem reported can be tied to that change.
    const std::vector<uint8_t> good = sfx::EncodeWav(clip);
    struct Case { const char* what; std::vector<uint8_t> bytes; const char* problem; };
    std::vector<Case> cases;
    cases.push_back({"empty", {}, "not a RIFF/WAVE"});
    auto truncated = good;
    // The header still announces 236 bytes after its first 8, but 52 are left.
    truncated.resize(60);
    cases.push_back({"truncated", truncated, "RIFF size"});
    auto eightBit = good;
    eightBit[34] = 8;
    cases.push_back({"8-bit", eightBit, "16-bit"});
    auto oddData = good;
    oddData[40] = uint8_t(oddData[40] - 1);   // data chunk one byte short of whole frames
    // The RIFF size and the buffer shrink together with the data size, or the file would be
    // refused as truncated before its half frame was noticed. The low bytes are 200 and 236, so
    // taking one away borrows nothing from the next byte.
    oddData[4] = uint8_t(oddData[4] - 1);
    oddData.resize(oddData.size() - 1);
    cases.push_back({"half frame", oddData, "whole number of frames"});
    for (const Case& c : cases) {
        try {
            sfx::DecodeWav(c.bytes, "sounds/x.wav");
            // Unlike FAIL(), this does not return, so the remaining cases still run.
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const std::runtime_error& e) {
            std::string message = e.what();
            // Searching backwards from position 0 can match there and nowhere else, which makes
            // this a test for a prefix.
            EXPECT_EQ(message.rfind("sounds/x.wav: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.problem), std::string::npos) << c.what << ": " << message;
        }
    }
}

TEST(SfxSynthWav, FailedWriteNamesTheFileAndKeepsNoPart) {
    ScratchDir dir;
    fs::path target = dir.path() / "missing_dir" / "touch.wav";
    sfx::Clip clip;
    clip.left.assign(10, 0.0f);
    try {
        sfx::WriteWav(target, clip);
        FAIL() << "wrote into a missing directory";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(target.string()), std::string::npos) << e.what();
    }
    // Shows both that the missing directory was not created on the way and that no temporary file
    // stayed behind.
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

namespace {

// A mono tone of 440 Hz. The square form takes just the sign of the sine, so at level 1.0 every
// sample sits at full scale, while the sine touches its level briefly at each crest.
sfx::Clip Tone(double seconds, double level, bool square) {
    sfx::Clip clip;
    clip.left.resize(size_t(seconds * sfx::kSampleRate));
    for (size_t i = 0; i < clip.left.size(); ++i) {
        double s = std::sin(sfx::kTwoPi * 440.0 * double(i) / sfx::kSampleRate);
        clip.left[i] = float(level * (square ? (s >= 0 ? 1.0 : -1.0) : s));
    }
    return clip;
}

// How many pixels of the picture have exactly this colour.
int CountColour(cairo_surface_t* picture, uint8_t r, uint8_t g, uint8_t b) {
    // Cairo may hold back drawing, so it has to be flushed before the pixels are read directly.
    cairo_surface_flush(picture);
    const unsigned char* data = cairo_image_surface_get_data(picture);
    const int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    // Cairo keeps such a pixel as one 32-bit number with red above green above blue, so 255, 70,
    // 70 becomes 0xff4646. The top byte is alpha or unused and is masked off below.
    const uint32_t want = uint32_t(r) << 16 | uint32_t(g) << 8 | b;
    int n = 0;
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by the stride, which may be larger than the width times four.
        const auto* line = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        // Pixels blended at a smoothed edge have another colour and are not counted, so the tests
        // ask for minimum counts instead of exact ones.
        for (int x = 0; x < w; ++x) n += (line[x] & 0xffffffu) == want;
    }
    return n;
}

}  // namespace

TEST(SfxSynthPictures, ClippingShowsInRedAndOnlyThere) {
    struct Case {
        const char* what;
        sfx::Clip clip;
        bool clips;
    };
    const Case cases[] = {
        {"full-scale square", Tone(0.3, 1.0, true), true},
        {"quiet sine", Tone(0.3, 0.3, false), false},
    };
    for (const Case& c : cases) {
        cairo_surface_t* picture = sfx::SoundPicture(c.what, c.clip, 400, 200);
        ASSERT_EQ(cairo_surface_status(picture), CAIRO_STATUS_SUCCESS);
        EXPECT_EQ(cairo_image_surface_get_width(picture), 400);
        EXPECT_EQ(cairo_image_surface_get_height(picture), 200);
        int red = CountColour(picture, 255, 70, 70), wave = CountColour(picture, 120, 210, 230);
        if (c.clips) {
            // 8000 of the picture's 80000 pixels, so a thin red mark would not be enough for a
            // clip that is at full scale throughout.
            EXPECT_GT(red, 400 * 20) << c.what;
        } else {
            EXPECT_EQ(red, 0) << c.what;
            EXPECT_GT(wave, 400) << c.what;  // at least a pixel a column
        }
        // The key is written in the title row, in the text colour.
        EXPECT_GT(CountColour(picture, 235, 235, 240), 20) << c.what;
        cairo_surface_destroy(picture);
    }
}

TEST(SfxSynthPictures, ContactSheetIsAPngOfWholeTiles) {
    sfx::Clip a = Tone(0.2, 0.5, false), b = Tone(0.1, 0.9, true), c = Tone(0.4, 0.2, false);
    // Three tiles of 100 by 80 in two columns need two rows, hence a sheet of 200 by 160. The
    // sheet is given pointers to the clips, so they have to live through the call.
    cairo_surface_t* sheet = sfx::ContactSheet({{"a", &a}, {"b", &b}, {"c", &c}}, 2, 100, 80);
    std::vector<uint8_t> png = sfx::EncodePng(sheet);
    cairo_surface_destroy(sheet);
    ASSERT_GT(png.size(), 8u);
    // A PNG file starts with the byte 0x89, and the three letters follow it.
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");

    // Cairo takes a plain function pointer and a closure, so the reading lambda captures nothing
    // and its position in the bytes is kept here.
    struct Reader {
        const std::vector<uint8_t>* bytes;
        size_t at = 0;
    } reader{&png};
    auto read = [](void* closure, unsigned char* data, unsigned int length) {
        auto* r = static_cast<Reader*>(closure);
        // Turns a PNG that ends too early into a failed status on the surface, which the assertion
        // below catches, instead of a read past the vector.
        if (r->at + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, r->bytes->data() + r->at, length);
        r->at += length;
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_t* back = cairo_image_surface_create_from_png_stream(read, &reader);
    ASSERT_EQ(cairo_surface_status(back), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(back), 200);
    EXPECT_EQ(cairo_image_surface_get_height(back), 160);
    // Two rows of two: the fourth place stays the sheet's colour.
    cairo_surface_flush(back);
    const int stride = cairo_image_surface_get_stride(back);
    const unsigned char* data = cairo_image_surface_get_data(back);
    auto pixel = [&](int x, int y) { return reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride))[x] & 0xffffffu; };
    // The centre of the fourth place, which spans 100 to 199 across and 80 to 159 down. The next
    // line looks at the centre of the first tile for contrast.
    EXPECT_EQ(pixel(150, 120), 0x0c0c10u);
    EXPECT_NE(pixel(50, 40), 0x0c0c10u);
    cairo_surface_destroy(back);
}

TEST(SfxSynthCli, WritesTheAskedSoundsAndReportsThem) {
    ScratchDir dir;
    std::ostringstream out, err;
    fs::path pictures = dir.path() / "pictures";
    int status = sfx::RunCli({"--report", "--only", "touch", "--only", "bgm0", "--pictures", pictures.string(),
                              dir.path().string()}, out, err);
    ASSERT_EQ(status, 0) << err.str();
    for (const char* key : {"touch", "bgm0"}) {
        sfx::WavFile wav = sfx::ReadWav(dir.path() / (std::string(key) + ".wav"));
        EXPECT_EQ(wav.header.sampleRate, 44100u) << key;
        EXPECT_TRUE(fs::exists(pictures / (std::string(key) + ".png"))) << key;
        EXPECT_NE(out.str().find(key), std::string::npos) << out.str();
    }
    // "drop" is a key the tool knows but was not asked for, so its absence shows that --only
    // really limits the output.
    EXPECT_FALSE(fs::exists(dir.path() / "drop.wav"));
    EXPECT_TRUE(fs::exists(pictures / "waveforms.png"));
    EXPECT_NE(out.str().find("loop seam jump"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("rendered 2 sounds in"), std::string::npos) << out.str();
}

TEST(SfxSynthCli, BadUsageIsRefusedWithAReason) {
    struct Case { std::vector<std::string> args; const char* reason; };
    const Case cases[] = {
        {{}, "missing OUTDIR"},
        {{"--loud", "out"}, "unknown option --loud"},
        {{"--only", "no_such_sound", "out"}, "no_such_sound"},
        {{"out", "other"}, "only one OUTDIR"},
        {{"out", "--only"}, "--only needs a value"},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        // Status 2 stands for a wrong command line, as against 1 for a run that fails on its
        // files, as in the next test, and 0 for success.
        EXPECT_EQ(sfx::RunCli(c.args, out, err), 2) << c.reason;
        EXPECT_NE(err.str().find(c.reason), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("usage:"), std::string::npos);
    }
}

TEST(SfxSynthCli, OutDirThatIsAFileIsLeftAlone) {
    ScratchDir dir;
    fs::path file = dir.path() / "sounds";
    // The unnamed stream is closed at the end of this statement, so the text is in the file before
    // the tool runs.
    std::ofstream(file) << "keep me";
    std::ostringstream out, err;
    EXPECT_EQ(sfx::RunCli({"--only", "touch", file.string()}, out, err), 1);
    EXPECT_NE(err.str().find(file.string() + ": exists and is not a directory"), std::string::npos) << err.str();
    std::ifstream in(file);
    std::string content;
    // Reading the text back shows that the tool neither replaced nor emptied the file before
    // giving up.
    std::getline(in, content);
    EXPECT_EQ(content, "keep me");
}
