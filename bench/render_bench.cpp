// What drawing costs: a busy 1080 x 1920 frame on the GL path (SDL's offscreen driver, Mesa
// llvmpipe) and on the software renderer, the empty frame beside it, rasterising an SVG with
// librsvg, and the real game's start-up to its first presented frame.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench.h"
#include "cook.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_loader.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/text/fonts.h"
#include "raster.h"

namespace {

namespace fs = std::filesystem;

// Flat props of the kind the stages use, a soft light and a plain block for the darkness.
constexpr const char* kSheet = R"svg(<svg xmlns="http://www.w3.org/2000/svg" data-sheet="" width="900" height="300" viewBox="0 0 900 300">
  <defs>
    <radialGradient id="glow"><stop offset="0" stop-color="#fff"/><stop offset="0.6" stop-color="#fff" stop-opacity="0.9"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>
  </defs>
  <rect id="block" data-sprite="" x="0" y="0" width="100" height="100" fill="#ffffff"/>
  <circle id="light" data-sprite="" cx="250" cy="100" r="100" fill="url(#glow)"/>
  <g id="ball" data-sprite=""><circle cx="420" cy="70" r="60" fill="#47a39f"/><circle cx="400" cy="48" r="14" fill="#fff" opacity="0.5"/></g>
  <g id="tree" data-sprite="" data-pivot="0.5 0"><rect x="540" y="150" width="30" height="140" rx="10" fill="#94611b"/><circle cx="555" cy="110" r="80" fill="#5fb36a"/></g>
  <path id="star" data-sprite="" fill="#ffd34e" d="M760 20 L785 95 L860 100 L800 145 L820 220 L760 175 L700 220 L720 145 L660 100 L735 95 z"/>
</svg>
)svg";

// A 512 x 512 picture with gradients, strokes, curves and transparency.
constexpr const char* kPicture = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#80c9f0"/><stop offset="1" stop-color="#e8f6ff"/></linearGradient>
    <radialGradient id="sun"><stop offset="0" stop-color="#fff3b0"/><stop offset="1" stop-color="#ffd34e"/></radialGradient>
  </defs>
  <rect width="512" height="512" rx="48" fill="url(#sky)"/>
  <circle cx="120" cy="110" r="64" fill="url(#sun)"/>
  <g fill="#ffffff" opacity="0.9"><circle cx="330" cy="100" r="40"/><circle cx="370" cy="90" r="50"/><circle cx="410" cy="105" r="36"/></g>
  <path d="M0 360 C90 300 170 300 256 350 C340 400 420 330 512 340 L512 512 L0 512 z" fill="#9dd68f"/>
  <path d="M0 410 C120 370 220 380 300 420 C380 460 450 420 512 430 L512 512 L0 512 z" fill="#5fb36a"/>
  <g stroke="#2b5f8a" stroke-width="10" stroke-linecap="round" fill="none">
    <path d="M60 470 Q 120 430 180 470 T 300 470"/><path d="M320 480 Q 380 440 440 480"/>
  </g>
  <g transform="translate(256 300) rotate(-12)">
    <circle r="58" fill="#ff9a52" stroke="#e5792f" stroke-width="8"/>
    <circle cx="-18" cy="-12" r="9" fill="#3d3a48"/><circle cx="18" cy="-12" r="9" fill="#3d3a48"/>
    <path d="M-22 16 Q 0 36 22 16" stroke="#3d3a48" stroke-width="6" fill="none" stroke-linecap="round"/>
  </g>
  <g fill="#ffe0ec" stroke="#d96c9a" stroke-width="3"><circle cx="80" cy="420" r="14"/><circle cx="440" cy="400" r="14"/><circle cx="200" cy="440" r="12"/></g>
</svg>
)svg";

const char* const kTexts[10] = {"Rollwick", "Next hint", "次のヒント", "沒有更多提示", "¡Hola, Pombo!",
                                "힌트", "Stage 12", "ボールを箱に入れて", "Clear!", "폼보의 길"};

fs::path WorkFolder() { return fs::temp_directory_path() / ("rollwick_render_bench_" + std::to_string(getpid())); }

bool WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return bool(out);
}

// Cooks the sheet into root/sprites, as the build does for the game's art.
bool CookSheet(const fs::path& root, std::string* error) {
    const fs::path svg = root / "bench.svg";
    if (!WriteFile(svg, kSheet)) {
        *error = svg.string() + ": cannot write";
        return false;
    }
    nlohmann::json fragment, manifest;
    if (!svgcook::CookFile(svg.string(), "bench.svg", (root / "sprites").string(), fragment, error)) return false;
    if (!svgcook::MergeFragments({fragment}, manifest, error)) return false;
    return WriteFile(root / "sprites" / "manifest.json", manifest.dump());
}

std::string Num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.3f", v);
    return b;
}

std::string Object(const std::string& name, double x, double y, double rotation, const std::string& scale,
                   const std::string& component) {
    return R"({ "name": ")" + name + R"(", "position": [)" + Num(x) + ", " + Num(y) + R"(], "rotation": )" + Num(rotation) +
           R"(, "scale": )" + scale + R"(, "components": [ )" + component + " ] }";
}

