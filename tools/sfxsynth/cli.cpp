/*
 * Turns the command line into rendered sounds on disk and, on request, a report about them. RunCli
 * has Parse check the arguments, renders the sounds on parallel threads, then writes the WAV files
 * one after another. With --report it reads those files back, and both the table and the pictures
 * come from what was read. Keys and clips travel as parallel vectors, so index i must mean the
 * same sound in both. Bad arguments come back as a message and end in status 2, while later
 * failures are thrown and end in status 1.
 */
#include "cli.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <stdexcept>

#include "mastering.h"
#include "recipes.h"
#include "wav_file.h"
#include "waveform_sheet.h"

namespace sfx {

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: sfxsynth [--report] [--pictures DIR] [--only KEY]... OUTDIR\n"
    "       sfxsynth --list\n"
    "Writes OUTDIR/<key>.wav (44.1 kHz, 16-bit PCM) for every sound of the game.\n"
    "  --report        read every file back and print its length, peak, RMS and, for the\n"
    "                  music, the loop seam; also draw waveform pictures\n"
    "  --pictures DIR  where --report draws them (default OUTDIR/waveforms): a contact sheet\n"
    "                  waveforms.png and one <key>.png per sound\n"
    "  --only KEY      make only this sound (repeatable)\n"
    "  --list          print the keys and exit\n";

struct Options {
    bool report = false;
    bool list = false;
    bool help = false;
    std::string outDir;
    std::string pictureDir;
    // Empty means every key from SoundKeys(). Otherwise the order given here is the order of the
    // report.
    std::vector<std::string> only;
};

// Returns an error message, or empty when the arguments make sense.
std::string Parse(const std::vector<std::string>& args, Options& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on past the value it takes, so the loop does not see that argument again. The
        // value is taken as it is, even when it starts with a dash.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) return a + " needs a value";
            into = args[++i];
            return std::string();
        };
        std::string problem;
        // The order matters: known options first, then anything else longer than a lone dash that
        // starts with one is refused, and only what remains can be OUTDIR.
        if (a == "--report") o.report = true;
        else if (a == "--list") o.list = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--pictures") problem = value(o.pictureDir);
        else if (a == "--only") {
            std::string key;
            problem = value(key);
            if (problem.empty() && !IsKnownKey(key)) problem = "unknown sound key \"" + key + "\" (see --list)";
            o.only.push_back(key);
        } else if (a.size() > 1 && a[0] == '-') problem = "unknown option " + a;
        else if (!o.outDir.empty()) problem = "only one OUTDIR, got \"" + o.outDir + "\" and \"" + a + "\"";
        else o.outDir = a;
        if (!problem.empty()) return problem;
    }
    if (!o.list && !o.help && o.outDir.empty()) return "missing OUTDIR";
    // Waits until the loop is done, because OUTDIR may come after the options. An explicit
    // --pictures wins.
    if (o.pictureDir.empty() && !o.outDir.empty()) o.pictureDir = (fs::path(o.outDir) / "waveforms").string();
    return {};
}

void EnsureDirectory(const fs::path& dir) {
    std::error_code ec;
    // Tested first to give a plain message when a file has the directory's name. The error_code
    // overloads keep the filesystem calls from throwing their own exceptions.
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec))
        throw std::runtime_error(dir.string() + ": exists and is not a directory");
    fs::create_directories(dir, ec);
    if (ec) throw std::runtime_error(dir.string() + ": cannot create directory: " + ec.message());
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void PrintReport(std::ostream& out, const std::vector<std::string>& keys, const std::vector<Clip>& readBack) {
    char line[256];
    std::snprintf(line, sizeof line, "%-22s %8s %3s %10s %9s %9s %9s %9s\n", "sound", "seconds", "ch", "peak dBFS",
                  "rms dBFS", "dc", "first", "last ms");
    out << line;
    for (size_t i = 0; i < keys.size(); ++i) {
        ClipStats s = Measure(readBack[i]);
        // No newline at the end, so that the music's seam figures can follow on the same line.
        std::snprintf(line, sizeof line, "%-22s %8.3f %3d %10.2f %9.2f %9.6f %9.6f %9.6f", keys[i].c_str(), s.seconds,
                      readBack[i].Channels(), s.peakDb, s.rmsDb, s.dcOffset, s.edgeStart, s.edgeEnd);
        out << line;
        // The seam matters for the music because it loops. A jump no larger than the largest step
        // inside is no rougher than the sound itself.
        if (keys[i] == kMusicKey) {
            std::snprintf(line, sizeof line, "   loop seam jump %.5f (largest step inside %.5f)", s.seamJump, s.maxStep);
            out << line;
        }
        out << '\n';
    }
}

