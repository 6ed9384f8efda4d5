// A stack of plain objects that wait to be reused.
#pragma once

#include <optional>
#include <utility>
#include <vector>

template <class T>
class ObjectPooling {
public:
    explicit ObjectPooling(size_t capacity = 0) { m_objectStack.reserve(capacity); }

    // The one stored last; it makes none.
    std::optional<T> New() {
        if (m_objectStack.empty()) return std::nullopt;
        std::optional<T> top = std::move(m_objectStack.back());
        m_objectStack.pop_back();
        return top;
    }
    void Store(T object) { m_objectStack.push_back(std::move(object)); }
    int Count() const { return static_cast<int>(m_objectStack.size()); }
    void RemovePool() { m_objectStack.clear(); }
    // Despite the name, true while it holds something.
    bool IsStackPoolNull() const { return !m_objectStack.empty(); }

private:
    std::vector<T> m_objectStack;
};
