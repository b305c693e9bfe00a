#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace sfx {

/// The command line of the sfxsynth tool (arguments without the program name). Returns the exit
/// status: 0 done, 1 a file could not be written or read back, 2 bad usage.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace sfx
