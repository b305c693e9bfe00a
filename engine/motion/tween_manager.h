#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace eng {

class GameObject;
class TweenCore;

/// Plays every free-standing tween and sequence, once a frame after the routines, in the
/// order they were created. Owned by the Runtime (Runtime::Current().tweens).
class TweenManager {
public:
    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// dt is scaled game time, unscaledDt real time (for SetUpdateUnscaled tweens). A tween
    /// created by a callback during this call first advances on the next one.
    void Advance(double dt, double unscaledDt);
    /// Kills, without completing, every tween tied to the object (and the object's tweens
    /// inside sequences). Returns at once for an object with nothing tied to it.
    void KillOwnedBy(const GameObject* object);
    /// Ends every tween without calling any callback (shutdown and tests).
    void Clear();
    /// Free-standing tweens and sequences not yet ended.
    size_t count() const;

    /// Takes a new tween (the builders call this).
    void Add(std::shared_ptr<TweenCore> tween);

private:
    void Compact();

    std::vector<std::shared_ptr<TweenCore>> m_tweens;
    std::vector<std::shared_ptr<TweenCore>> m_added;  // created during Advance
    bool m_advancing = false;
};

}  // namespace eng
