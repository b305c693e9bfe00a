#pragma once
#include <memory>

namespace eng {

/// Shared by an object or component and every handle to it; cleared when it is destroyed.
struct LifeToken {
    bool alive = true;
};

/// A weak pointer to an engine-owned object: Get() is null once the target is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target, std::shared_ptr<LifeToken> token) : m_target(target), m_token(std::move(token)) {}
    T* Get() const { return m_token && m_token->alive ? m_target : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }

private:
    T* m_target = nullptr;
    std::shared_ptr<LifeToken> m_token;
};

}  // namespace eng
