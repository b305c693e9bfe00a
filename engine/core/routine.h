#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "handle.h"

namespace eng {

class GameObject;
class Component;
struct RoutineRecord;

/// A timed routine: a C++20 coroutine that waits with co_await Wait(s), NextFrame(),
/// WaitUntil(pred) or co_await on another Routine (which runs at once, nested).
/// Lazy: it runs only once started with Component::StartRoutine or awaited.
class [[nodiscard]] Routine {
public:
    enum class WaitKind { None, Seconds, RealSeconds, Frame, Predicate };

    struct promise_type {
        RoutineRecord* root = nullptr;
        std::coroutine_handle<promise_type> parent;
        WaitKind wait = WaitKind::None;
        double remaining = 0;
        std::uint64_t waitFrame = 0;
        std::function<bool()> predicate;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(o.m_handle) { o.m_handle = {}; }
    Routine& operator=(Routine&& o) noexcept;
    ~Routine();

    bool valid() const { return bool(m_handle); }
    bool done() const { return !m_handle || m_handle.done(); }

    // Awaiting a routine runs it nested: the caller resumes when it ends.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept;
    void await_resume();

private:
    friend class RoutineScheduler;
    Handle m_handle;
};

/// Identifies a started routine; stays valid (and says not running) after it ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : m_id(id) {}
    bool IsRunning() const;
    std::uint64_t id() const { return m_id; }
    explicit operator bool() const { return m_id != 0; }

private:
    std::uint64_t m_id = 0;
};

struct WaitSeconds {
    explicit WaitSeconds(double s, bool real = false) : seconds(s), realtime(real) {}
    double seconds;
    bool realtime;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitNextFrame {
    WaitNextFrame() = default;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitPredicate {
    explicit WaitPredicate(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

/// Waits this many seconds of scaled game time (at least until the next frame).
inline WaitSeconds Wait(double seconds) { return WaitSeconds(seconds); }
/// Waits seconds of unscaled time, unaffected by the time scale.
inline WaitSeconds WaitRealtime(double seconds) { return WaitSeconds(seconds, true); }
inline WaitNextFrame NextFrame() { return WaitNextFrame(); }
/// Returns at once when pred already holds; otherwise checks once a frame.
inline WaitPredicate WaitUntil(std::function<bool()> pred) { return WaitPredicate(std::move(pred)); }

struct RoutineRecord {
    std::uint64_t id = 0;
    Routine root;
    Routine::promise_type* leaf = nullptr;
    GameObject* ownerObject = nullptr;
    Handle<GameObject> ownerObjectHandle;
    Handle<Component> ownerComponent;
    std::string ownerName;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

/// Resumes started routines once a frame, in the order they were started.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    /// owner may be null (a free routine, for tests and engine services).
    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(RoutineHandle handle);
    void StopOwnedBy(const GameObject* object);
    void StopOwnedBy(const Component* component);
    bool IsRunning(RoutineHandle handle) const;
    /// Resumes every routine whose wait is over. dt is scaled, realDt unscaled time.
    void Resume(double dt, double realDt, std::uint64_t frame);
    size_t count() const;
    void Clear();

private:
    void Step(RoutineRecord& record);
    void Finish(RoutineRecord& record);
    std::vector<std::unique_ptr<RoutineRecord>> m_records;
    std::uint64_t m_nextId = 1;
};

}  // namespace eng
