// What the game costs while the player does nothing: frames presented and CPU time over
// 20 s of the top page at rest, of the window minimised, of the window behind another one,
// and of a page that keeps moving (a first launch) in front and behind. It runs the real program in a real X window (Xvfb with the openbox window manager,
// as the window test does); ROLLWICK_BENCH_GAME names another build of the game to compare.
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench.h"

namespace fs = std::filesystem;

namespace {

constexpr double kSeconds = 20;

pid_t Spawn(std::vector<std::string> args, const std::vector<std::string>& env = {}, int fd3 = -1) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStrings(env);
    for (char** e = environ; *e; ++e) envStrings.push_back(*e);
    std::vector<char*> envp;
    for (std::string& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    if (fd3 >= 0) posix_spawn_file_actions_adddup2(&quiet, fd3, 3);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), envp.data()) != 0) pid = 0;
    posix_spawn_file_actions_destroy(&quiet);
    return pid;
}

void Stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

std::string Output(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, p)) out += buffer;
        pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::vector<std::string> fields;
    std::string field;
    for (size_t i = close + 2; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ' ') {
            fields.push_back(field);
            field.clear();
        } else {
            field += text[i];
        }
    }
    // utime and stime are fields 14 and 15 of the line, 12 and 13 after the name.
    if (fields.size() < 13) return 0;
    return double(std::stoull(fields[11]) + std::stoull(fields[12])) / double(sysconf(_SC_CLK_TCK));
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

struct Figures {
    double frames = 0, cpuPercent = 0, peakMb = 0;
};

// The high-water mark of the process's resident memory, in MB.
double PeakMb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

