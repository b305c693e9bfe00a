#include "tween_manager.h"

#include <algorithm>
#include <exception>

#include "../core/log.h"
#include "../core/object.h"
#include "tween_core.h"

namespace eng {

TweenManager::~TweenManager() {
    Clear();
    Compact();
}

void TweenManager::Advance(double dt, double unscaledDt) {
    m_advancing = true;
    // By index: callbacks may add tweens, which wait in m_added until the loop is over.
    for (size_t i = 0; i < m_tweens.size(); ++i) {
        std::shared_ptr<TweenCore> tween = m_tweens[i];  // a callback may kill it; keep it alive
        if (tween->ended() || tween->inSequence()) continue;
        try {
            tween->Advance(tween->unscaled ? unscaledDt : dt);
        } catch (const std::exception& e) {
            Log::Error("tween: a callback or setter threw, the tween is killed: ", e.what());
            tween->Kill(false);
        } catch (...) {
            Log::Error("tween: a callback or setter threw, the tween is killed");
            tween->Kill(false);
        }
    }
    m_advancing = false;
    Compact();
}

void TweenManager::KillOwnedBy(const GameObject* object) {
    // Shared with the routine scheduler: zero means nothing at all is tied to the object.
    if (!object || const_cast<GameObject*>(object)->linkCount() <= 0) return;
    for (auto* list : {&m_tweens, &m_added}) {
        // Copy: a kill callback may start new tweens.
        for (std::shared_ptr<TweenCore> tween : std::vector<std::shared_ptr<TweenCore>>(*list))
            if (!tween->ended() && !tween->inSequence()) tween->KillOwnedBy(object);
    }
}

void TweenManager::Clear() {
    for (auto* list : {&m_tweens, &m_added})
        for (auto& tween : *list) tween->Abandon();
    // Released on the next Advance: Clear may be called from inside one of their callbacks.
}

size_t TweenManager::count() const {
    size_t n = 0;
    for (auto* list : {&m_tweens, &m_added})
        n += size_t(std::count_if(list->begin(), list->end(),
                                  [](auto& t) { return !t->ended() && !t->inSequence(); }));
    return n;
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    if (!tween) return;
    (m_advancing ? m_added : m_tweens).push_back(std::move(tween));
}

void TweenManager::Compact() {
    auto drop = [](const std::shared_ptr<TweenCore>& t) {
        if (t->ended()) {
            t->Release();
            return true;
        }
        return t->inSequence();  // its sequence holds and drives it now
    };
    std::erase_if(m_tweens, drop);
    std::erase_if(m_added, drop);
    m_tweens.insert(m_tweens.end(), std::make_move_iterator(m_added.begin()),
                    std::make_move_iterator(m_added.end()));
    m_added.clear();
}

}  // namespace eng
