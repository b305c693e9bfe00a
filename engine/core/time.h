#pragma once
#include <cstdint>

namespace eng {

/// The clock of the current run. Game time (time, deltaTime) follows timeScale;
/// the unscaled values do not.
struct TimeState {
    double time = 0;
    double unscaledTime = 0;
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double timeScale = 1;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
};

constexpr double kFixedStep = 0.02;
constexpr double kHeadlessFrame = 1.0 / 60.0;

/// Reads the clock of the current runtime.
class Time {
public:
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return float(kFixedStep); }
    static float timeScale();
    static void SetTimeScale(float scale);
    static std::uint64_t frameCount();
};

}  // namespace eng
