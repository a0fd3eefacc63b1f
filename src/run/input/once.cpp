/*
 * Reports ambiguous input through Fehler: a second node where one is read, or an arch-action
 * number that several items share. The number check runs over item arrays and last indices that
 * must already be filled, and words its message with ItemPlace.
 */
#include "run/input/once.h"

#include <algorithm>
#include <array>
#include <span>

#include "host/host/qor.h"
#include "platform/text.h"
#include "run/input/eingabe.h"

namespace tolmar::input {
namespace {

template <typename Member>
void RefuseSharedArchNumbersOf(const C1Eingabe& eingabe, const char* tag,
                               const std::array<Member, MaxItems>& members, int last) {
    // Slots past iLastWoel stay out, since their default lfw of 0 would match an nrw of 0. At -1
    // the span is empty.
    const auto arches = std::span(eingabe.aWoel).first(eingabe.iLastWoel + 1);
    for (int i = 0; i <= last; ++i) {
        const Member& member = members.at(i);
        if (member.mg == 0) continue;
        // With lfw 1, 2, 2, an nrw of 2 counts 2 and is refused; 1 passes, and so does 3, which no
        // item carries.
        const auto carriers = std::ranges::count(arches, member.nrw, &SWoel::lfw);
        if (carriers > 1) {
            eingabe.qor.Fehler(platform::Format(
                "In xml-Eingabedatei mehr als eine Gruppe mit lfw=%d im woel-Knoten vorhanden, "
                "auf die nrw %s verweist",
                member.nrw, ItemPlace(tag, i, member.name).c_str()));
        }
    }
}

}  // namespace

KXElement FindSingleChild(C1QOR& qor, KXElement parent, const char* name, std::string_view place) {
    const KXElement child = KXDOM_FindFirstChild(parent, name);
    if (KXDOM_FindNextChild(child, name) != 0) {
        std::string text = platform::Format("In xml-Eingabedatei mehr als ein %s-Knoten", name);
        if (!place.empty()) text.append(" ").append(place);
        qor.Fehler(text + " vorhanden");
    }
    return child;
}

// Index 0, tag "stur" and name "A" give "der 1. Gruppe (A) im stur-Knoten".
std::string ItemPlace(const char* tag, int index, const std::string& name) {
    std::string place = platform::Format("der %d. Gruppe", index + 1);
    if (!name.empty()) place += " (" + name + ")";
    return place + " im " + tag + "-Knoten";
}

void RefuseSharedArchNumbers(const C1Eingabe& eingabe) {
    RefuseSharedArchNumbersOf(eingabe, "stur", eingabe.aStur, eingabe.iLastStur);
    RefuseSharedArchNumbersOf(eingabe, "flas", eingabe.aFlas, eingabe.iLastFlas);
}

}  // namespace tolmar::input
