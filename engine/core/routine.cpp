/*
 * Runs coroutines as timed routines. Start puts a coroutine in a heap record and steps it to its
 * first wait; each wait is written into the promise of the coroutine that suspended, where Resume
 * finds it through the record's leaf pointer. Nested awaits move leaf down to the child and its
 * end moves it back up, so one record drives a whole chain. Finish releases the owner's link and
 * marks the record, and Resume erases marked records after its pass.
 */
#include "routine.h"

#include <algorithm>

#include "component.h"
#include "log.h"
#include "object.h"
#include "runtime.h"

namespace eng {

namespace {
// Absorbs rounding in the countdown: taking 0.1 from 1.0 ten times leaves about 1.4e-16 instead of
// 0, which would otherwise cost the wait an extra frame.
constexpr double kWaitEpsilon = 1e-6;

std::uint64_t CurrentFrame() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->time.frameCount : 0;
}
}  // namespace

// The returned handle is resumed next: the parent, or a no-op that hands control back to Step. The
// ended frame stays suspended here, so await_resume can still read its error.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) {
        // Back to the routine that awaited this one, in the same frame.
        if (p.root) p.root->leaf = &p.parent.promise();
        return p.parent;
    }
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (m_handle) m_handle.destroy();
        m_handle = o.m_handle;
        o.m_handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

// Makes the child the leaf and returns its handle, so it starts within the same step. It inherits
// the caller's record pointer because its own awaits and its end need that to move leaf.
std::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept {
    promise_type& child = m_handle.promise();
    child.parent = caller;
    child.root = caller.promise().root;
    caller.promise().wait = WaitKind::None;
    if (child.root) child.root->leaf = &child;
    return m_handle;
}

// Rethrows a nested routine's error inside its caller, so it climbs level by level until caught or
// stored in the root, where Step logs it.
void Routine::await_resume() {
    if (m_handle && m_handle.promise().error) std::rethrow_exception(m_handle.promise().error);
}

// The frame stamp keeps the current frame's dt out of the countdown. Wait(0.05) begun in frame 10
// with dt 0.02 has 0.03 left in frame 11, 0.01 in 12, and resumes in 13.
void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = realtime ? Routine::WaitKind::RealSeconds : Routine::WaitKind::Seconds;
    p.remaining = seconds;
    p.waitFrame = CurrentFrame();
}

void WaitNextFrame::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::WaitKind::Frame;
    p.waitFrame = CurrentFrame();
}

void WaitPredicate::await_suspend(Routine::Handle h) noexcept {
    auto& p = h.promise();
    p.wait = Routine::WaitKind::Predicate;
    p.predicate = std::move(predicate);
    p.waitFrame = CurrentFrame();
}

bool RoutineHandle::IsRunning() const {
    Runtime* rt = Runtime::TryCurrent();
    return rt && rt->routines.IsRunning(*this);
}

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    if (!routine.valid() || routine.done()) return {};
    auto record = std::make_unique<RoutineRecord>();
    record->id = m_nextId++;
    record->root = std::move(routine);
    record->leaf = &record->root.m_handle.promise();
    record->leaf->root = record.get();
    if (owner) {
        record->ownerObject = &owner->gameObject();
        record->ownerObjectHandle = owner->gameObject().handle();
        record->ownerComponent = owner->handle();
        record->ownerName = owner->TypeName();
        ++record->ownerObject->linkCount();
    }
    RoutineRecord* raw = record.get();
    RoutineHandle handle(raw->id);
    // Listed before the first step, so the routine can be stopped from its own body. The record
    // lives on the heap, so raw holds even if that body starts others and the vector grows.
    m_records.push_back(std::move(record));
    // Runs at once up to its first wait, like any call.
    Step(*raw);
    return handle;
}

