// The flat functions that describe a system.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/text.h"
#include "statics/sketch/morlix_system.h"
#include "statics/sketch/on_system.h"

namespace tolmar {
namespace {

using platform::OrEmpty;

constexpr int FallbackLastfall = 2;
// A load is left out when neither of its values exceeds this in magnitude.
constexpr double SmallestLoad = 0.0001;
// MORLIX_SetQuerschnitt reads this many floats, so an array passed to it must hold at least 79.
constexpr int ValuesGiven = 79;

// Decides before anything is stored: each material accepts its own shapes, and one that is not
// listed accepts none, which makes MORLIX_SetQuerschnitt return 0.
bool HasShape(int Bemetyp, int iQuer) {
    switch (WerkstoffOf(Bemetyp)) {
        case Werkstoff::Beton:
            return (iQuer >= form::Rechteck && iQuer <= form::Trapez) || iQuer == form::Kreis;
        case Werkstoff::Stahl: return Bemetyp != 8 && (iQuer == 1 || iQuer == 3);
        case Werkstoff::Holz: return iQuer == form::Rechteck || iQuer == form::HolzKreis;
        default: return false;
    }
}

/// Blanks the control characters, and empties a name that has nothing but blanks.
void CleanName(char* name) {
    if (name == nullptr || *name == '\0') return;
    // The character is taken as unsigned, since codes above 127 would be negative in a signed char
    // and be blanked as well.
    const auto isControl = [](unsigned char character) { return character < ' '; };
    // The caller's own buffer is changed, one character for one, so the text never grows. A tab
    // and a line feed become two blanks and then an empty name; blanks around a real name stay.
    std::replace_if(name, name + std::strlen(name), isControl, ' ');
    if (platform::Trim(name).empty()) *name = '\0';
}

}  // namespace

int MORLIX_SetFeld(int k, int j, const char* name, float dX, int iTypV, int iTypM, int iTypH,
                   float dWert2, float dStuetzeOben, float dStuetzeUnten, float dWert5,
                   float dWert6, int iStuetzeObenTyp, int iStuetzeUntenTyp, float dCZ, float dCM) {
    return OnSystem(k, [&](C1System& system) {
        system.SetFeld(
            j, {OrEmpty(name), iTypV, iTypM, iTypH, dX, dWert2, dStuetzeOben, dStuetzeUnten, dWert5,
                dWert6, iStuetzeObenTyp, iStuetzeUntenTyp, dCZ, dCM});
        // The length is the largest dX and the count the highest j so far, so spans may come in
        // any order, but neither value shrinks: 5, 12 and 8 leave 12. The type is spelled out
        // because dX is a float.
        system.m_dLaenge = std::max<double>(system.m_dLaenge, dX);
        system.m_nFeld = std::max(system.m_nFeld, j);
    });
}

int MORLIX_AddBereich(int k, float start, float length, float value) {
    return OnSystem(k, [&](C1System& system) { system.AddBereich(start, length, value); });
}

int MORLIX_AddPosition(int k, float position) {
    return OnSystem(k, [&](C1System& system) { system.AddPosition(position); });
}

int MORLIX_AddLast(int k, int kind, int Feld, float a, float b, float value1, float value2,
                   int variable, int Lf, const char* caseName, const char* text, int Typ) {
    if (std::abs(value1) <= SmallestLoad && std::abs(value2) <= SmallestLoad) return 0;
    return OnSystem(k, [&](C1System& system) {
        // The number is replaced first, since both the load and the case entry below are stored
        // under it.
        if (!system.m_Lastfall.Holds(Lf)) Lf = FallbackLastfall;
        const std::string label = OrEmpty(text);
        switch (kind) {
            case lastart::Normalkraft:
                system.AddNormal(Lf, Feld, a, b, value1, value2, label);
                break;
            case lastart::Trapez:
                system.AddTrapez(Lf, Feld, a, b, value1, value2, label, Typ);
                break;
            case lastart::Einzel: system.AddEinzel(Lf, Feld, a, value1, label, Typ); break;
            case lastart::Moment: system.AddMoment(Lf, Feld, a, value1, label); break;
            case lastart::Temperatur: system.AddTemp(Lf, Feld, a, b, value1, label); break;
            case lastart::Senkung: system.AddSts(Lf, Feld, value1, label); break;
            default: break;
        }
        // The entry is written again with each load, so the last name and kind given for a case
        // win. A variable of 1 gives 'q', anything else 'g', and FillOf tells the two apart.
        system.m_Lastfall.Set(Lf, {.iUsed = true,
                                   .iAktiv = true,
                                   .cArt = variable == 1 ? 'q' : 'g',
                                   .strName = OrEmpty(caseName)});
    });
}

int MORLIX_SetQuerschnitt(int k, int j, float xa, float xe, char* name, int Bemetyp, int iQuer,
                          int iProf, int ProfAchse, const float* values, float hz, float d1y,
                          float d2y, float d1z, float d2z) {
    if (!HasShape(Bemetyp, iQuer)) return 0;
    return OnSystem(k, [&](C1System& system) {
        CleanName(name);
        C1Quer quer;
        quer.nQuerWerte = ValuesGiven + 1;
        // Reset runs before the fields below are filled, so that it cannot wipe them. Without
        // values, Werte keeps what Reset left there.
        quer.Reset();
        if (values != nullptr) std::copy_n(values, ValuesGiven, quer.Werte.begin());
        quer.Name = OrEmpty(name);
        quer.xa = xa;
        quer.xe = xe;
        quer.Bemetyp = Bemetyp;
        quer.iQuer = iQuer;
        quer.iProf = iProf;
        quer.ProfAchse = ProfAchse;
        quer.hz = hz;
        quer.d1y = d1y;
        quer.d2y = d2y;
        quer.d1z = d1z;
        quer.d2z = d2z;
        system.SetQuerschnitt(j, quer);
    });
}

int MORLIX_AddZustandsPunkt(int k, int line, float x, float Z) {
    return OnSystem(k, [&](C1System&) {
        // Points reach the line in the order of the calls; a number without a line is skipped.
        if (ZustandsLinie* linie = SketchState().systems.Line(k, line)) linie->Continue(x, Z);
    });
}

int MORLIX_SetPlotXY(float x0, float y0) {
    C1Plot* plot = SketchState().plot.get();
    if (plot == nullptr) return 0;
    plot->SetOrigin({x0, y0});
    return 1;
}

}  // namespace tolmar