// 150 sprite renderers (half of them rotated, one a darkness cut by the mask), 10 world texts
// and one mask over the whole 10.8 x 19.2 world the camera shows. `busy` false: the camera only.
std::string SceneText(bool busy, int sprites = 150, int texts = 10) {
    std::string children = R"({ "name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [ { "type": "Camera", "orthographicSize": 9.6, "backgroundColor": "#2a2338" } ] })";
    if (busy) {
        const char* props[4] = {"bench.svg#ball", "bench.svg#tree", "bench.svg#star", "bench.svg#block"};
        const char* colors[4] = {"#ffffff", "#ffe0ec", "#c9e6ff", "#9dd68f"};
        for (int i = 0; i < sprites - 1; ++i) {
            double x = -4.8 + 0.75 * (i % 14), y = -8.8 + 1.75 * (i / 14);
            double rotation = i % 2 ? 7.0 * (i % 40) - 140 : 0;
            std::string c = R"({ "type": "SpriteRenderer", "sprite": ")" + std::string(props[i % 4]) + R"(", "color": ")" +
                            colors[(i / 4) % 4] + R"(", "sortingOrder": )" + std::to_string(i % 5) +
                            (i % 7 == 3 ? R"(, "flipX": true)" : "") + " }";
            children += ",\n" + Object("S" + std::to_string(i), x, y, rotation, Num(0.8 + 0.1 * (i % 6)), c);
        }
        // The darkness covers the lower third of the screen.
        children += ",\n" + Object("Darkness", 0, -5.5, 0, "[10.8, 6.4]", R"({ "type": "SpriteRenderer", "sprite": "bench.svg#block",
            "color": "#0b0912e0", "sortingOrder": 8, "maskInteraction": "VisibleOutsideMask" })");
        children += ",\n" + Object("Light", 1.2, -5.0, 0, "2.4", R"({ "type": "SpriteMask", "sprite": "bench.svg#light" })");
        for (int i = 0; i < texts; ++i) {
            std::string c = R"({ "type": "TextMesh", "text": ")" + std::string(kTexts[i % 10]) +
                            R"(", "fontSize": )" + std::to_string(50 + 10 * (i % 4)) + R"(, "sortingOrder": 9)" +
                            (i % 3 == 0 ? R"(, "outlineWidth": 6, "outlineColor": "#2b5f8a")" : "") + " }";
            children += ",\n" + Object("T" + std::to_string(i), -2.5 + 5.0 * (i % 2), -8 + 1.8 * i, i % 2 ? 8 : 0, "1", c);
        }
    }
    return R"({ "name": "Bench", "children": [ )" + children + " ] }";
}

bool AddScene(eng::Runtime& runtime, const std::string& text, std::string* error) {
    auto scene = eng::SceneLoader::ParseScene("Bench", text, "Bench.json", error);
    if (!scene) return false;
    runtime.scenes.AddScene(std::move(scene));
    return true;
}

// Median and 10th percentile of `runs` timings: llvmpipe spreads a frame over every core, so
// on a busy machine the median swings and the fast tenth shows what the frame itself costs.
struct Timing {
    double median, fast;
};
Timing TimeRuns(int runs, const std::function<void()>& fn) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double start = bench::NowMs();
        fn();
        times.push_back(bench::NowMs() - start);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times[times.size() / 10]};
}

