/*
 * Composes and renders a looping tune from chord and melody tables. RenderMusicParts gives each
 * requested part its own bus, random source and thread, and walks the bars, where the Add
 * functions turn notes into instrument tracks and place them at their times. The buses are then
 * summed and mixed down once, so all parts go through the same echo and room. Times inside a bar
 * are counted in eighths and become seconds only when a note is placed.
 */
#include "music.h"

#include <cmath>
#include <future>
#include <span>
#include <stdexcept>
#include <string>

#include "loop_bus.h"
#include "mastering.h"
#include "voices.h"

namespace sfx {

namespace {

// A beat is a quarter note, so half of its duration is an eighth; at 120 beats per minute this
// would be 0.25 s.
constexpr double kEighth = 60.0 / kMusicBpm / 2.0;
constexpr double kBar = kEighth * 8.0;

// G major, two halves of eight bars; the last bar sits on D so the loop falls home to G.
constexpr const char* kChords[kMusicBars] = {"G", "D", "Em", "C", "G", "D", "C", "D",
                                             "Em", "C", "G", "D", "Em", "C", "Am", "D"};

// Each token is pitch:length in eighths, with r for a rest. The lengths in a bar must fill it
// exactly, as in the first one, 1+1+2+1+1+2 = 8, or ParseBar throws while rendering.
constexpr const char* kMelody[kMusicBars] = {
    "B4:1 D5:1 G5:2 F#5:1 G5:1 A5:2",  "F#5:2 E5:1 D5:1 A4:2 r:2",
    "G4:1 B4:1 E5:2 D5:1 E5:1 G5:2",   "E5:3 D5:1 C5:2 r:2",
    "B4:1 D5:1 G5:2 F#5:1 G5:1 B5:2",  "A5:2 F#5:1 D5:1 E5:2 F#5:2",
    "G5:2 E5:1 C5:1 E5:1 D5:1 C5:2",   "A4:2 B4:1 C5:1 D5:4",
    "E5:1 r:1 E5:1 F#5:1 G5:2 E5:2",   "C5:1 r:1 C5:1 D5:1 E5:2 G5:2",
    "D5:1 B4:1 D5:1 G5:1 B5:2 A5:1 G5:1", "F#5:4 A5:2 r:2",
    "E5:1 r:1 E5:1 F#5:1 G5:2 B5:2",   "C6:2 B5:1 A5:1 G5:2 E5:2",
    "C5:1 E5:1 A5:2 G5:1 F#5:1 E5:2",  "D5:2 E5:1 F#5:1 A5:2 r:2",
};

// The bass walks down from D7 into the loop's first G.
constexpr const char* kLastBarBass = "D3:2 C3:1 B2:1 A2:2 F#2:2";

struct Chord {
    int root;    // MIDI pitch class 0..11
    bool minor;
};

// Reads a natural root letter and an optional m: "Em" gives root 4 and minor. Later characters are
// not examined, so the chord table must keep to these forms.
Chord ParseChord(std::string_view name) {
    static const int kPitch[] = {9, 11, 0, 2, 4, 5, 7};   // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("bad chord " + std::string(name));
    return {kPitch[name[0] - 'A'], name.size() > 1 && name[1] == 'm'};
}

// Chord tone by degree (0 root, 1 third, 2 fifth, 3 octave) above `base`, the root's octave.
int ChordTone(const Chord& c, int base, int degree) {
    // The degree indexes these arrays unchecked and must be 0 to 3. For E minor with base 52,
    // degree 1 gives 55.
    const int major[] = {0, 4, 7, 12};
    const int minor[] = {0, 3, 7, 12};
    return base + (c.minor ? minor : major)[degree];
}

// The lowest pitch of this pitch class at or above `floor`.
int Above(int pitchClass, int floor) {
    // The second modulo is needed because % keeps the sign of a negative difference. Class 2 above
    // 55: -53 % 12 is -5, plus 12 is 7, so the result is 62.
    int p = floor + ((pitchClass - floor) % 12 + 12) % 12;
    return p;
}

// Returns the MIDI number, or -1 for text it cannot read. "F#5" gives pitch class 6 and (5 + 1) *
// 12 + 6 = 78.
int ParsePitch(std::string_view token) {
    static const int kPitch[] = {9, 11, 0, 2, 4, 5, 7};
    if (token.size() < 2 || token[0] < 'A' || token[0] > 'G') return -1;
    int pc = kPitch[token[0] - 'A'];
    size_t i = 1;
    if (token[i] == '#') pc += 1, ++i;
    else if (token[i] == 'b') pc -= 1, ++i;
    // The length test comes first, so a token such as "A#" with no octave digit is refused before
    // the digit is read.
    if (i + 1 != token.size() || token[i] < '0' || token[i] > '8') return -1;
    return (token[i] - '0' + 1) * 12 + pc;
}

// --- Instruments --------------------------------------------------------------------------

Track Lead(double hz, double seconds) {
    // The cutoffs are multiples of the note's frequency, so the tone keeps its character across
    // the melody's range: at 440 Hz the filter falls from 2640 to 1100 Hz.
    Track t = Tone({.seconds = seconds, .hz = hz, .wave = Wave::Square, .pulseWidth = 0.42, .attack = 0.012,
                    .decay = 0.9, .release = 0.07, .vibratoHz = 5.2, .vibratoSemis = 0.12,
                    .filter = FilterKind::Low, .cutoffHz = hz * 6, .toCutoffHz = hz * 2.5, .cutoffSweep = 0.2});
    MixInto(t, Tone({.seconds = seconds, .hz = hz, .wave = Wave::Triangle, .attack = 0.008, .decay = 1.2,
                     .release = 0.07}), 0, 0.8);
    return t;
}

// The cutoffs are fixed here, unlike in Lead, so low notes keep more of their overtones than high
// ones.
Track Bass(double hz, double seconds) {
    Track t = Tone({.seconds = seconds, .hz = hz, .wave = Wave::Saw, .attack = 0.004, .decay = 0.35, .release = 0.03,
                    .filter = FilterKind::Low, .cutoffHz = 1400, .toCutoffHz = 380, .cutoffSweep = 0.12, .q = 1.1});
    MixInto(t, Tone({.seconds = seconds, .hz = hz, .attack = 0.004, .decay = 0.5, .release = 0.03}), 0, 0.9);
    return t;
}

// The fall from 170 to 50 Hz makes the thump, and the 20 ms blip at 1300 Hz adds the click of the
// beater.
Track Kick() {
    Track t = Tone({.seconds = 0.35, .hz = 170, .toHz = 50, .glide = 0.045, .attack = 0.001, .decay = 0.11});
    MixInto(t, Tone({.seconds = 0.02, .hz = 1300, .attack = 0.0003, .decay = 0.003}), 0, 0.25);
    return t;
}

// The caller draws a new seed for each hit, so repeated hits do not share identical noise.
Track Snare(uint32_t seed) {
    Track t = Noise({.seconds = 0.25, .seed = seed, .attack = 0.0008, .decay = 0.07, .cutoffHz = 2200, .q = 0.6});
    MixInto(t, Tone({.seconds = 0.12, .hz = 220, .toHz = 180, .glide = 0.03, .attack = 0.001, .decay = 0.035}), 0, 0.6);
    return t;
}

Track Hat(uint32_t seed, bool open) {
    return Noise({.seconds = open ? 0.25 : 0.06, .seed = seed, .attack = 0.0005, .decay = open ? 0.07 : 0.014,
                  .filter = FilterKind::High, .cutoffHz = 7500});
}

// The pitch starts 30 percent high and settles on hz: a 220 Hz tom begins at 286 Hz.
Track Tom(double hz) {
    return Tone({.seconds = 0.4, .hz = hz * 1.3, .toHz = hz, .glide = 0.04, .attack = 0.001, .decay = 0.12,
                 .fmRatio = 1.5, .fmIndex = 0.6, .fmDecay = 0.02});
}

// --- Arrangement -------------------------------------------------------------------------

struct BassStep {
    // Both times are in eighths from the start of the bar; degree is passed to ChordTone.
    double at, length;
    int degree;
};
// The first half of the tune uses kBassA, the second kBassB.
constexpr BassStep kBassA[] = {{0, 1.5, 0}, {2, 0.8, 3}, {3, 0.8, 0}, {4, 1.5, 2}, {6, 0.8, 3}, {7, 0.8, 2}};
constexpr BassStep kBassB[] = {{0, 1.8, 0}, {2, 0.8, 0}, {3, 0.8, 2}, {4, 1.8, 3}, {6, 0.8, 2}, {7, 0.8, 1}};

void AddMelody(LoopBus& bus, int bar, bool doubled) {
    double barStart = bar * kBar;
    for (const ScoreNote& n : ParseBar(kMelody[bar])) {
        double hz = MidiToHz(n.midi);
        // Stopping 20 ms short of the written length sets repeated notes apart. Written notes must
        // stay longer than that.
        double seconds = n.length * kEighth - 0.02;
        bus.Place(Lead(hz, seconds), barStart + n.at * kEighth, 0.3, {.pan = -0.1, .room = 0.25, .echo = 0.22});
        // The doubling bell sounds an octave up, quieter and to the right, away from the lead.
        if (doubled) bus.Place(Bell(hz * 2, 0.9, 0.5), barStart + n.at * kEighth, 0.1, {.pan = 0.45, .room = 0.4});
    }
}

void AddBass(LoopBus& bus, int bar, const Chord& chord) {
    double barStart = bar * kBar;
    // The last bar follows its written walk instead of a chord pattern, so its chord is not used
    // here.
    if (bar == kMusicBars - 1) {
        for (const ScoreNote& n : ParseBar(kLastBarBass))
            bus.Place(Bass(MidiToHz(n.midi), n.length * kEighth - 0.03), barStart + n.at * kEighth, 0.6, {});
        return;
    }
    int base = Above(chord.root, 40);   // E2 .. D#3
    bool second = bar >= kMusicBars / 2;
    // Spans give both patterns one type, even if their lengths come to differ.
    for (const BassStep& s : second ? std::span<const BassStep>(kBassB) : std::span<const BassStep>(kBassA)) {
        double hz = MidiToHz(ChordTone(chord, base, s.degree));
        bus.Place(Bass(hz, s.length * kEighth), barStart + s.at * kEighth, 0.6, {});
    }
}

void AddChords(LoopBus& bus, int bar, const Chord& chord, Random& rng) {
    double barStart = bar * kBar;
    int base = Above(chord.root, 55);   // G3 .. F#4
    for (int offbeat = 1; offbeat < 8; offbeat += 2) {
        // Strums alternate: down on eighths 1 and 5, up on 3 and 7. An up strum takes the chord
        // tones from fifth to root.
        bool down = (offbeat / 2) % 2 == 0;
        for (int k = 0; k < 3; ++k) {
            int degree = down ? k : 2 - k;
            // Strings sound 9 ms apart, each shifted by up to 4 ms either way. Two neighbours can
            // close in by at most 8 ms, so the strum order survives.
            double at = barStart + offbeat * kEighth + 0.009 * k + rng.Range(-0.004, 0.004);
            double pan = (degree - 1) * 0.35;
            bus.Place(Pluck(MidiToHz(ChordTone(chord, base, degree)), 0.32, rng.Next(), 0.4), at,
                      rng.Range(0.5, 0.6), {.pan = pan, .room = 0.3});
        }
    }
}

void AddArpeggio(LoopBus& bus, int bar, const Chord& chord) {
    double barStart = bar * kBar;
    int base = Above(chord.root, 67);
    // Climbs to the octave and back, then rocks between third and fifth. Values are ChordTone
    // degrees, one per eighth.
    const int shape[] = {0, 1, 2, 3, 2, 1, 2, 1};
    for (int i = 0; i < 8; ++i)
        bus.Place(Mallet(MidiToHz(ChordTone(chord, base, shape[i])), 0.35, 0.6), barStart + i * kEighth,
                  i % 2 ? 0.28 : 0.38, {.pan = 0.5, .room = 0.35, .echo = 0.1});
}

// Random draws feed the seeds, timing and gain of the hits in sequence, so an added or removed
// draw changes the later hits of this part.
void AddDrums(LoopBus& bus, int bar, Random& rng) {
    double barStart = bar * kBar;
    auto at = [&](double eighth) { return barStart + eighth * kEighth; };
    // Both halves end with a fill, so the extra kick and the open hat stay out of these bars.
    bool lastOfHalf = bar == 7 || bar == kMusicBars - 1;
    for (double beat : {0.0, 4.0}) bus.Place(Kick(), at(beat), 0.6, {});
    if (bar % 2 == 1 && !lastOfHalf) bus.Place(Kick(), at(7), 0.4, {});
    for (double beat : {2.0, 6.0}) bus.Place(Snare(rng.Next()), at(beat), 0.32, {.room = 0.2});
    for (int i = 0; i < 8; ++i) {
        bool open = i == 7 && bar % 4 == 3 && !lastOfHalf;
        double gain = (i % 2 ? 0.18 : 0.11) * rng.Range(0.85, 1.1);
        // The shift can put the first hat of the tune slightly before time zero; Place wraps it to
        // the end of the loop.
        bus.Place(Hat(rng.Next(), open), at(i) + rng.Range(-0.003, 0.003), gain, {.pan = 0.3});
    }
    if (bar == 0 || bar == kMusicBars / 2) {
        Track crash = Noise({.seconds = 1.4, .seed = rng.Next(), .attack = 0.001, .decay = 0.35,
                             .filter = FilterKind::High, .cutoffHz = 4500});
        bus.Place(crash, at(0), 0.14, {.pan = -0.3, .room = 0.3});
    }
    if (bar == 7) {
        // Positions are in eighths. The gain rises through 0.185, 0.21 and 0.235, a small
        // crescendo into the second half.
        for (double sixteenth : {6.5, 7.0, 7.5}) bus.Place(Snare(rng.Next()), at(sixteenth), 0.16 + 0.05 * (sixteenth - 6), {.room = 0.2});
    }
    if (bar == kMusicBars - 1) {
        const double toms[] = {220, 180, 150};
        // The toms fall in pitch on eighths 4, 5 and 6 while moving from right to left.
        for (int i = 0; i < 3; ++i) bus.Place(Tom(toms[i]), at(4 + i), 0.4, {.pan = 0.3 - 0.3 * i, .room = 0.25});
        for (double sixteenth : {7.0, 7.5}) bus.Place(Snare(rng.Next()), at(sixteenth), 0.22, {.room = 0.2});
    }
}

}  // namespace

double MusicLoopSeconds() { return kBar * kMusicBars; }

// Rests move the position without adding a note, so "E5:1 r:1 E5:1" gives notes at 0 and 2. Bad
// text throws instead of being skipped.
std::vector<ScoreNote> ParseBar(std::string_view text, double eighths) {
    std::vector<ScoreNote> notes;
    double pos = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        size_t end = text.find(' ', i);
        if (end == std::string_view::npos) end = text.size();
        std::string_view token = text.substr(i, end - i);
        i = end;
        size_t colon = token.find(':');
        if (colon == std::string_view::npos) throw std::invalid_argument("note without length: " + std::string(token));
        std::string_view pitch = token.substr(0, colon);
        double length = std::stod(std::string(token.substr(colon + 1)));
        // The negated test also refuses NaN, which length <= 0 would let through.
        if (!(length > 0)) throw std::invalid_argument("bad length in " + std::string(token));
        if (pitch != "r") {
            int midi = ParsePitch(pitch);
            if (midi < 0) throw std::invalid_argument("bad pitch in " + std::string(token));
            notes.push_back({pos, length, midi});
        }
        pos += length;
    }
    // The small tolerance allows for rounding when fractional lengths are added up.
    if (std::abs(pos - eighths) > 1e-9)
        throw std::invalid_argument("bar \"" + std::string(text) + "\" lasts " + std::to_string(pos) + " eighths, not " +
                                    std::to_string(eighths));
    return notes;
}

