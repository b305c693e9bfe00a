#pragma once
#include <string>
#include <vector>

namespace rollwick {

/// Rewrites each scene or prefab file in the one layout (see engine/core/scene_format.h),
/// through a temporary file so a failed write leaves the old one; a folder stands for its
/// .json files. Prints the files it changed; 1 when a file could not be read, formatted or
/// written (the others are done). With `checkOnly` nothing is written: 1 names each file
/// that is not in the layout.
int FormatSceneFiles(const std::vector<std::string>& paths, bool checkOnly);

}  // namespace rollwick