void RoutineScheduler::Step(RoutineRecord& record) {
    // While this is set, Stop and StopOwnedBy only leave a request, because destroying a coroutine
    // that is executing is undefined behaviour.
    record.running = true;
    Routine::promise_type* leaf = record.leaf;
    leaf->wait = Routine::WaitKind::None;
    std::coroutine_handle<Routine::promise_type>::from_promise(*leaf).resume();
    record.running = false;
    if (record.root.done()) {
        if (auto error = record.root.m_handle.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Error("routine of ", record.ownerName.empty() ? std::string("(free)") : record.ownerName,
                           " threw: ", e.what());
            } catch (...) {
                Log::Error("routine of ", record.ownerName, " threw a non-standard exception");
            }
        }
        Finish(record);
    } else if (record.stopRequested) {
        Finish(record);
    }
}

void RoutineScheduler::Finish(RoutineRecord& record) {
    if (record.finished) return;
    // Set before the frame is destroyed, so a stop issued by one of its scope guards cannot lower
    // linkCount twice.
    record.finished = true;
    // The owner may already be gone; the count lives on the object only while it does.
    if (GameObject* owner = record.ownerObjectHandle.Get()) --owner->linkCount();
    record.ownerObject = nullptr;
    // Destroy the frame now, while the owner still exists: its scope guards may touch it.
    if (!record.running) record.root = Routine();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& r : m_records) {
        if (r->id != handle.id() || r->finished) continue;
        if (r->running) r->stopRequested = true;  // ends at its next wait
        else Finish(*r);
        return;
    }
}

void RoutineScheduler::StopOwnedBy(const GameObject* object) {
    if (!object || object->linkCount() == 0) return;
    for (auto& r : m_records) {
        if (r->finished || r->ownerObject != object) continue;
        if (r->running) r->stopRequested = true;
        else Finish(*r);
    }
}

void RoutineScheduler::StopOwnedBy(const Component* component) {
    for (auto& r : m_records) {
        // Without the null test, a null argument would match records whose handle yields null.
        if (r->finished || r->ownerComponent.Get() != component || !component) continue;
        if (r->running) r->stopRequested = true;
        else Finish(*r);
    }
}

// A requested stop already counts as ended, though the body may still be running towards its next
// wait.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (auto& r : m_records)
        if (r->id == handle.id()) return !r->finished && !r->stopRequested;
    return false;
}

void RoutineScheduler::Resume(double dt, double realDt, std::uint64_t frame) {
    // Routines started during this pass already ran to their first wait.
    const size_t count = m_records.size();
    for (size_t i = 0; i < count && i < m_records.size(); ++i) {
        RoutineRecord& r = *m_records[i];
        if (r.finished || r.stopRequested) continue;
        Routine::promise_type* leaf = r.leaf;
        bool ready = false;
        if (leaf->waitFrame == frame) continue;  // waits count from the frame after they began
        switch (leaf->wait) {
            case Routine::WaitKind::None:
            case Routine::WaitKind::Frame: ready = true; break;
            case Routine::WaitKind::Seconds:
                leaf->remaining -= dt;
                ready = leaf->remaining <= kWaitEpsilon;
                break;
            case Routine::WaitKind::RealSeconds:
                leaf->remaining -= realDt;
                ready = leaf->remaining <= kWaitEpsilon;
                break;
            case Routine::WaitKind::Predicate:
                try {
                    ready = leaf->predicate && leaf->predicate();
                } catch (const std::exception& e) {
                    Log::Error("WaitUntil condition of ", r.ownerName, " threw: ", e.what());
                    // Ends the routine at its wait; the error is not thrown into its body.
                    Finish(r);
                    continue;
                }
                break;
        }
        if (ready) {
            leaf->predicate = nullptr;
            Step(r);
        }
    }
    std::erase_if(m_records, [](const std::unique_ptr<RoutineRecord>& r) { return r->finished; });
}

// Finished records can linger until the next Resume, so the list's size may be too high.
size_t RoutineScheduler::count() const {
    size_t n = 0;
    for (auto& r : m_records) n += !r->finished;
    return n;
}

void RoutineScheduler::Clear() {
    for (auto& r : m_records) Finish(*r);
    m_records.clear();
}

}  // namespace eng
