/*
 * Moves a cursor object to the touch position each frame and shows it from the start of a touch to
 * its end.
 */
#include "TouchPointView.h"

#include "engine/core/registry.h"
#include "engine/input/input.h"

ENG_REGISTER(TouchPointView, [](auto& t) { t.Field("cursorImg", &TouchPointView::cursorImg); });

void TouchPointView::Start() {
    if (cursorImg) cursorImg->SetActive(false);
}

void TouchPointView::Update() {
    for (int i = 0; i < eng::Input::touchCount(); ++i) {
        const eng::Touch touch = eng::Input::GetTouch(i);
        switch (touch.phase) {
            case eng::TouchPhase::Began:
                if (cursorImg) cursorImg->SetActive(true);
                break;
            case eng::TouchPhase::Ended:
                if (cursorImg) cursorImg->SetActive(false);
                break;
            case eng::TouchPhase::Moved: break;
            // Here continue skips the placement below for a resting finger, while break in the
            // other cases goes on to it; with several touches the last one placed wins.
            case eng::TouchPhase::Stationary: continue;
        }
        // Elements of a screen canvas are placed in screen pixels.
        eng::Transform& t = transform();
        t.SetPosition({touch.position.x, touch.position.y, t.position().z});
    }
}
