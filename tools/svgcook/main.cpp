// svgcook: turns SVG art into the texture pages and manifest the game loads.
//   svgcook cook SVG REL OUTDIR FRAGMENT    one file: pages into OUTDIR, its manifest part into FRAGMENT
//   svgcook merge MANIFEST FRAGMENT...      joins the parts into the manifest
//   svgcook render SVG PNG                  the whole document as one picture, at its own size
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cook.h"
#include "raster.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "svgcook: %s\n", message.c_str());
    return 1;
}

// Written beside the target and renamed, so a failed run never leaves half a file.
bool WriteJson(const std::string& path, const Json& j, std::string* error) {
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << j.dump(1) << "\n";
        if (!out) {
            *error = path + ": cannot write";
            return false;
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        *error = path + ": cannot write: " + ec.message();
        return false;
    }
    return true;
}

}  // namespace

// Fontconfig keeps its font cache until the process ends; the leak checker of a sanitized build
// would otherwise fail the cook of every drawing with text in it, and with it the build.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    if (args.size() == 5 && args[0] == "cook") {
        Json fragment;
        if (!svgcook::CookFile(args[1], args[2], args[3], fragment, &error)) return Fail(error);
        if (!WriteJson(args[4], fragment, &error)) return Fail(error);
        return 0;
    }
    if (args.size() >= 2 && args[0] == "merge") {
        std::vector<Json> fragments;
        for (size_t i = 2; i < args.size(); ++i) {
            std::ifstream in(args[i]);
            if (!in) return Fail(args[i] + ": cannot open");
            try {
                fragments.push_back(Json::parse(in));
            } catch (const Json::exception& e) {
                return Fail(args[i] + ": " + e.what());
            }
        }
        Json manifest;
        if (!svgcook::MergeFragments(fragments, manifest, &error)) return Fail(error);
        if (!WriteJson(args[1], manifest, &error)) return Fail(error);
        return 0;
    }
    if (args.size() == 3 && args[0] == "render") {
        svgcook::SvgDocument doc;
        svgcook::Box box;
        if (!doc.Load(args[1], &error)) return Fail(error);
        if (!doc.Size(box.w, box.h)) return Fail(args[1] + ": the document declares no width and height");
        svgcook::Image image;
        if (!doc.Render("", box, 1, image, &error)) return Fail(error);
        if (!svgcook::WritePng(args[2], image, &error)) return Fail(error);
        return 0;
    }
    return Fail("usage: svgcook cook SVG REL OUTDIR FRAGMENT | svgcook merge MANIFEST FRAGMENT... | svgcook render SVG PNG");
}
