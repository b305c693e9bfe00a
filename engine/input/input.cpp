/*
 * Holds the pointer to the current input and answers the static questions through its router, or
 * with neutral values when there is none. Back-key presses go through the router's queue, so
 * listeners run during BeginFrame, in order with the pointer events around them. Inputs nest: the
 * newest is current and destroying it restores the one before, so they must be destroyed in
 * reverse order of construction.
 */
#include "input.h"

#include <algorithm>
#include <exception>

#include "../core/log.h"
#include "../render/screen.h"
#include "input_driver.h"

namespace eng {

namespace {
Input* g_current = nullptr;
}  // namespace

Input::Input(Runtime& runtime) : m_runtime(runtime), m_driver(std::make_unique<InputDriver>(*this)), m_previous(g_current) {
    g_current = this;
    m_runtime.AddSubsystem(this);
}

Input::~Input() {
    m_runtime.RemoveSubsystem(this);
    if (g_current == this) g_current = m_previous;
}

Input* Input::TryCurrent() { return g_current; }

PointerDriver& Input::driver() { return *m_driver; }

Vec2 Input::CanvasToScreen(Vec2 canvas) const {
    if (m_canvasToScreen) return m_canvasToScreen(canvas);
    float w = float(Screen::width()), h = float(Screen::height());
    if (w <= 0 || h <= 0) return canvas;
    // The smaller ratio keeps the whole canvas visible and the margin centres it. On a 1080 x 2400
    // screen the scale is min(1, 1.25) = 1 and the margin (0, 240), so canvas (540, 960) lands on
    // (540, 1200).
    float scale = std::min(w / 1080.0f, h / 1920.0f);
    Vec2 margin{(w - 1080.0f * scale) * 0.5f, (h - 1920.0f * scale) * 0.5f};
    return margin + canvas * scale;
}

void Input::BeginFrame(double) { m_router.Process(); }

void Input::PressBackKey() {
    m_router.Post([this] { FireBackKey(); });
}

void Input::FireBackKey() {
    // Without this flag GetBackKeyDown would report a press whenever the frame count is 0, the
    // initial value of m_backKeyFrame.
    m_backKeySeen = true;
    m_backKeyFrame = m_runtime.time.frameCount;
    // Copied: a listener may unsubscribe itself or another.
    auto listeners = m_backListeners;
    for (auto& [id, fn] : listeners) {
        // Looked up by id in the live list, so a listener removed earlier in this press is
        // skipped. One added during the press waits for the next.
        bool stillThere = std::any_of(m_backListeners.begin(), m_backListeners.end(), [id = id](auto& l) { return l.first == id; });
        if (!stillThere) continue;
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error("back key listener threw: ", e.what());
        }
    }
}

int Input::touchCount() { return g_current ? int(g_current->m_router.touches().size()) : 0; }

Touch Input::GetTouch(int index) {
    if (!g_current || index < 0 || index >= touchCount()) return {};
    return g_current->m_router.touches()[size_t(index)];
}

bool Input::IsPointerDown(int pointerId) { return g_current && g_current->m_router.IsPointerDown(pointerId); }

bool Input::anyPointerDown() { return g_current && g_current->m_router.anyPointerDown(); }

Vec2 Input::pointerPosition() { return g_current ? g_current->m_router.primaryPosition() : Vec2{}; }

bool Input::GetPointerPosition(int pointerId, Vec2& out) {
    return g_current && g_current->m_router.GetPosition(pointerId, out);
}

void Input::SetMultiTouchEnabled(bool enabled) {
    if (g_current) g_current->m_router.SetMultiTouchEnabled(enabled);
}

bool Input::multiTouchEnabled() { return g_current ? g_current->m_router.multiTouchEnabled() : true; }

const PointerEventData* Input::currentEvent() { return g_current ? g_current->m_router.currentEvent() : nullptr; }

bool Input::GetBackKeyDown() {
    return g_current && g_current->m_backKeySeen && g_current->m_backKeyFrame == g_current->m_runtime.time.frameCount;
}

int Input::AddBackKeyListener(std::function<void()> listener) {
    if (!g_current) {
        Log::Warn("back key listener added with no input running; it will never be called");
        // Ids start at 1, so removing 0 later matches no listener.
        return 0;
    }
    int id = g_current->m_nextListener++;
    g_current->m_backListeners.emplace_back(id, std::move(listener));
    return id;
}

void Input::RemoveBackKeyListener(int id) {
    if (g_current) std::erase_if(g_current->m_backListeners, [id](auto& l) { return l.first == id; });
}

bool HandleSdlEvent(const SDL_Event& event) {
    Input* input = Input::TryCurrent();
    return input && input->HandleSdlEvent(event);
}

}  // namespace eng
