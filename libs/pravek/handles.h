#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace pravek {

/// Objects that are never released, reached by handles counted from 1.
template <typename T>
class Handles {
public:
    std::int32_t Add(T object) {
        m_objects.push_back(std::move(object));
        return static_cast<std::int32_t>(m_objects.size());
    }

    /// Null for a foreign handle; valid until the next Add.
    T* Find(std::int32_t handle) {
        const bool known = handle > 0 && static_cast<std::size_t>(handle) <= m_objects.size();
        return known ? &m_objects[handle - 1] : nullptr;
    }

private:
    std::vector<T> m_objects;
};

}  // namespace pravek
