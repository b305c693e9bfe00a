#include <SDL.h>

#include "../render/screen.h"
#include "input.h"

namespace eng {

namespace {

// Window points, origin top-left, to screen pixels, origin bottom-left.
Vec2 FromWindow(int x, int y) {
    float ratio = Screen::pixelRatio() > 0 ? Screen::pixelRatio() : 1.0f;
    return {float(x) * ratio, float(Screen::height()) - float(y) * ratio};
}

// SDL fingers are normalised over the window, origin top-left.
Vec2 FromFinger(float x, float y) { return {x * float(Screen::width()), (1.0f - y) * float(Screen::height())}; }

}  // namespace

bool Input::HandleSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // A touch screen also reports its fingers as a mouse: count them once.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
            Vec2 at = FromWindow(event.button.x, event.button.y);
            bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (down == m_mouseDown) return true;
            m_mouseDown = down;
            if (down) m_router.Down(PointerSource::Mouse, 0, at);
            else m_router.Up(PointerSource::Mouse, 0, at);
            return true;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            // The mouse acts as a finger: without the button held it points at nothing.
            if (m_mouseDown) m_router.Move(PointerSource::Mouse, 0, FromWindow(event.motion.x, event.motion.y));
            return true;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return false;
            // Precise values carry a touchpad's fractions; "flipped" devices report reversed.
            float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            m_router.Scroll(FromWindow(x, y), Vec2{event.wheel.preciseX, event.wheel.preciseY} * sign);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
            Vec2 at = FromFinger(event.tfinger.x, event.tfinger.y);
            auto id = std::int64_t(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN) m_router.Down(PointerSource::Finger, id, at);
            else if (event.type == SDL_FINGERMOTION) m_router.Move(PointerSource::Finger, id, at);
            else m_router.Up(PointerSource::Finger, id, at);
            return true;
        }
        case SDL_KEYDOWN:
            if (event.key.repeat) return true;
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                PressBackKey();
                return true;
            }
            return false;
        case SDL_WINDOWEVENT:
            // A release that happens outside the window never arrives: lift everything.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                m_router.CancelAll();
                m_mouseDown = false;
            }
            return false;
        case SDL_APP_WILLENTERBACKGROUND:
            m_router.CancelAll();
            m_mouseDown = false;
            return false;
        default:
            return false;
    }
}

}  // namespace eng
