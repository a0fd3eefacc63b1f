#pragma once

#include <utility>

namespace tolmar {

/// Gives a variable another value while it lives.
template <typename Value>
class ScopedValue {
public:
    ScopedValue(Value& variable, Value value)
        : m_variable(variable), m_before(std::exchange(variable, value)) {}
    ~ScopedValue() { m_variable = m_before; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    Value& m_variable;
    Value m_before;
};

}  // namespace tolmar