Clip RenderMusicParts(unsigned parts) {
    // Each part renders on its own bus and thread, from its own noise, so muting one leaves the
    // others exactly as they were.
    auto part = [](unsigned which) {
        LoopBus bus(MusicLoopSeconds());
        // Seeding from the part's own flag gives it the same noise in every run, whichever other
        // parts are requested.
        Random rng(which);
        for (int bar = 0; bar < kMusicBars; ++bar) {
            Chord chord = ParseChord(kChords[bar]);
            bool secondHalf = bar >= kMusicBars / 2;
            switch (which) {
            case kPartMelody: AddMelody(bus, bar, secondHalf); break;
            case kPartBass: AddBass(bus, bar, chord); break;
            case kPartChords: AddChords(bus, bar, chord, rng); break;
            case kPartArpeggio:
                if (secondHalf && bar != kMusicBars - 1) AddArpeggio(bus, bar, chord);
                break;
            case kPartDrums: AddDrums(bus, bar, rng); break;
            }
        }
        return bus;
    };
    std::vector<std::future<LoopBus>> jobs;
    // Shifting visits one flag bit at a time: if the full mask is 31, which runs 1, 2, 4, 8 and
    // 16. This relies on the flags being consecutive bits from 1.
    for (unsigned which = 1; which < kAllMusicParts; which <<= 1)
        if (parts & which) jobs.push_back(std::async(std::launch::async, part, which));
    LoopBus mix(MusicLoopSeconds());
    // Buses are added in launch order, not finishing order, so floating-point rounding does not
    // vary between runs. With no part requested the mix stays silent but keeps its full length.
    for (auto& job : jobs) mix.Add(job.get());
    // The echo time is three eighths, so repeats land on the rhythmic grid.
    return mix.Mixdown(kEighth * 3, 0.32, 0.55, 0.3);
}

Clip RenderMusic() {
    Clip clip = RenderMusicParts(kAllMusicParts);
    // Levelling happens here only, so a subset from RenderMusicParts keeps the loudness it has
    // inside the unlevelled mix.
    FinishLoop(clip, -3.0);
    return clip;
}

}  // namespace sfx
