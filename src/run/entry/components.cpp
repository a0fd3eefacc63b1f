#include "run/entry/components.h"

#include "host/host/exports.h"

namespace tolmar {
namespace {

/// Support loads in kN, left and right, in the folder of the item within that of its kind; an item
/// whose name an earlier one of its kind has gets a folder of its own, marked with its number. The
/// folders are taken one by one: a path would split a name that holds a backslash.
void ExportSupportLoads(KXElement exports, const char* kind, int i, const input::SItem& item,
                        const result::Pair& permanent, const result::Pair& variable) {
    const KXElement folder = AddExportFolder(ExportFolder(exports, kind), item.name.c_str(), i + 1);
    AddExportValue(folder, "", "links_staendig", "agk", permanent[0], "kN");
    AddExportValue(folder, "", "links_veraenderlich", "aqk", variable[0], "kN");
    AddExportValue(folder, "", "rechts_staendig", "bgk", permanent[1], "kN");
    AddExportValue(folder, "", "rechts_veraenderlich", "bqk", variable[1], "kN");
}

void ExportSpan(KXElement exports, const char* kind, int i, const input::SItem& item,
                const result::SSpanForces& forces) {
    ExportSupportLoads(exports, kind, i, item, forces.auflager_g, forces.auflager_q);
}

void ExportRingBeam(KXElement exports, int i, const input::SItem& item,
                    const result::SRibaErg& forces) {
    ExportSupportLoads(exports, "ringbalken", i, item, {forces.agk, forces.agk},
                       {forces.aqk, forces.aqk});
}

}  // namespace

// A writer reads the working values of the item verified last, so it follows it at once.
void ProcessComponents(const C1Eingabe& eingabe, C1Berechnung& berechnung, C1Ausgabe& ausgabe,
                       KXElement exports) {
    berechnung.ResetWoel();
    for (int i = 0; i <= eingabe.iLastWoel; ++i) {
        berechnung.CalcWoel(i, -1, -1);
        ausgabe.WriteWoel(i);
        ExportSpan(exports, "gewoelbe", i, eingabe.aWoel[i], berechnung.aWoelErg[i]);
    }
    berechnung.ResetStur();
    for (int i = 0; i <= eingabe.iLastStur; ++i) {
        berechnung.CalcStur(i);
        ausgabe.WriteStur(i);
        ExportSpan(exports, "sturz", i, eingabe.aStur[i], berechnung.aSturErg[i]);
    }
    berechnung.ResetFlas();
    for (int i = 0; i <= eingabe.iLastFlas; ++i) {
        berechnung.CalcFlas(i);
        ausgabe.WriteFlas(i);
        ExportSpan(exports, "flachsturz", i, eingabe.aFlas[i], berechnung.aFlasErg[i]);
    }
    berechnung.ResetRiba();
    for (int i = 0; i <= eingabe.iLastRiba; ++i) {
        berechnung.CalcRiba(i);
        ausgabe.WriteRiba(i);
        ExportRingBeam(exports, i, eingabe.aRiba[i], berechnung.aRibaErg[i]);
    }
    berechnung.ResetBema();
    for (int i = 0; i <= eingabe.iLastBema; ++i) {
        berechnung.CalcBema(i);
        ausgabe.WriteBema(i);
    }
    berechnung.ResetPres();
    for (int i = 0; i <= eingabe.iLastPres; ++i) {
        berechnung.CalcPres(i);
        ausgabe.WritePres(i);
    }
    berechnung.ResetTfpr();
    for (int i = 0; i <= eingabe.iLastTfpr; ++i) {
        berechnung.CalcTfpr(i);
        ausgabe.WriteTfpr(i);
    }
}

}  // namespace tolmar
