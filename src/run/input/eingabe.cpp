/*
 * Reads the header and report settings of a job and drives the reading of its items. ReadInfo
 * comes first because it finds hRoot and hInput, from which the other readers search. Faults go to
 * qor.Fehler, which ends the job with a message. The lookups at the end work on the items once
 * they are stored.
 */
#include "run/input/eingabe.h"

#include "host/host/qor.h"
#include "platform/numbers.h"
#include "run/input/keys.h"
#include "run/input/once.h"

namespace tolmar {
namespace {

constexpr int EurocodeNorm = 36;
constexpr std::size_t FreeTextLength = 75;

/// The module's norm code for the host's norm number. The sums are doubles so that no number in the
/// document can overflow them.
int NormCode(int norm, int laendercode) {
    const double code = norm + 2.0;
    // Norm 12 gives 14 and so code 4; norm 30 gives 32 and so 5 plus the country code, 7 for
    // country 2. Other numbers just rise by 2: 36 becomes 38.
    if (code == 14.0) return 4;
    return platform::ToInt(code == 32.0 ? 5.0 + laendercode : code);
}

}  // namespace

void C1Eingabe::ReadDocument() {
    ReadInfo();
    // Read by the report; checked here, before anything is written.
    input::FindSingleChild(qor, hRoot, "rtfFiles", "");
    input::FindSingleChild(qor, hInput, "annotations", input::InInput);
    ReadSteu();
    ReadWoel();
    ReadStur();
    ReadFlas();
    ReadRiba();
    ReadBema();
    ReadPres();
    ReadTfpr();
    // Comes last, since it needs both the arch-action items and the members that refer to them.
    input::RefuseSharedArchNumbers(*this);
}

int C1Eingabe::ReadInfo() {
    if (!qor.GetDoc()) qor.Fehler("xml-Eingabedatei nicht vorhanden");
    hRoot = KXDOM_GetRootElement(qor.GetDoc());
    if (!hRoot) qor.Fehler("In xml-Eingabedatei root-Knoten nicht vorhanden");
    modulename = KXDOM_GetString(hRoot, "modulename");

    const KXElement info = input::FindSingleChild(qor, hRoot, "info", "");
    if (!info) qor.Fehler("In xml-Eingabedatei info-Knoten nicht vorhanden");
    const int norm = KXDOM_GetInt(info, "norm");
    laendercode = KXDOM_GetInt(info, "laendercode");
    iNormCode = NormCode(norm, laendercode);

    hInput = input::FindSingleChild(qor, hRoot, "input", "");
    if (!hInput) qor.Fehler("In xml-Eingabedatei input-Knoten nicht vorhanden");
    nPage = KXDOM_GetInt(hInput, "nPage");
    freeText = KXDOM_GetString(hInput, "freeText");
    return 1;
}

int C1Eingabe::ReadSteu() {
    // ReadInfo has already taken these two values; this pass applies the length limit to the free
    // text.
    const input::Keys header(hInput);
    header.Read("freeText", freeText, FreeTextLength);
    header.Read("nPage", nPage);

    const KXElement element = input::FindSingleChild(qor, hInput, "steu", input::InInput);
    if (!element) return 0;
    const input::Keys steu(element);
    steu.Read("skizze2d", skizze2d);
    steu.Read("skizze3d", skizze3d);
    steu.Read("skizze2d_datei", skizze2d_datei);
    steu.Read("skizze3d_datei", skizze3d_datei);
    return 1;
}

int C1Eingabe::ReadClassicLine() {
    // The host's -1 marks a chapter and becomes 1; other results become 0.
    return qor.ReadIn(szZeile) == -1 ? 1 : 0;
}

int C1Eingabe::ReadMate(KXElement gruppe, SMateEC& mate, bool second) {
    // Takes the first match only. ReadItems refuses an item with a second material of the same tag
    // after reading it.
    const KXElement element = KXDOM_FindFirstChild(gruppe, second ? "mateEC2" : "mateEC");
    if (!element) return 0;
    const input::Keys keys(element);
    keys.Read("art", mate.art);
    keys.Read("indexGrp", mate.indexGrp);
    keys.Read("nameGrp", mate.nameGrp);
    keys.Read("nameKlasse", mate.nameKlasse);
    keys.Read("nameMrt", mate.nameMrt);
    keys.Read("indexKlasse", mate.indexKlasse);
    keys.Read("indexMrt", mate.indexMrt);
    keys.Read("fk", mate.fk);
    keys.Read("fvk0", mate.fvk0);
    keys.Read("fbtcal", mate.fbtcal);
    keys.Read("E", mate.E);
    keys.Read("nameBeton", mate.nameBeton);
    keys.Read("nameStahl", mate.nameStahl);
    keys.Read("fkBeton", mate.fkBeton);
    keys.Read("fkStahl", mate.fkStahl);
    keys.Read("gamma_g_Beton", mate.gamma_g_Beton);
    keys.Read("gamma_a_Beton", mate.gamma_a_Beton);
    keys.Read("gamma_g_Stahl", mate.gamma_g_Stahl);
    keys.Read("gamma_a_Stahl", mate.gamma_a_Stahl);
    return 1;
}

int C1Eingabe::GetNorm(const SMateEC& mate) const {
    // Asks the document again instead of using iNormCode, which does not keep the job's norm:
    // ReadBema, for one, overwrites it.
    if (KXDOM_GetInt(KXDOM_FindFirstChild(hRoot, "info"), "norm") != EurocodeNorm) {
        qor.Fehler("In diesem Modul nur Berechnung nach EC möglich");
    }
    return mate.IsStahlbeton() ? normcode::Stahlbeton : normcode::Mauerwerk;
}

std::optional<int> C1Eingabe::FindWoel(int lfw) const {
    // Without arch-action items the last index is -1 and the loop does not run. With the numbers 1
    // and 3 stored, looking for 3 returns index 1.
    for (int i = 0; i <= iLastWoel; ++i) {
        if (aWoel.at(i).lfw == lfw) return i;
    }
    return std::nullopt;
}

std::optional<int> C1Eingabe::FindWoel(const input::SLintel& member) const {
    // Under a uniform load, mg is 0 and nrw is ignored, even if it matches an existing item.
    return member.mg == 0 ? std::nullopt : FindWoel(member.nrw);
}

}  // namespace tolmar