// One frame as the game draws it, finished: a 1-pixel read back waits for the GPU (llvmpipe
// otherwise returns before it has drawn anything), then the present.
void DrawAndPresent(eng::Renderer& renderer) {
    renderer.DrawFrame(nullptr);
    Uint32 pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer.sdl(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    renderer.Present();
}

// Median frame of the busy scene and of the empty one, with the scene moving between frames.
void MeasureFrames(eng::Renderer& renderer, const std::string& path, const fs::path& root, const char* goal) {
    for (bool busy : {true, false}) {
        eng::Runtime runtime;
        runtime.assetRoots = {root.string()};
        std::string error;
        if (!AddScene(runtime, SceneText(busy), &error)) {
            std::printf("%s: cannot build the scene: %s\n", path.c_str(), error.c_str());
            return;
        }
        renderer.textures().Preload();
        std::vector<eng::GameObject*> movers;
        runtime.scenes.scenes().front()->ForEachObject([&](eng::GameObject& o) {
            if (o.name().size() > 1 && o.name()[0] == 'S') movers.push_back(&o);
        });
        // A game frame (the loop's own work is tiny here) and its drawing.
        auto step = [&] {
            for (size_t i = 1; i < movers.size(); i += 2)
                movers[i]->transform().SetLocalRotation(movers[i]->transform().localRotation() + 1.5f);
            runtime.Frame(eng::kHeadlessFrame);
            DrawAndPresent(renderer);
        };
        for (int i = 0; i < 10; ++i) step();  // textures, text bitmaps and mask targets made
        const Timing t = TimeRuns(busy ? 61 : 121, step);
        if (busy)
            std::printf("%s frame, 1080 x 1920, 150 sprites (half rotated) + 10 texts + 1 mask: %.2f ms median, "
                        "fastest tenth %.2f ms, %d draw calls, %d renderers drawn%s\n",
                        path.c_str(), t.median, t.fast, renderer.context().drawCalls(), renderer.drawnLastFrame(),
                        goal);
        else
            std::printf("%s empty frame (clear + present, the floor): %.2f ms median, fastest tenth %.2f ms\n",
                        path.c_str(), t.median, t.fast);
        std::fflush(stdout);
    }
}

void BenchGl(const fs::path& root) {
    std::string error;
    std::unique_ptr<eng::Window> window = eng::Window::Open({true, false}, &error);
    if (!window) {
        std::printf("GL: no window (%s): skipped\n", error.c_str());
        return;
    }
    std::unique_ptr<eng::Renderer> renderer = eng::Renderer::Create(window->sdl(), false, &error);
    if (!renderer) {
        std::printf("GL: no renderer (%s): skipped\n", error.c_str());
        return;
    }
    if (!renderer->usesBlendModes()) {
        std::printf("GL: the %s video driver gives SDL's %s renderer only: skipped\n", window->driver().c_str(),
                    renderer->name().c_str());
        return;
    }
    window->UpdateScreen(renderer->sdl());
    const char* glRenderer = nullptr;
    using GetString = const unsigned char* (*)(unsigned);
    if (auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
        glRenderer = reinterpret_cast<const char*>(get(0x1F01));  // GL_RENDERER
    std::printf("GL path: video driver %s, SDL renderer %s, %s, %d x %d\n", window->driver().c_str(),
                renderer->name().c_str(), glRenderer ? glRenderer : "GL renderer unknown", eng::Screen::width(),
                eng::Screen::height());
    MeasureFrames(*renderer, "GL", root, " (goal <= 8.3 ms)");
}

void BenchSoftware(const fs::path& root) {
    std::string error;
    std::unique_ptr<eng::Renderer> renderer = eng::Renderer::CreateSoftware(1080, 1920, &error);
    if (!renderer) {
        std::printf("software: %s: skipped\n", error.c_str());
        return;
    }
    MeasureFrames(*renderer, "software", root, "");
}

void BenchSvg(const fs::path& root) {
    const fs::path file = root / "picture.svg";
    WriteFile(file, kPicture);
    std::string error;
    svgcook::Image image;
    double loadMs = bench::MedianMs(31, [&] {
        svgcook::SvgDocument doc;
        doc.Load(file.string(), &error);
    });
    svgcook::SvgDocument doc;
    if (!doc.Load(file.string(), &error)) {
        std::printf("svg: %s\n", error.c_str());
        return;
    }
    double renderMs = bench::MedianMs(31, [&] { doc.Render("", {0, 0, 512, 512}, 1, image, &error); });
    std::printf("librsvg, 512 x 512 SVG: parse %.2f ms, rasterise (with edge bleeding) %.2f ms median\n", loadMs, renderMs);
}

// The real game: `rollwick --headless` on a tiny scene, drawing its first frame on the GL
// path, presenting it and quitting. Process start to exit is start-up plus one frame plus
// shutdown: an upper bound of start-up to the first presented frame.
void BenchStartup(const fs::path& root) {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec).parent_path() / "rollwick";
    if (!fs::is_regular_file(exe, ec)) {
        std::printf("start-up: no %s beside the benchmark: skipped\n", exe.string().c_str());
        return;
    }
    WriteFile(root / "scenes" / "BenchTiny.json", SceneText(true, 8, 2));
    const std::string data = (root / "data").string();
    std::vector<std::string> args = {exe.string(), "--headless", "--quiet", "--draw-every-frame", "--run-seconds",
                                     "0.01", "--scene", "BenchTiny", "--asset-dir", root.string(),
                                     "--fresh-data-dir", data};
    int failures = 0;
    const double ms = bench::MedianProcessMs(args, 11, &failures);
    if (failures) std::printf("start-up: %d of 11 runs failed (run the command by hand to see why)\n", failures);
    std::printf("start-up, rollwick --headless to its first presented frame and exit (process measured from "
                "outside): %.1f ms median (goal <= 300 ms)\n",
                ms);
}

int RunRenderBench() {
    eng::Log::SetQuiet(true);
    const fs::path root = WorkFolder();
    std::string error;
    if (!CookSheet(root, &error)) {
        std::printf("cannot cook the benchmark's sprites: %s\n", error.c_str());
        return 1;
    }
    if (!eng::Fonts::Init(&error)) {
        std::printf("no fonts: %s\n", error.c_str());
        return 1;
    }
    BenchGl(root);
    BenchSoftware(root);
    BenchSvg(root);
    BenchStartup(root);
    eng::Fonts::Shutdown();
    std::error_code ec;
    fs::remove_all(root, ec);
    return 0;
}

}  // namespace

BENCH_REGISTER("render", RunRenderBench);
