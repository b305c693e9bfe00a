#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "../core/runtime.h"
#include "pointer.h"
#include "pointer_router.h"

union SDL_Event;

namespace eng {

class InputDriver;

/// Mouse, fingers, the device back key and the automation runner's pointer, turned into
/// handler calls at the start of each frame. Constructing it adds it to the runtime's
/// subsystems; construct it after the window and the script runner are added, so their
/// events of a frame land in that same frame.
class Input : public Subsystem {
public:
    explicit Input(Runtime& runtime);
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    /// The input of the current run, or null.
    static Input* TryCurrent();

    /// Takes one event from the window's pump: mouse (left button), fingers, Escape and
    /// AC_Back, focus loss. Returns true when it was input. Coordinates are window points
    /// with origin top-left; they become screen pixels with origin bottom-left.
    bool HandleSdlEvent(const SDL_Event& event);

    /// The real driver for the automation runner: its pointers take the path a finger takes.
    PointerDriver& driver();
    PointerRouter& router() { return m_router; }

    /// Canvas units (1080 x 1920, origin bottom-left) to screen pixels. By default the
    /// canvas is fitted inside the screen and centred; the UI layer may supply its own.
    void SetCanvasToScreen(std::function<Vec2(Vec2)> mapping) { m_canvasToScreen = std::move(mapping); }
    Vec2 CanvasToScreen(Vec2 canvas) const;

    /// Delivers the frame's queued events (pointer handlers, back-key listeners).
    void BeginFrame(double dt) override;

    // ---- What game code asks, of the current input (neutral answers when there is none) ----

    /// Touches of this frame, lowest id first; one lifted this frame is listed as Ended.
    static int touchCount();
    static Touch GetTouch(int index);
    static bool IsPointerDown(int pointerId);
    static bool anyPointerDown();
    /// Screen pixels of pointer 0's stand-in: the lowest pointer down, else the last one seen.
    static Vec2 pointerPosition();
    static bool GetPointerPosition(int pointerId, Vec2& out);
    static void SetMultiTouchEnabled(bool enabled);
    static bool multiTouchEnabled();
    /// While a pointer handler runs: the event it is handling (scene-bound handlers read the
    /// position here). Null otherwise.
    static const PointerEventData* currentEvent();

    /// True during the frame the device back key (Escape, Android back) went down.
    static bool GetBackKeyDown();
    /// Called in the frame's input phase, in subscription order. Returns an id for Remove.
    static int AddBackKeyListener(std::function<void()> listener);
    static void RemoveBackKeyListener(int id);

    /// Queues a back-key press as if the key went down (the runner's `back`).
    void PressBackKey();

private:
    void FireBackKey();

    Runtime& m_runtime;
    PointerRouter m_router;
    std::unique_ptr<InputDriver> m_driver;
    std::function<Vec2(Vec2)> m_canvasToScreen;
    std::vector<std::pair<int, std::function<void()>>> m_backListeners;
    int m_nextListener = 1;
    std::uint64_t m_backKeyFrame = 0;
    bool m_backKeySeen = false;
    bool m_mouseDown = false;
    Input* m_previous = nullptr;
};

/// Forwards an SDL event to the current input, if there is one (the window's pump calls this).
bool HandleSdlEvent(const SDL_Event& event);

}  // namespace eng
