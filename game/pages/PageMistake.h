#pragma once
#include <vector>

#include "engine/core/component.h"

namespace eng {
class Image;
class RectTransform;
}  // namespace eng

// Shown by a stage script when the stage fails: a veil in the chapter's colour, the label
// uncovered step by step, then Select, Retry and Share. The stage stays loaded beneath.
class PageMistake : public eng::Component {
public:
    eng::Image* colorBase = nullptr;
    eng::RectTransform* labelMask = nullptr;
    eng::RectTransform* select_btn = nullptr;
    eng::RectTransform* retry_btn = nullptr;
    eng::RectTransform* share_btn = nullptr;
    // Successive widths of the mask, canvas units.
    std::vector<int> labelMaskWs;

    void ShowPage();
    void EndPage();
    void HidePage(bool isAnim);

    // The wait before width k (from 0): quick steps, then slow ones from the eighth on.
    static float RevealStepWait(size_t k) { return k <= 6 ? 0.033f : 0.2f; }

    eng::Routine DoShowPage();

private:
    eng::Routine DoHidePage();
    void SetMaskWidth(float width);

    eng::RoutineHandle m_routine;
};
