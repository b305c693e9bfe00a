#include "SafeAreaCamera.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

ENG_REGISTER(SafeAreaCamera, [](auto&) {});

float SafeAreaCamera::SizeFactor(float screenWidth, float screenHeight) {
    if (screenWidth <= 0) return 1;
    return std::max(screenHeight * baseWidth / (baseHeight * screenWidth), 1.0f);
}

void SafeAreaCamera::Start() {
    auto* camera = GetComponent<eng::Camera>();
    if (!camera) {
        eng::Log::Error(gameObject().Path(), ": SafeAreaCamera needs a Camera on the same object");
        return;
    }
    camera->orthographicSize *= SizeFactor(float(eng::Screen::width()), float(eng::Screen::height()));
}
