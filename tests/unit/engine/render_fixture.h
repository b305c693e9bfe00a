#pragma once
// Shared by the render, UI and text tests: a runtime whose only asset folder holds a tiny
// cooked sprite catalogue, written by the test itself.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/runtime.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"

namespace rendertest {

/// A 64 x 32 page: "sq.svg#red" (32 x 32, solid red) on the left and "sq.svg#white"
/// (32 x 32, white, 8-unit 9-slice border) on the right; "sq.svg#half" is the left half of
/// the red square with its pivot at the bottom-left corner; "pad.svg" is a whole file.
struct Catalogue {
    std::filesystem::path root;

    explicit Catalogue(const std::string& name) {
        // Per process too: ctest runs tests of the same name from two suites side by side.
        root = std::filesystem::path(::testing::TempDir()) / ("rollwick_sprites_" + name + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "sprites");
        WritePage(root / "sprites" / "sq.png", 1);
        WritePage(root / "sprites" / "sq@2x.png", 2);
        std::ofstream(root / "sprites" / "manifest.json") << R"({"version": 1,
          "pages": [{"texture": "sq.png", "texture2x": "sq@2x.png", "size": [64, 32]}],
          "sprites": [
            {"name": "sq.svg#red", "size": [32, 32], "pivot": [0.5, 0.5], "border": [0, 0, 0, 0], "page": 0, "rect": [0, 0, 32, 32]},
            {"name": "sq.svg#white", "size": [32, 32], "pivot": [0.5, 0.5], "border": [8, 8, 8, 8], "page": 0, "rect": [32, 0, 32, 32]},
            {"name": "sq.svg#half", "size": [16, 32], "pivot": [0, 0], "border": [0, 0, 0, 0], "page": 0, "rect": [0, 0, 16, 32]},
            {"name": "pad.svg", "size": [64, 32], "pivot": [0.5, 0.5], "border": [0, 0, 0, 0], "page": 0, "rect": [0, 0, 64, 32]}]})";
    }
    ~Catalogue() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    static void WritePage(const std::filesystem::path& file, int scale) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64 * scale, 32 * scale, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Rect red{0, 0, 32 * scale, 32 * scale}, white{32 * scale, 0, 32 * scale, 32 * scale};
        SDL_FillRect(s, &red, 0xffff0000u);
        SDL_FillRect(s, &white, 0xffffffffu);
        IMG_SavePNG(s, file.string().c_str());
        SDL_FreeSurface(s);
    }
};

/// A runtime on the catalogue, drawing at `width` x `height` pixels.
struct World {
    Catalogue sprites;
    eng::Runtime runtime;
    eng::Scene* scene;

    World(const std::string& name, int width = 1080, int height = 1920) : sprites(name) {
        runtime.assetRoots = {sprites.root.string()};
        eng::Screen::Set(width, height);
        scene = runtime.scenes.CreateScene("Test");
    }
    ~World() { eng::Screen::Set(1080, 1920); }

    eng::GameObject* Make(const std::string& name, eng::Vec3 position = {}, eng::GameObject* parent = nullptr) {
        eng::GameObject* o = scene->CreateObject(name, parent ? &parent->transform() : nullptr);
        o->transform().SetLocalPosition(position);
        return o;
    }
    static const eng::Sprite* Sprite(const std::string& name) {
        std::string error;
        const eng::Sprite* s = eng::Sprites::Find(name, &error);
        EXPECT_NE(s, nullptr) << error;
        return s;
    }
};

/// The colour of a pixel of a frame read back from a renderer (x right, y up from the bottom).
inline SDL_Color PixelAt(SDL_Surface* frame, int x, int yUp) {
    int y = frame->h - 1 - yUp;
    Uint32 p = static_cast<Uint32*>(frame->pixels)[size_t(y) * size_t(frame->pitch / 4) + size_t(x)];
    return {Uint8(p >> 16), Uint8(p >> 8), Uint8(p), Uint8(p >> 24)};
}

inline ::testing::AssertionResult Near(SDL_Color got, SDL_Color want, int tolerance) {
    int d = std::max({std::abs(got.r - want.r), std::abs(got.g - want.g), std::abs(got.b - want.b)});
    if (d <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b)
                                         << "), want (" << int(want.r) << ", " << int(want.g) << ", " << int(want.b) << ")";
}

}  // namespace rendertest
