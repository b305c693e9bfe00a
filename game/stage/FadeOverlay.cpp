/*
 * Keeps one coverage value between 0 and 1: a fade only sets its signed rate, the frame update
 * adds that rate up over time, and Apply copies the result into the image's alpha.
 */
#include "game/stage/FadeOverlay.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"

ENG_REGISTER(FadeOverlay, [](auto& t) { t.Field("image", &FadeOverlay::image); });

namespace {
// A zero-length fade is a jump, not a division by zero.
float RateFor(float seconds) { return seconds > 0 ? 1 / seconds : 1e9f; }
}  // namespace

void FadeOverlay::Awake() {
    if (!image) image = GetComponent<eng::Image>();
    // The layer must not swallow touches meant for what lies under it, even at full coverage.
    if (image) image->raycastTarget = false;
    Apply();
}

void FadeOverlay::SetColor(eng::Color color) {
    if (!image) return;
    image->color = {color.r, color.g, color.b, m_coverage};
}

void FadeOverlay::FadeIn(float seconds) { m_rate = RateFor(seconds); }

void FadeOverlay::FadeOut(float seconds) { m_rate = -RateFor(seconds); }

void FadeOverlay::Clear() {
    m_rate = 0;
    m_coverage = 0;
    Apply();
}

void FadeOverlay::Update() {
    if (m_rate == 0) return;
    m_coverage = std::clamp(m_coverage + m_rate * eng::Time::deltaTime(), 0.0f, 1.0f);
    // Exact comparison works here because clamp returns the bounds themselves; the zero rate ends
    // the fade and makes isFading false.
    if (m_coverage == 0 || m_coverage == 1) m_rate = 0;
    Apply();
}

void FadeOverlay::Apply() {
    if (!image) return;
    image->color.a = m_coverage;
    // Nothing to draw while invisible.
    image->SetEnabled(m_coverage > 0);
}
