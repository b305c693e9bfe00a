#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// Diagnostic lines on stderr, stamped with game time. Not the automation's event lines.
class Log {
public:
    enum class Level { Info, Warn, Error };
    /// Which lines reach stderr: Quiet errors only, Normal warnings and errors (a player's
    /// terminal), Verbose everything (the default, so tests show their diagnostics).
    enum class Verbosity { Quiet, Normal, Verbose };
    static void SetVerbosity(Verbosity verbosity);
    /// Quiet, or back to Verbose.
    static void SetQuiet(bool quiet);
    static void Write(Level level, std::string_view text);
    /// Errors are also reported here (the automation runner fails a scenario on one).
    static void SetErrorListener(std::function<void(const std::string&)> listener);
    /// Errors logged so far in this process, and the text of the latest.
    static int errorCount();
    static const std::string& lastError();
    /// While held, errors are kept instead of printed (start-up reports them as one line);
    /// Release returns the kept ones, oldest first, and prints again from then on.
    static void HoldErrors();
    static std::vector<std::string> ReleaseErrors();

    template <class... Args>
    static void Info(const Args&... args) { Write(Level::Info, Join(args...)); }
    template <class... Args>
    static void Warn(const Args&... args) { Write(Level::Warn, Join(args...)); }
    template <class... Args>
    static void Error(const Args&... args) { Write(Level::Error, Join(args...)); }

    template <class... Args>
    static std::string Join(const Args&... args) {
        std::ostringstream out;
        (out << ... << args);
        return out.str();
    }
};

/// The automation event stream: one line per thing that happened ("page StageClear",
/// "sound touch", "scene-loaded StageA7"). Printed on stdout as "t=12.34 <line>" when enabled.
class Events {
public:
    using Listener = std::function<void(double time, const std::string& line)>;
    static void Emit(const std::string& line);
    template <class... Args>
    static void Emit(const Args&... args) { Emit(Log::Join(args...)); }
    static void SetPrinting(bool print);
    /// Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

}  // namespace eng