// Headless, drawing every frame as benchmarks and CI do: peak memory over 20 s of game time.
double HeadlessPeakMb(const std::string& game, const fs::path& work, const char* videoDriver) {
    std::vector<std::string> env = {"SDL_AUDIODRIVER=dummy"};
    if (videoDriver) env.push_back(std::string("SDL_VIDEODRIVER=") + videoDriver);
    pid_t pid = Spawn({game, "--headless", "--quiet", "--draw-every-frame", "--run-seconds", "20", "--data-dir",
                       (work / "data").string()},
                      env);
    if (!pid) return 0;
    int status = 0;
    struct rusage usage {};
    if (wait4(pid, &status, 0, &usage) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return 0;
    return double(usage.ru_maxrss) / 1024;
}

enum class State { Rest, Minimised, Unfocused, Moving, MovingUnfocused };

// One run of the game in the X display: settle on the top page, put the window in the
// state, then count.
bool Measure(const std::string& game, const std::string& display, const fs::path& work, State state, Figures& out) {
    const fs::path counterFile = work / "presents";
    fs::remove(counterFile);
    const std::vector<std::string> env = {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy",
                                          std::string("LD_PRELOAD=") + ROLLWICK_PRESENT_COUNTER_LIB,
                                          "ROLLWICK_PRESENT_COUNTER=" + counterFile.string()};
    // The moving cases are a first launch: its top page keeps pointing at the first ball.
    const bool moving = state == State::Moving || state == State::MovingUnfocused;
    std::error_code ec;
    fs::remove_all(work / "first-launch", ec);
    pid_t gamePid = Spawn({game, "--data-dir", (work / (moving ? "first-launch" : "data")).string()}, env);
    if (!gamePid) return false;
    const std::string window =
        Output("DISPLAY=" + display + " timeout 20 xdotool search --sync --onlyvisible --name '^Rollwick$' | head -1");
    pid_t other = 0;
    if (window.empty()) {
        Stop(gamePid);
        return false;
    }
    Sleep(4);  // the top page's opening moves
    if (state == State::Minimised) Output("DISPLAY=" + display + " xdotool windowminimize " + window);
    if (state == State::Unfocused || state == State::MovingUnfocused) {
        other = Spawn({"xmessage", "-geometry", "200x100+700+50", "another window"}, {"DISPLAY=" + display});
        Output("DISPLAY=" + display + " timeout 10 xdotool search --sync --name '^xmessage$' windowactivate --sync");
    }
    Sleep(1);
    auto presents = [&] {
        std::uint64_t count = 0;
        int fd = open(counterFile.c_str(), O_RDONLY);
        if (fd >= 0) {
            if (read(fd, &count, sizeof count) != sizeof count) count = 0;
            close(fd);
        }
        return count;
    };
    const std::uint64_t framesBefore = presents();
    const double cpuBefore = CpuSeconds(gamePid), wallBefore = bench::NowMs();
    Sleep(kSeconds);
    const double wall = (bench::NowMs() - wallBefore) / 1000;
    out.frames = double(presents() - framesBefore);
    out.cpuPercent = (CpuSeconds(gamePid) - cpuBefore) / wall * 100;
    out.peakMb = PeakMb(gamePid);
    Stop(other);
    Stop(gamePid);
    return true;
}

int RunIdleBench() {
    std::error_code ec;
    std::string game = std::getenv("ROLLWICK_BENCH_GAME") ? std::getenv("ROLLWICK_BENCH_GAME") : "";
    if (game.empty()) game = (fs::read_symlink("/proc/self/exe", ec).parent_path() / "rollwick").string();
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "xmessage"})
        if (Output(std::string("command -v ") + tool).empty()) {
            std::printf("idle: %s is not installed (scripts/setup.sh installs it): skipped\n", tool);
            return 0;
        }
    const fs::path work = fs::temp_directory_path() / ("rollwick-idle-bench-" + std::to_string(getpid()));
    fs::create_directories(work, ec);
    // A player who has played before: the top page has no first-launch pointer moving.
    {
        std::ofstream(work / "seed.txt") << "pref experiencedNum 1\npref ClearedStageNum 4\nwait 0.1\n";
        std::string seed = "SDL_AUDIODRIVER=dummy '" + game + "' --headless --quiet --script '" +
                           (work / "seed.txt").string() + "' --fresh-data-dir '" + (work / "data").string() + "' >/dev/null";
        if (std::system(seed.c_str()) != 0) std::printf("idle: could not seed the data folder\n");
    }
    // A display number nobody uses: Xvfb picks it and writes it down.
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return 1;
    pid_t xvfb = Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, {}, pipeFds[1]);
    close(pipeFds[1]);
    std::string number;
    char c = 0;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
    close(pipeFds[0]);
    if (number.empty()) {
        std::printf("idle: Xvfb did not start\n");
        Stop(xvfb);
        return 1;
    }
    const std::string display = ":" + number;
    pid_t wm = Spawn({"openbox"}, {"DISPLAY=" + display});
    Sleep(1);
    std::printf("idle: %s in a 540 x 960 window under Xvfb, %.0f s each\n", game.c_str(), kSeconds);
    const struct {
        State state;
        const char* name;
    } states[] = {{State::Rest, "top page at rest"},
                  {State::Minimised, "minimised"},
                  {State::Unfocused, "unfocused"},
                  {State::Moving, "page moving"},
                  {State::MovingUnfocused, "moving, unfocused"}};
    int status = 0;
    for (const auto& s : states) {
        Figures f;
        if (!Measure(game, display, work, s.state, f)) {
            std::printf("  %-17s the game did not open its window\n", s.name);
            status = 1;
            continue;
        }
        std::printf("  %-17s %5.0f frames drawn (%.1f a second), %5.1f %% of a core, peak memory %.0f MB\n", s.name,
                    f.frames, f.frames / kSeconds, f.cpuPercent, f.peakMb);
        std::fflush(stdout);
    }
    std::printf("  headless --draw-every-frame, 20 s of game time: peak memory %.0f MB on GL (offscreen), %.0f MB on "
                "the software renderer\n",
                HeadlessPeakMb(game, work, nullptr), HeadlessPeakMb(game, work, "dummy"));
    Stop(wm);
    Stop(xvfb);
    fs::remove_all(work, ec);
    return status;
}

}  // namespace

BENCH_REGISTER("idle", RunIdleBench);
