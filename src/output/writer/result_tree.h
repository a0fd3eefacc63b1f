#pragma once

#include <initializer_list>

#include "run/verify/results.h"
#include "suite/kxdom.h"

/// Writing values into the document. docs/results.md lists the keys.
namespace tolmar {

struct KeyedValue {
    const char* key = "";
    double value = 0.0;
};

/// Stores the values on the element, in their order.
void SetValues(KXElement element, std::initializer_list<KeyedValue> values);

/// Appends a child that holds the values and returns it.
KXElement AddValues(KXElement parent, const char* name, std::initializer_list<KeyedValue> values);

/// Appends "system" with the forces in a span over an opening.
void AddSystem(KXElement gruppe, const result::SSpanForces& forces);

/// Sets fehler="1" when the member has the failure mark; a sound one has no such key.
void MarkFailure(KXElement gruppe, const result::SFehler& fehler);

}  // namespace tolmar
