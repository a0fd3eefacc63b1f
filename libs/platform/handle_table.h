#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <utility>

namespace platform {

/// The objects that a library's callers know by a handle. Handles run on from 1 and return only
/// when their range is used up, so 0 and the handle of a removed object find nothing.
template <typename Object, typename Handle = std::int32_t>
class HandleTable {
public:
    Handle Add(Object object) {
        do {
            m_last = m_last % std::numeric_limits<Handle>::max() + 1;
        } while (m_objects.contains(m_last));
        m_objects.emplace(m_last, std::move(object));
        return m_last;
    }

    /// Null for a handle that is not alive; otherwise valid until that object is removed.
    Object* Find(Handle handle) {
        const auto found = m_objects.find(handle);
        return found == m_objects.end() ? nullptr : &found->second;
    }

    /// False for a handle that is not alive.
    bool Remove(Handle handle) { return m_objects.erase(handle) > 0; }

private:
    std::map<Handle, Object> m_objects;
    Handle m_last = 0;
};

}  // namespace platform
