/*
 * Multiplies the camera's starting orthographic size by a factor taken from the screen's shape.
 * Start stores that size once and each fit works from it, so repeated window changes do not
 * compound.
 */
#include "SafeAreaCamera.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

ENG_REGISTER(SafeAreaCamera, [](auto& t) {
    t.State("baseWidth", [](SafeAreaCamera&) { return SafeAreaCamera::baseWidth; })
        .State("baseHeight", [](SafeAreaCamera&) { return SafeAreaCamera::baseHeight; });
});

float SafeAreaCamera::SizeFactor(float screenWidth, float screenHeight) {
    if (screenWidth <= 0) return 1;
    // A 9 by 18 screen gives 18 * 9 / (16 * 9) = 1.125, while 16 by 9 gives about 0.32 and is
    // raised to 1.
    return std::max(screenHeight * baseWidth / (baseHeight * screenWidth), 1.0f);
}

void SafeAreaCamera::Start() {
    m_camera = GetComponent<eng::Camera>();
    if (!m_camera) {
        eng::Log::Error(gameObject().Path(), ": SafeAreaCamera needs a Camera on the same object");
        return;
    }
    m_baseSize = m_camera->orthographicSize;
    Fit();
}

void SafeAreaCamera::LateUpdate() {
    if (m_camera && (eng::Screen::width() != m_fittedWidth || eng::Screen::height() != m_fittedHeight)) Fit();
}

void SafeAreaCamera::Fit() {
    m_fittedWidth = eng::Screen::width();
    m_fittedHeight = eng::Screen::height();
    m_camera->orthographicSize = m_baseSize * SizeFactor(float(m_fittedWidth), float(m_fittedHeight));
}
