#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/shell/Enums.h"

namespace eng {
class RectTransform;
}

// Fits the 9:16 design rectangle into screens of other shapes: narrower screens scale it down
// to their width and show the top and bottom fillers, wider ones show the side fillers.
// On a root canvas the canvas keeps its fixed size and takes the scale as its contentScale.
class SafeAreaCanvas : public eng::Component {
public:
    static constexpr float kDesignRatio = 9.0f / 16.0f;

    // Scene-configured, each may be absent: the fillers of the margins.
    eng::GameObject* outBgT = nullptr;
    eng::GameObject* outBgR = nullptr;
    eng::GameObject* outBgB = nullptr;
    eng::GameObject* outBgL = nullptr;

    // Scene-configured: the fillers' colour on the title pages (the top page's sky).
    eng::Color topColor{1.0f, 0.965f, 0.902f, 1.0f};

    eng::RectTransform* rectTr = nullptr;
    eng::Vec2 baseSize;

    // The rectangle's scale on a screen of width / height r.
    static float ScaleFor(float r);
    // The fillers carry on what the screen shows: the title's sky, else the chapter's colour.
    static eng::Color FillerColorFor(PageType page, BackGroundType chapter, eng::Color top);

    void Start() override;
    // A desktop window can change shape while the game runs: fit again when it does.
    void LateUpdate() override;
    void SetScreen();

private:
    void PaintFillers(eng::Color color);

    int m_fittedWidth = 0, m_fittedHeight = 0;
    eng::Vec3 m_baseScale{1, 1, 1};
    eng::Color m_fillerColor{-1, -1, -1, -1};
};
