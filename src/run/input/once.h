#pragma once

#include <string>
#include <string_view>

#include "suite/kxdom.h"

namespace tolmar {

class C1QOR;
class C1Eingabe;

namespace input {

/// Where the children of `input` stand, as the messages say it.
inline constexpr std::string_view InInput = "im input-Knoten";

/// The child of that name, 0 when there is none. The job reads one, so a second is an error that
/// names the child and, after it, the place of the parent (empty for the root).
KXElement FindSingleChild(C1QOR& qor, KXElement parent, const char* name, std::string_view place);

/// The place of an item for a message: its position among the items of its kind, counted from 1,
/// and its name.
std::string ItemPlace(const char* tag, int index, const std::string& name);

/// Refuses an arch-action number that a lintel or flat lintel under arch action names and more
/// than one arch-action item carries: the member would take the first of them.
void RefuseSharedArchNumbers(const C1Eingabe& eingabe);

}  // namespace input
}  // namespace tolmar
