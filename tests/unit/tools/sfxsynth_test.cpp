/*
 * Checks the sound tool from its recipes to its command line: the key list, the levels and edges
 * of the rendered clips, the loop bus, the score parser, the WAV and PNG encoders, and RunCli's
 * files, messages and exit codes. RenderedSounds renders each recipe once and its tests share
 * those clips read-only, while the other tests make their own input. The encoder tests pick the
 * bytes apart by hand with Le16, Le32, Be32 and Tag, so a mistake in an encoder cannot be hidden
 * by the same mistake in the tool's decoder. Tests that touch the disk to write do so inside a
 * ScratchDir.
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
#include "png_file.h"
#include "recipes.h"
#include "wav_file.h"

namespace fs = std::filesystem;

namespace {

// Every key the game plays, written out here so that a recipe that goes missing fails the test.
const std::vector<std::string> kGameKeys = {
    "touch", "retry", "clear", "rewind", "ending", "open", "close", "pombo_hit_soft", "pombo_hit_hard",
    "top_ball1", "top_ball2", "typing", "click", "jump", "eat", "drop", "break", "break_short", "crack", "unlock",
    "brush", "grasp", "supo", "dosun", "beep", "car", "fungus", "setFire", "injecting_air", "burst_popcorn",
    "up_imomushi", "btn_number", "bodybuilder", "house_bell", "open_shutter", "camera_shutter",
    "hit_drum_with_hammer", "bgm0"};

// A folder that lives as long as the object, so it is removed on an early return from an ASSERT
// too. Suite, test name and process id make up its name, which keeps tests running in parallel
// processes apart.
class ScratchDir {
public:
    ScratchDir() {
        // Needs a running test: outside one, current_test_info() is null.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_path = fs::temp_directory_path() /
                 ("sfxsynth_test_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                  std::to_string(::getpid()));
        // Process ids come round again, and leftovers would upset checks such as the one that the
        // folder is still empty.
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    ~ScratchDir() {
        // The overload with an error code does not throw for a failed removal; an exception
        // leaving a destructor would end the whole test program.
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// Little-endian, as WAV fields and the lengths of stored deflate blocks are: bytes 44 AC give
// 0xAC44 = 44100. The shift binds tighter than the |, and at + 1 must lie inside b.
uint32_t Le16(const std::vector<uint8_t>& b, size_t at) { return b[at] | b[at + 1] << 8; }
// Le16 returns an unsigned 32-bit value, so shifting the upper half by 16 cannot run into a sign
// bit.
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) { return Le16(b, at) | Le16(b, at + 2) << 16; }
// Big-endian, as PNG stores its numbers. Each shifted byte is widened first, since an int would
// overflow when a byte of 0x80 or more moves up by 24.
uint32_t Be32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}
// Four bytes as text; RIFF and PNG both name their chunks this way.
std::string Tag(const std::vector<uint8_t>& b, size_t at) { return std::string(b.begin() + long(at), b.begin() + long(at + 4)); }

// Every sound is rendered once for the whole suite: the checks below only look at the results.
class RenderedSounds : public ::testing::Test {
protected:
    // gtest runs this once before the suite's first test. The map sits behind a pointer so that
    // nothing is rendered at program start or when these tests are filtered out.
    static void SetUpTestSuite() {
        s_clips = new std::map<std::string, sfx::Clip>;
        for (const std::string& key : sfx::SoundKeys()) (*s_clips)[key] = sfx::RenderSound(key);
    }
    static void TearDownTestSuite() {
        delete s_clips;
        s_clips = nullptr;
    }
    // Valid only between SetUpTestSuite and TearDownTestSuite; outside them the pointer is null.
    static const std::map<std::string, sfx::Clip>& Clips() { return *s_clips; }
    // The music is a stereo loop, so the tests for mono clips and silent edges pass over it.
    static bool IsMusic(const std::string& key) { return key == sfx::kMusicKey; }

private:
    static std::map<std::string, sfx::Clip>* s_clips;
};

std::map<std::string, sfx::Clip>* RenderedSounds::s_clips = nullptr;

}  // namespace

TEST(SfxSynthKeys, EveryGameKeyHasExactlyOneRecipe) {
    std::vector<std::string> keys = sfx::SoundKeys();
    std::set<std::string> unique(keys.begin(), keys.end());
    // A set drops duplicates, so it is smaller than the list as soon as one key occurs twice.
    EXPECT_EQ(unique.size(), keys.size()) << "a key has two recipes";
    // Equality works both ways: it fails for a game key without a recipe and for a recipe the game
    // list does not name.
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
    // Without this stop, npos plus the 17 characters of the marker would wrap round to 16 and the
    // words would be read from there.
    ASSERT_NE(from, std::string::npos);
    size_t start = from + std::strlen("set(SFXSYNTH_KEYS");
    // A plain text search, not a CMake parser: everything up to the first ')' is split at white
    // space. The list there must hold bare keys only, as a comment would be read as keys and a
    // parenthesis inside it would cut the list short.
    std::istringstream words(cmake.substr(start, cmake.find(')', start) - start));
    std::set<std::string> listed;
    for (std::string word; words >> word;) listed.insert(word);
    std::vector<std::string> keys = sfx::SoundKeys();
    EXPECT_EQ(listed, std::set<std::string>(keys.begin(), keys.end()));
}

TEST(SfxSynthKeys, UnknownKeyIsRefusedByName) {
    try {
        sfx::RenderSound("no_such_sound");
        // Reached only if nothing was thrown. An exception of another type passes the catch below
        // and fails the test as well.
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

// With full scale at 0 dB, the peak has to lie between about 0.25 (-12 dB) and 0.94 (-0.5 dB), and
// the RMS above about 0.018 (-35 dB). The music is held to the same limits.
TEST_F(RenderedSounds, LevelsSitBelowClippingAndWellAboveSilence) {
    for (const auto& [key, clip] : Clips()) {
        sfx::ClipStats s = sfx::Measure(clip);
        EXPECT_LT(s.peakDb, -0.5) << key;
        EXPECT_GT(s.peakDb, -12.0) << key;
        EXPECT_GT(s.rmsDb, -35.0) << key;
    }
}

// A constant offset is heard as a click where a clip starts or stops. The limit of 1e-3 is about
// 33 steps of a 16-bit sample.
TEST_F(RenderedSounds, NoDcOffset) {
    for (const auto& [key, clip] : Clips()) EXPECT_LT(sfx::Measure(clip).dcOffset, 1e-3) << key;
}

// A clip that begins or breaks off away from zero clicks. The end is allowed twice the level of
// the start, and the music is left out because its ends meet in a loop, which the seam test
// covers.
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
    // The clip must last as long as the loop by the score, or each repeat would slip against the
    // beat.
    EXPECT_NEAR(music.Seconds(), sfx::MusicLoopSeconds(), 1e-3);
    // Wrapping from the last sample to the first must be no bigger a step than the music
    // itself makes almost everywhere: a hard cut would stand far above this.
    for (const sfx::Track* channel : {&music.left, &music.right}) {
        std::vector<float> steps;
        for (size_t i = 1; i < channel->size(); ++i) steps.push_back(std::abs((*channel)[i] - (*channel)[i - 1]));
        // Puts in place the value that a full sort would have at 99 % of the length, without
        // sorting the rest: of 1000 steps that is index 990, with 990 steps no larger before it.
        // Multiplying before dividing matters, as 99 / 100 alone is 0 in integers.
        std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 99 / 100), steps.end());
        float typical = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::abs(channel->back() - channel->front()), typical);
    }
}

// Compares the samples exactly. The stored clips were rendered in the order of the key list and
// these are rendered again after all of them, so a random source that carried its state from one
// sound to the next would show up here.
TEST_F(RenderedSounds, RenderingIsRepeatable) {
    for (const char* key : {"touch", "burst_popcorn", "break"})
        EXPECT_EQ(sfx::RenderSound(key).left, Clips().at(key).left) << key;
}

// The loop is 1 s and the 0.5 s note starts at 0.75 s, so its first half fills the last quarter
// and its second half lands on frames 0 up to 0.25 s. At 44100 Hz that makes loop[0] equal to
// note[11025].
TEST(SfxSynthLoopBus, NoteRunningPastTheEndContinuesAtTheStart) {
    sfx::LoopBus bus(1.0);
    sfx::Track note(sfx::ToFrames(0.5));
    for (size_t i = 0; i < note.size(); ++i) note[i] = float(0.5 * std::sin(sfx::kTwoPi * 440.0 * i / sfx::kSampleRate));
    bus.Place(note, 0.75, 1.0, {});
    sfx::Clip loop = bus.Mixdown(0.3, 0.0, 0.5, 0.0);
    const size_t start = sfx::ToFrames(0.75), wrapped = sfx::ToFrames(0.25);
    // The first two frames, one further in and the last frame that the wrapped half reaches.
    for (size_t i : {size_t(0), size_t(1), size_t(100), wrapped - 1}) {
        EXPECT_NEAR(loop.left[i], note[wrapped + i], 1e-6) << i;
        EXPECT_NEAR(loop.right[i], note[wrapped + i], 1e-6) << i;
    }
    EXPECT_NEAR(loop.left[start + 10], note[10], 1e-6);
    // Compared exactly: between the end of the wrapped part and 0.75 s no note was placed, so
    // nothing may be added there.
    EXPECT_EQ(loop.left[wrapped + 10], 0.0f) << "the note has ended by then";
    // The step over the seam is the note's own step between two neighbouring frames, so the loop
    // adds no jump.
    EXPECT_NEAR(loop.left.back() - loop.left.front(), note[wrapped - 1] - note[wrapped], 1e-6);
}

TEST(SfxSynthLoopBus, EchoAndRoomCarryTheirTailsAcrossTheSeam) {
    sfx::Track click(sfx::ToFrames(0.005), 0.0f);
    // Half a sine wave, which starts at zero and has a shape the echo can be compared with frame
    // by frame.
    for (size_t i = 0; i < click.size(); ++i) click[i] = float(std::sin(sfx::kPi * i / click.size()));
    const size_t echoAt = sfx::ToFrames(0.2);   // 0.9 s + 0.3 s, one lap later
    {
        sfx::LoopBus bus(1.0);
        bus.Place(click, 0.9, 1.0, {.echo = 1.0});
        sfx::Clip loop = bus.Mixdown(0.3, 0.0, 0.5, 0.0);
        // The click itself is over at 0.905 s, so whatever sounds at 0.2 s is the echo. It is
        // expected at 0.8 of the click's level.
        for (size_t i = 0; i < click.size(); ++i) EXPECT_NEAR(loop.left[echoAt + i], 0.8 * click[i], 1e-4) << i;
    }
    {
        sfx::LoopBus bus(1.0);
        bus.Place(click, 0.9, 1.0, {.room = 1.0});
        // The last argument goes from 0.0 to 1.0 here, unlike in the echo case, so that the room
        // is heard.
        sfx::Clip loop = bus.Mixdown(0.3, 0.0, 0.5, 1.0);
        double head = 0;
        // The dry click ends before the seam and an echo would come only at 0.2 s, so sound in the
        // first 0.05 s has to be the room's tail.
        for (size_t i = 0; i < sfx::ToFrames(0.05); ++i) head = std::max(head, double(std::abs(loop.left[i])));
        EXPECT_GT(head, 1e-3) << "the room's tail from before the seam is heard after it";
    }
}

// Renders each part alone and compares its RMS with that of the full mix. More than 20 dB below, a
// tenth of the amplitude, it would be drowned; as loud as the mix, the other parts would be adding
// nothing.
TEST(SfxSynthMusic, EveryPartIsAudibleInTheMix) {
    double full = sfx::Measure(sfx::RenderMusicParts(sfx::kAllMusicParts)).rmsDb;
    struct Case { unsigned part; const char* name; };
    const Case parts[] = {{sfx::kPartMelody, "melody"}, {sfx::kPartBass, "bass"}, {sfx::kPartChords, "chords"},
                          {sfx::kPartArpeggio, "arpeggio"}, {sfx::kPartDrums, "drums"}};
    for (const Case& c : parts) {
        double level = sfx::Measure(sfx::RenderMusicParts(c.part)).rmsDb;
        EXPECT_GT(level, full - 20.0) << c.name;
        EXPECT_LT(level, full) << c.name;
    }
}

TEST(SfxSynthMusic, BarsMustAddUp) {
    // The lengths add up to a full bar of 8: 1 + 1 + 2 + 4. The rest gives no note of its own but
    // takes up time, so three notes come back and the F#5 starts at 1 + 1 = 2.
    std::vector<sfx::ScoreNote> notes = sfx::ParseBar("B4:1 r:1 F#5:2 Bb3:4");
    ASSERT_EQ(notes.size(), 3u);
    // MIDI numbers count C4 as 60: B4 is 60 + 11 = 71, F#5 is 72 + 6 = 78 and Bb3 is 48 + 10 = 58.
    EXPECT_EQ(notes[0].midi, 71);
    EXPECT_EQ(notes[1].midi, 78);
    EXPECT_DOUBLE_EQ(notes[1].at, 2.0);
    EXPECT_EQ(notes[2].midi, 58);
    // One fault each: a bar of only 2, a pitch letter that does not exist in a bar that does add
    // up to 8, a missing length, and a length of zero although the total is 8.
    for (const char* bad : {"B4:1 D5:1", "B4:1 H5:7", "B4 D5:7", "B4:0 D5:8"})
        EXPECT_THROW(sfx::ParseBar(bad), std::invalid_argument) << bad;
}

TEST(SfxSynthWav, HeaderFieldsAndSamplesRoundTrip) {
    struct Case { int channels; size_t frames; };
    for (const Case c : {Case{1, 441}, Case{2, 300}}) {
        sfx::Clip clip;
        // The two channels get different shapes, a sine and a rising ramp, so that swapped or
        // doubled channels would be noticed.
        for (size_t i = 0; i < c.frames; ++i) clip.left.push_back(float(std::sin(i * 0.05) * 0.5));
        if (c.channels == 2)
            for (size_t i = 0; i < c.frames; ++i) clip.right.push_back(float(i % 7) / 7.0f - 0.9f);
        std::vector<uint8_t> b = sfx::EncodeWav(clip);
        // Two bytes per sample: 441 mono frames take 882 bytes, 300 stereo frames take 1200.
        const uint32_t dataSize = uint32_t(c.frames * c.channels * 2);
        // The header is 12 bytes of RIFF, 24 of "fmt " and 8 in front of the data, 44 in all. The
        // RIFF size does not count its own first 8 bytes, hence the 36 below.
        ASSERT_EQ(b.size(), 44 + dataSize);
        EXPECT_EQ(Tag(b, 0), "RIFF");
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
            // Rounding to 16 bits may move a sample by up to one step, 1/32767.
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
    // 100 mono frames make 244 bytes: the 44 of the header and 200 of samples. The cases below
    // except the empty one change a copy of this in one respect.
    const std::vector<uint8_t> good = sfx::EncodeWav(clip);
    struct Case { const char* what; std::vector<uint8_t> bytes; const char* problem; };
    std::vector<Case> cases;
    cases.push_back({"empty", {}, "not a RIFF/WAVE"});
    auto truncated = good;
    // Keeps the whole header, so its RIFF size still promises 236 bytes where only 52 follow.
    truncated.resize(60);
    cases.push_back({"truncated", truncated, "RIFF size"});
    auto eightBit = good;
    // Offset 34 is the low byte of the bits per sample.
    eightBit[34] = 8;
    cases.push_back({"8-bit", eightBit, "16-bit"});
    auto oddData = good;
    // Data size, RIFF size and file length all shrink by one together (200 to 199, 236 to 235, 244
    // to 243). Were one left as it was, the file would fail for a size that does not match instead
    // of for the half frame. Neither low byte is 0, so no borrow is needed.
    oddData[40] = uint8_t(oddData[40] - 1);   // data chunk one byte short of whole frames
    oddData[4] = uint8_t(oddData[4] - 1);
    oddData.resize(oddData.size() - 1);
    cases.push_back({"half frame", oddData, "whole number of frames"});
    for (const Case& c : cases) {
        try {
            sfx::DecodeWav(c.bytes, "sounds/x.wav");
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the
            // test.
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const std::runtime_error& e) {
            std::string message = e.what();
            // rfind with position 0 can match only at the very start, so this asks whether the
            // message begins with the file name.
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
    // The scratch folder began empty, so this catches a temporary file left behind as well as a
    // folder made on the way.
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(SfxSynthPng, ChecksumsMatchKnownValues) {
    const std::string digits = "123456789";
    const std::string word = "Wikipedia";
    EXPECT_EQ(sfx::Crc32(reinterpret_cast<const uint8_t*>(digits.data()), digits.size()), 0xCBF43926u);
    EXPECT_EQ(sfx::Adler32(reinterpret_cast<const uint8_t*>(word.data()), word.size()), 0x11E60398u);
    // Adler-32 starts from 1, so no input gives 1; with length 0 the null pointer must not be
    // read.
    EXPECT_EQ(sfx::Adler32(nullptr, 0), 1u);
}

TEST(SfxSynthPng, EncodesValidChunksAndStoredBlocks) {
    // Wide enough that the pixel rows need two stored deflate blocks.
    const int w = 200, h = 120;
    // A row is a filter byte and 200 * 3 colour bytes, 601 in all. 120 rows make 72120 bytes, more
    // than the 65535 that one stored block can hold.
    sfx::Image image(w, h, {10, 20, 30});
    image.Set(3, 2, {255, 0, 128});
    // The last pixel of all, whose bytes lie in the second block.
    image.Set(w - 1, h - 1, {1, 2, 3});
    std::vector<uint8_t> png = sfx::EncodePng(image);
    const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    ASSERT_GT(png.size(), 8u);
    ASSERT_TRUE(std::equal(signature, signature + 8, png.begin()));

    std::vector<std::string> order;
    std::vector<uint8_t> idat;
    // A chunk is length, type, data and CRC: 12 bytes and the data. The loop ends when fewer than
    // 12 bytes are left.
    for (size_t at = 8; at + 12 <= png.size();) {
        uint32_t length = Be32(png, at);
        std::string type = Tag(png, at + 4);
        // Has to come before the CRC is read, as a wrong length would lead past the end of the
        // file.
        ASSERT_LE(at + 12 + length, png.size());
        // The CRC covers the type and the data but not the length field, hence the start at + 4
        // and the size length + 4.
        EXPECT_EQ(Be32(png, at + 8 + length), sfx::Crc32(png.data() + at + 4, length + 4)) << type;
        if (type == "IHDR") {
            EXPECT_EQ(Be32(png, at + 8), uint32_t(w));
            EXPECT_EQ(Be32(png, at + 12), uint32_t(h));
            EXPECT_EQ(png[at + 16], 8);   // bit depth
            EXPECT_EQ(png[at + 17], 2);   // truecolour
        }
        if (type == "IDAT") idat.insert(idat.end(), png.begin() + long(at + 8), png.begin() + long(at + 8 + length));
        order.push_back(type);
        at += 12 + length;
    }
    EXPECT_EQ(order, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));

    // Unwrap zlib by hand: header, stored blocks, Adler-32 of the raw rows.
    ASSERT_GE(idat.size(), 6u);
    EXPECT_EQ((idat[0] * 256 + idat[1]) % 31, 0) << "zlib header check bits";
    std::vector<uint8_t> raw;
    // Skips the two bytes of the zlib header.
    size_t at = 2;
    int blocks = 0;
    // The flag is tested only after a block has been read and counted, so the block marked as last
    // is included.
    for (bool last = false; !last; ++blocks) {
        ASSERT_LT(at + 5, idat.size());
        // Bit 0 marks the last block and bits 1 and 2 hold its type, 0 for stored. Stored data
        // ends on a whole byte, so the next block's header can be read as a byte again.
        last = idat[at] & 1;
        EXPECT_EQ(idat[at] & 6, 0) << "block type must be stored";
        uint32_t len = Le16(idat, at + 1), nlen = Le16(idat, at + 3);
        // A stored block repeats its length with all bits turned over.
        EXPECT_EQ(len ^ 0xffffu, nlen);
        raw.insert(raw.end(), idat.begin() + long(at + 5), idat.begin() + long(at + 5 + len));
        at += 5 + len;
    }
    EXPECT_EQ(blocks, 2);
    ASSERT_EQ(raw.size(), size_t(h) * (w * 3 + 1));
    // After the last block, at stands on the checksum, which zlib stores big-endian, unlike the
    // block lengths.
    EXPECT_EQ(Be32(idat, at), sfx::Adler32(raw.data(), raw.size()));
    // Skips whole rows of 601 bytes and the filter byte of its own row: pixel (3, 2) starts at 2 *
    // 601 + 1 + 9 = 1212.
    auto pixel = [&](int x, int y) {
        size_t p = size_t(y) * (w * 3 + 1) + 1 + size_t(x) * 3;
        return std::vector<int>{raw[p], raw[p + 1], raw[p + 2]};
    };
    EXPECT_EQ(raw[0], 0) << "filter byte";
    EXPECT_EQ(pixel(3, 2), (std::vector<int>{255, 0, 128}));
    EXPECT_EQ(pixel(w - 1, h - 1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(pixel(0, 0), (std::vector<int>{10, 20, 30}));
}

TEST(SfxSynthCli, WritesTheAskedSoundsAndReportsThem) {
    ScratchDir dir;
    std::ostringstream out, err;
    fs::path pictures = dir.path() / "pictures";
    // The pictures folder does not exist yet, so the tool has to create it. bgm0 is asked for too
    // because the report's line about the loop seam is checked below.
    int status = sfx::RunCli({"--report", "--only", "touch", "--only", "bgm0", "--pictures", pictures.string(),
                              dir.path().string()}, out, err);
    ASSERT_EQ(status, 0) << err.str();
    for (const char* key : {"touch", "bgm0"}) {
        sfx::WavFile wav = sfx::ReadWav(dir.path() / (std::string(key) + ".wav"));
        EXPECT_EQ(wav.header.sampleRate, 44100u) << key;
        EXPECT_TRUE(fs::exists(pictures / (std::string(key) + ".png"))) << key;
        EXPECT_NE(out.str().find(key), std::string::npos) << out.str();
    }
    // "drop" has a recipe but was not asked for.
    EXPECT_FALSE(fs::exists(dir.path() / "drop.wav"));
    EXPECT_TRUE(fs::exists(pictures / "waveforms.png"));
    EXPECT_NE(out.str().find("loop seam jump"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("rendered 2 sounds in"), std::string::npos) << out.str();
}

// Bad usage ends with status 2, and the reason comes together with the usage text. A key without a
// recipe counts as bad usage, while the test below gets 1 for an output path that cannot be used.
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
        EXPECT_EQ(sfx::RunCli(c.args, out, err), 2) << c.reason;
        EXPECT_NE(err.str().find(c.reason), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("usage:"), std::string::npos);
    }
}

TEST(SfxSynthCli, OutDirThatIsAFileIsLeftAlone) {
    ScratchDir dir;
    fs::path file = dir.path() / "sounds";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the tool runs.
    std::ofstream(file) << "keep me";
    std::ostringstream out, err;
    EXPECT_EQ(sfx::RunCli({"--only", "touch", file.string()}, out, err), 1);
    EXPECT_NE(err.str().find(file.string() + ": exists and is not a directory"), std::string::npos) << err.str();
    // Read back from disk, since an error status alone would not show that the file kept its
    // content.
    std::ifstream in(file);
    std::string content;
    std::getline(in, content);
    EXPECT_EQ(content, "keep me");
}
