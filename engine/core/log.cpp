/*
 * Writes diagnostics to stderr and sends event lines to registered listeners, with stdout as an
 * option. Both streams take their time from the current runtime, or 0 when there is none. Settings
 * and listeners are shared by the whole process.
 */
#include "log.h"

#include <cstdio>
#include <vector>

#include "runtime.h"

namespace eng {

namespace {
bool g_quiet = false;
bool g_printEvents = false;
std::function<void(const std::string&)> g_errorListener;
std::vector<std::pair<int, Events::Listener>>& Listeners() {
    static std::vector<std::pair<int, Events::Listener>> listeners;
    return listeners;
}
int g_nextListener = 1;

double Now() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->time.time : 0.0;
}
}  // namespace

void Log::SetQuiet(bool quiet) { g_quiet = quiet; }

void Log::SetErrorListener(std::function<void(const std::string&)> listener) { g_errorListener = std::move(listener); }

void Log::Write(Level level, std::string_view text) {
    // Comes before the quiet test and the printing, so the listener hears of an error first.
    if (level == Level::Error && g_errorListener) g_errorListener(std::string(text));
    if (g_quiet && level != Level::Error) return;
    const char* tag = level == Level::Info ? "info" : level == Level::Warn ? "warning" : "error";
    std::fprintf(stderr, "[%8.3f] %s: %.*s\n", Now(), tag, int(text.size()), text.data());
}

void Events::Emit(const std::string& line) {
    double t = Now();
    if (g_printEvents) {
        std::printf("t=%.2f %s\n", t, line.c_str());
        std::fflush(stdout);
    }
    // Iterates over a copy, so a listener may add or remove listeners while it runs; the change
    // takes effect from the next emit.
    auto copy = Listeners();
    for (auto& [id, listener] : copy) listener(t, line);
}

void Events::SetPrinting(bool print) { g_printEvents = print; }

int Events::AddListener(Listener listener) {
    Listeners().emplace_back(g_nextListener, std::move(listener));
    return g_nextListener++;
}

void Events::RemoveListener(int id) {
    std::erase_if(Listeners(), [id](auto& p) { return p.first == id; });
}

}  // namespace eng
