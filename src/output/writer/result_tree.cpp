/*
 * Turns the writers' lists of keys and numbers into KXDOM calls, with SetValues as the one place
 * that stores doubles, while the failure mark is stored as an integer.
 */
#include "output/writer/result_tree.h"

namespace tolmar {

void SetValues(KXElement element, std::initializer_list<KeyedValue> values) {
    for (const KeyedValue& entry : values) KXDOM_SetDouble(element, entry.key, entry.value);
}

KXElement AddValues(KXElement parent, const char* name, std::initializer_list<KeyedValue> values) {
    const KXElement child = KXDOM_AddChildElement(parent, name);
    SetValues(child, values);
    return child;
}

void AddSystem(KXElement gruppe, const result::SSpanForces& forces) {
    // Index 0 of the support arrays goes to agk and aqk, index 1 to bgk and bqk.
    AddValues(gruppe, "system",
              {{"syslen", forces.syslen},
               {"xm", forces.xm},
               {"max_m", forces.max_m},
               {"agk", forces.auflager_g[0]},
               {"aqk", forces.auflager_q[0]},
               {"bgk", forces.auflager_g[1]},
               {"bqk", forces.auflager_q[1]}});
}

void MarkFailure(KXElement gruppe, const result::SFehler& fehler) {
    if (fehler.Any()) KXDOM_SetInt(gruppe, "fehler", 1);
}

}  // namespace tolmar
