#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace eng {

/// A list of listeners called in the order they were added. Listeners may add or remove
/// listeners (themselves included) while the list is being called: a removed one is not
/// called again, an added one is called from the next Invoke on.
template <class... Args>
class CallbackList {
public:
    using Fn = std::function<void(Args...)>;

    /// Returns an id for Remove (never 0).
    int Add(Fn fn) {
        auto item = std::make_shared<Item>();
        item->id = m_nextId++;
        item->fn = std::move(fn);
        m_items.push_back(std::move(item));
        return m_items.back()->id;
    }
    void Remove(int id) {
        for (auto& item : m_items)
            if (item->id == id) item->removed = true;
        Compact();
    }
    void Clear() {
        for (auto& item : m_items) item->removed = true;
        Compact();
    }
    bool empty() const {
        for (auto& item : m_items)
            if (!item->removed) return false;
        return true;
    }

    void Invoke(Args... args) {
        ++m_depth;
        const size_t count = m_items.size();  // listeners added meanwhile wait for the next call
        for (size_t i = 0; i < count && i < m_items.size(); ++i) {
            std::shared_ptr<Item> item = m_items[i];  // keeps the function alive if it removes itself
            if (!item->removed && item->fn) item->fn(args...);
        }
        --m_depth;
        Compact();
    }

private:
    struct Item {
        int id = 0;
        Fn fn;
        bool removed = false;
    };
    void Compact() {
        if (m_depth == 0) std::erase_if(m_items, [](const std::shared_ptr<Item>& i) { return i->removed; });
    }
    std::vector<std::shared_ptr<Item>> m_items;
    int m_nextId = 1;
    int m_depth = 0;
};

}  // namespace eng
