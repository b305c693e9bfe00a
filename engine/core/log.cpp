/*
 * Writes diagnostics to stderr and event lines to stdout and to listeners, both stamped with the
 * current runtime's time. The state is shared by the whole process. An error is counted,
 * remembered and passed to the error listener before holding or verbosity is considered, so
 * neither hides it from those.
 */
#include "log.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "runtime.h"

namespace eng {

namespace {
Log::Verbosity g_verbosity = Log::Verbosity::Verbose;
bool g_printEvents = false;
std::function<void(const std::string&)> g_errorListener;
int g_errorCount = 0;
std::string g_lastError;
bool g_holdErrors = false;
std::vector<std::string> g_heldErrors;
std::vector<std::pair<int, Events::Listener>>& Listeners() {
    static std::vector<std::pair<int, Events::Listener>> listeners;
    return listeners;
}
int g_nextListener = 1;

double Now() {
    // Lines may be written before a runtime exists; they carry time 0.
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->time.time : 0.0;
}
}  // namespace

int Log::errorCount() { return g_errorCount; }

const std::string& Log::lastError() { return g_lastError; }

void Log::HoldErrors() { g_holdErrors = true; }

std::vector<std::string> Log::ReleaseErrors() {
    g_holdErrors = false;
    // The exchange empties the store, so the next hold starts afresh.
    return std::exchange(g_heldErrors, {});
}

void Log::SetVerbosity(Verbosity verbosity) { g_verbosity = verbosity; }

void Log::SetQuiet(bool quiet) { g_verbosity = quiet ? Verbosity::Quiet : Verbosity::Verbose; }

void Log::SetErrorListener(std::function<void(const std::string&)> listener) { g_errorListener = std::move(listener); }

void Log::Write(Level level, std::string_view text) {
    if (level == Level::Error) {
        ++g_errorCount;
        g_lastError = std::string(text);
        if (g_errorListener) g_errorListener(g_lastError);
        if (g_holdErrors) {
            g_heldErrors.push_back(g_lastError);
            return;
        }
    }
    if (level == Level::Info && g_verbosity != Verbosity::Verbose) return;
    if (level == Level::Warn && g_verbosity == Verbosity::Quiet) return;
    const char* tag = level == Level::Info ? "info" : level == Level::Warn ? "warning" : "error";
    // A string_view need not end in a zero byte, so its length goes in as the precision.
    std::fprintf(stderr, "[%8.3f] %s: %.*s\n", Now(), tag, int(text.size()), text.data());
}

void Events::Emit(const std::string& line) {
    double t = Now();
    if (g_printEvents) {
        std::printf("t=%.2f %s\n", t, line.c_str());
        std::fflush(stdout);
    }
    // The loop runs over a copy because a listener may add or remove listeners; one removed during
    // this event still receives the line.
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
