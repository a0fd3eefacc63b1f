#pragma once

#include <string>

#include "suite/kxdom.h"

namespace tolmar {

class C1Berechnung;
class C1Eingabe;
class C1QOR;
class C1RTFX;
class C1Skizze;

/// The result writer of one run. For each item it writes a "gruppe" into the result tree and a
/// section into the report.
class C1Ausgabe {
public:
    C1Ausgabe(const C1QOR& qor, C1RTFX& rtfx, C1Skizze& skizze, const C1Eingabe& eingabe,
              const C1Berechnung& berechnung);

    /// Opens the report and writes the annotation "var". Returns 1.
    int Open();

    /// The element "result", below which the writers put one element per component kind.
    void SetResult(KXElement result) { m_hResult = result; }

    /// Write item i of a kind. Each must directly follow the verification of its item, whose
    /// working values it reads. The result is 1, or 0 when the document's module name does not
    /// select the kind and nothing was written. Arch actions are always written.
    int WriteWoel(int i);
    int WriteFlas(int i);  ///< module M4
    int WriteStur(int i);  ///< module M5
    int WriteRiba(int i);  ///< module M6
    int WriteBema(int i);  ///< module M7
    int WritePres(int i);  ///< module M8; also writes the sizes it found back into the input
    int WriteTfpr(int i);  ///< module M9

private:
    /// Appends the item's "gruppe". Item 0 first writes the kind's annotation and starts the
    /// kind's element afresh.
    KXElement BeginItem(const char* tag, int i, int number, const std::string& name);

    const C1QOR& m_qor;
    C1RTFX& m_rtfx;
    C1Skizze& m_skizze;
    const C1Eingabe& m_eingabe;
    const C1Berechnung& m_berechnung;
    KXElement m_hResult = 0;
};

}  // namespace tolmar