// Writes the picture and lets it go.
void WritePicture(const fs::path& path, cairo_surface_t* picture) {
    std::vector<uint8_t> png;
    // The surface has to be released on the failing path too, and the error gains the path so the
    // user knows which picture it was.
    try {
        png = EncodePng(picture);
    } catch (const std::exception& e) {
        cairo_surface_destroy(picture);
        throw std::runtime_error(path.string() + ": " + e.what());
    }
    // Released before the file is written, so a failed write cannot leak it.
    cairo_surface_destroy(picture);
    WriteFileBytes(path, png);
}

void DrawPictures(const fs::path& dir, const std::vector<std::string>& keys, const std::vector<Clip>& clips) {
    EnsureDirectory(dir);
    std::vector<SheetEntry> entries;
    std::vector<std::future<void>> jobs;
    for (size_t i = 0; i < keys.size(); ++i) {
        // Entries point into clips, which must therefore stay unchanged until the contact sheet is
        // drawn.
        entries.push_back({keys[i], &clips[i]});
        // i is copied because the loop moves on while the thread runs. The rest is by reference,
        // which holds because futures from std::async wait for their threads when destroyed, even
        // if an earlier get throws.
        jobs.push_back(std::async(std::launch::async, [&, i] {
            bool music = keys[i] == kMusicKey;
            WritePicture(dir / (keys[i] + ".png"), SoundPicture(keys[i], clips[i], music ? 1600 : 800, music ? 400 : 360));
        }));
    }
    for (auto& job : jobs) job.get();
    WritePicture(dir / "waveforms.png", ContactSheet(entries, 6, 260, 150));
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options o;
    std::string problem = Parse(args, o);
    if (!problem.empty()) {
        err << "sfxsynth: " << problem << "\n" << kUsage;
        return 2;
    }
    if (o.help) {
        out << kUsage;
        return 0;
    }
    if (o.list) {
        for (const std::string& key : SoundKeys()) out << key << '\n';
        return 0;
    }
    std::vector<std::string> keys = o.only.empty() ? SoundKeys() : o.only;
    try {
        fs::path outDir(o.outDir);
        // Done before rendering, so an unusable OUTDIR fails at once.
        EnsureDirectory(outDir);

        // Each sound is independent, so they render side by side.
        auto renderStart = std::chrono::steady_clock::now();
        struct Rendered {
            Clip clip;
            double seconds;
        };
        std::vector<std::future<Rendered>> jobs;
        for (const std::string& key : keys) {
            // The async policy forces a thread for each sound; the default one could put the work
            // off until get and run it serially.
            jobs.push_back(std::async(std::launch::async, [key] {
                auto start = std::chrono::steady_clock::now();
                Clip clip = RenderSound(key);
                return Rendered{std::move(clip), SecondsSince(start)};
            }));
        }
        std::vector<Clip> clips;
        double workSeconds = 0;
        // Collected in starting order, not finishing order, which keeps clips[i] matched to
        // keys[i]. An exception from a thread comes out of get here.
        for (auto& job : jobs) {
            Rendered r = job.get();
            clips.push_back(std::move(r.clip));
            // Sums the time of each sound, whereas renderSeconds is time on the clock. Four sounds
            // of 1 s side by side give 4 s here and about 1 s there.
            workSeconds += r.seconds;
        }
        double renderSeconds = SecondsSince(renderStart);

        auto writeStart = std::chrono::steady_clock::now();
        size_t bytes = 0;
        for (size_t i = 0; i < keys.size(); ++i) {
            WriteWav(outDir / (keys[i] + ".wav"), clips[i]);
            // A 44-byte header plus two bytes per sample and channel: one stereo second at 44.1
            // kHz is 44 + 44100 * 2 * 2 = 176444 bytes.
            bytes += 44 + clips[i].Frames() * size_t(clips[i].Channels()) * 2;
        }
        double writeSeconds = SecondsSince(writeStart);
        if (!o.report) return 0;

        std::vector<Clip> readBack;
        // Measuring the files instead of the clips in memory lets the report include what 16-bit
        // rounding did.
        for (const std::string& key : keys) readBack.push_back(ReadWav(outDir / (key + ".wav")).clip);
        PrintReport(out, keys, readBack);
        auto pictureStart = std::chrono::steady_clock::now();
        DrawPictures(o.pictureDir, keys, readBack);
        char line[320];
        std::snprintf(line, sizeof line,
                      "rendered %zu sounds in %.3f s (%.3f s summed over the sounds); wrote %.1f MB in %.3f s; "
                      "drew pictures in %.3f s into %s\n",
                      keys.size(), renderSeconds, workSeconds, bytes / 1e6,
                      writeSeconds, SecondsSince(pictureStart), o.pictureDir.c_str());
        out << line;
        return 0;
    } catch (const std::exception& e) {
        err << "sfxsynth: " << e.what() << '\n';
        return 1;
    }
}

}  // namespace sfx
