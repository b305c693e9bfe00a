/*
 * Drives one frame of the engine in a fixed order and tracks which runtime is current. Frame
 * advances the clock, then runs unloads, subsystem input, fixed steps, updates, tweens, routines
 * and late updates, and destroys queued objects last. The Notify methods pass object and component
 * changes on to the subsystems.
 */
#include "runtime.h"

#include <filesystem>
#include <stdexcept>

#include "../motion/tween.h"
#include "component.h"
#include "log.h"

namespace eng {

namespace {
Runtime* g_current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

// Runtimes nest: the newest is current and its destructor restores the previous one, so they must
// be destroyed in reverse order.
Runtime::Runtime() : m_previous(g_current) {
    g_current = this;
    tweens = std::make_unique<TweenManager>();
}

Runtime::~Runtime() {
    scenes.Clear();
    routines.Clear();
    if (tweens) tweens->Clear();
    g_current = m_previous;
}

Runtime& Runtime::Current() {
    if (!g_current) throw std::logic_error("no eng::Runtime is running");
    return *g_current;
}

Runtime* Runtime::TryCurrent() { return g_current; }

std::string Runtime::FindAsset(const std::string& relative) const {
    namespace fs = std::filesystem;
    // With an error code, a root that cannot be read counts as a miss instead of throwing, and the
    // search goes on.
    std::error_code ec;
    for (const std::string& root : assetRoots) {
        fs::path p = fs::path(root) / relative;
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

void Runtime::AddSubsystem(Subsystem* subsystem) { m_subsystems.push_back(subsystem); }

void Runtime::RemoveSubsystem(Subsystem* subsystem) { std::erase(m_subsystems, subsystem); }

void Runtime::Frame(double dt) {
    time.unscaledDeltaTime = dt;
    time.deltaTime = dt * time.timeScale;
    time.unscaledTime += dt;
    time.time += time.deltaTime;
    ++time.frameCount;

    scenes.ProcessUnloads();               // unloads asked for last frame finish now
    // Loops over a copy, so a subsystem may add or remove subsystems during the call.
    for (Subsystem* s : std::vector<Subsystem*>(m_subsystems)) s->BeginFrame(dt);  // taps land before handlers run
    scenes.RunPendingStarts();
    m_accumulator += time.deltaTime;
    int steps = 0;
    const double frameDelta = time.deltaTime;
    while (m_accumulator + 1e-9 >= kFixedStep) {
        m_accumulator -= kFixedStep;
        // With twelve steps owed, eight run and the ninth pass discards the rest.
        if (++steps > kMaxFixedStepsPerFrame) {
            m_accumulator = 0;  // a stalled machine drops time rather than spiralling
            break;
        }
        time.inFixedStep = true;
        time.deltaTime = kFixedStep;
        scenes.FixedUpdate();
        for (Subsystem* s : std::vector<Subsystem*>(m_subsystems)) s->FixedStep(kFixedStep);
        time.inFixedStep = false;
        time.deltaTime = frameDelta;
    }
    scenes.RunPendingStarts();
    scenes.Update();
    // Tweens first: a routine waiting a tween's duration then finds it finished.
    tweens->Advance(time.deltaTime, dt);
    // Waits begun earlier in this frame carry the same frameCount, so they are skipped until the
    // next one.
    routines.Resume(time.deltaTime, dt, time.frameCount);
    scenes.LateUpdate();
    scenes.FlushDestroyed();               // nothing is walking the tree any more
    for (Subsystem* s : std::vector<Subsystem*>(m_subsystems)) s->EndFrame();
}

// Stopped routines and killed tweens are not restarted by NotifyActivated.
void Runtime::NotifyDeactivated(GameObject& object) {
    routines.StopOwnedBy(&object);
    if (tweens) tweens->KillOwnedBy(&object);
    for (Subsystem* s : m_subsystems) s->ObjectDeactivated(object);
}

void Runtime::NotifyActivated(GameObject& object) {
    for (Subsystem* s : m_subsystems) s->ObjectActivated(object);
}

void Runtime::NotifyComponentDestroyed(Component& component) {
    for (Subsystem* s : m_subsystems) s->ComponentDestroyed(component);
}

}  // namespace eng
