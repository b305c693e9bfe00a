/*
 * Rewrites scene files in the engine's one text layout, or only reports those that differ. The
 * given paths are first expanded into a flat list of files, then each is read whole, formatted in
 * memory and compared with what was read. Only a differing file is written, through a temporary
 * file that is renamed over it. A failure sets the result to 1 and the loop goes on with the next
 * file.
 */
#include "format_scene.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/scene_format.h"

namespace fs = std::filesystem;

namespace rollwick {

namespace {

bool WriteReplacing(const fs::path& path, const std::string& text, std::string* error) {
    // Placed beside the target, so the rename stays in one folder and need not cross file systems.
    fs::path temp = path;
    temp += ".formatting";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Closed before the test, because buffered text may fail to reach the disk only at this
        // point.
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temp, ignored);
            *error = path.string() + ": cannot write (disk full or read-only?)";
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        *error = path.string() + ": cannot replace the file: " + ec.message();
        // This reuses ec, so the message above has to be built first.
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

std::vector<std::string> Expand(const std::vector<std::string>& paths) {
    std::vector<std::string> files;
    for (const std::string& path : paths) {
        std::error_code ec;
        // A path that does not exist also counts as a file here; the caller then reports it as
        // unreadable.
        if (!fs::is_directory(path, ec)) {
            files.push_back(path);
            continue;
        }
        std::vector<std::string> inside;
        for (const auto& entry : fs::directory_iterator(path, ec))
            if (entry.path().extension() == ".json") inside.push_back(entry.path().string());
        // Directory iteration has no set order; sorting makes the output repeatable.
        std::sort(inside.begin(), inside.end());
        files.insert(files.end(), inside.begin(), inside.end());
    }
    return files;
}

}  // namespace

int FormatSceneFiles(const std::vector<std::string>& paths, bool checkOnly) {
    int status = 0;
    for (const std::string& file : Expand(paths)) {
        std::ifstream in(file, std::ios::binary);
        std::error_code ec;
        // A folder named like "old.json" inside a given folder gets this far, and opening a folder
        // as a stream can succeed.
        if (!in || fs::is_directory(file, ec)) {
            std::fprintf(stderr, "rollwick: %s: cannot read the scene file\n", file.c_str());
            status = 1;
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        std::string formatted, error;
        if (!eng::FormatSceneText(text.str(), fs::path(file).filename().string(), formatted, &error)) {
            std::fprintf(stderr, "rollwick: %s (left as it was)\n", error.c_str());
            status = 1;
            continue;
        }
        if (formatted == text.str()) continue;
        if (checkOnly) {
            std::fprintf(stderr, "rollwick: %s: not in the scene layout; rollwick --format-scene %s rewrites it\n",
                         file.c_str(), file.c_str());
            status = 1;
            continue;
        }
        if (!WriteReplacing(file, formatted, &error)) {
            std::fprintf(stderr, "rollwick: %s (left as it was)\n", error.c_str());
            status = 1;
            continue;
        }
        std::printf("formatted %s\n", file.c_str());
    }
    return status;
}

}  // namespace rollwick
