#pragma once
#include <string_view>

namespace eng {

/// The standard easing curves. Scene files name them as spelled here ("OutQuad").
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

constexpr int kEaseCount = int(Ease::InOutBounce) + 1;

/// Eased progress for t in 0..1 (clamped). Exactly 0 at 0 and 1 at 1 for every ease;
/// Back and Elastic overshoot in between.
float Evaluate(Ease ease, float t);

/// "OutQuad", "InOutSine", "Linear", ...
const char* ToString(Ease ease);

/// Accepts the names ToString gives, ignoring case and '-', '_' or spaces, so "out-quad" and
/// "OutQuad" both name Ease::OutQuad. Returns false (out untouched) for an unknown name.
bool ParseEase(std::string_view name, Ease& out);

}  // namespace eng
