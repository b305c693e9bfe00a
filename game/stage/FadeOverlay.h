#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {
class Image;
}

// A full-screen layer of one colour between stages. Coverage 0 is invisible, 1 hides the
// screen. A fade moves the coverage once a frame at the rate of a full sweep in the given
// time, so a sweep from halfway takes half as long; a new fade replaces the running one.
// Sits on an object with a UI Image (the one it colours; scene field `image`, else its own).
class FadeOverlay : public eng::Component {
public:
    eng::Image* image = nullptr;

    // The colour; its alpha is ignored (the coverage is the alpha).
    void SetColor(eng::Color color);
    void FadeIn(float seconds);
    void FadeOut(float seconds);
    // Uncovered now, whatever fade was running.
    void Clear();

    float coverage() const { return m_coverage; }
    bool isFading() const { return m_rate != 0; }

    void Awake() override;
    void Update() override;

private:
    void Apply();

    float m_coverage = 0;
    // Coverage per second; positive while fading in, negative while fading out.
    float m_rate = 0;
};
