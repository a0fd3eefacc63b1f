/*
 * Starts the report and, for each item, the group in the result tree that its writer then fills.
 */
#include "output/writer/ausgabe.h"

#include "host/rtfx/rtfx.h"
#include "run/input/eingabe.h"

namespace tolmar {

C1Ausgabe::C1Ausgabe(const C1QOR& qor, C1RTFX& rtfx, C1Skizze& skizze, const C1Eingabe& eingabe,
                     const C1Berechnung& berechnung)
    : m_qor(qor), m_rtfx(rtfx), m_skizze(skizze), m_eingabe(eingabe), m_berechnung(berechnung) {}

int C1Ausgabe::Open() {
    m_rtfx.rtf_open(m_eingabe.nPage, m_eingabe.freeText);
    m_rtfx.WriteAnnotations("var", 1, 1);
    return 1;
}

KXElement C1Ausgabe::BeginItem(const char* tag, int i, int number, const std::string& name) {
    if (i == 0) {
        m_rtfx.WriteAnnotations(tag, 1, 1);
        // Groups already in the tree would otherwise stay, with the new ones added behind them.
        // Item 0 therefore has to be written before the others of its kind.
        if (const KXElement old = KXDOM_FindFirstChild(m_hResult, tag)) KXDOM_DeleteElement(old);
    }
    KXElement kind = KXDOM_FindFirstChild(m_hResult, tag);
    if (kind == 0) kind = KXDOM_AddChildElement(m_hResult, tag);

    // For the tag "bema" and the name W1 this gives bema/gruppe "W1".
    m_rtfx.ValueItem = std::string(tag) + "/gruppe \"" + name + '"';
    const KXElement gruppe = KXDOM_AddChildElement(kind, "gruppe");
    KXDOM_SetInt(gruppe, "nr", number);
    KXDOM_SetString(gruppe, "bez", name.c_str());
    return gruppe;
}

}  // namespace tolmar
