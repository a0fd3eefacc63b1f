/*
 * Fetches a steel profile from its data base, has the steel library prepare it and copies its
 * dimensions, properties and resistances into the section. CalcQuer builds a key from the profile,
 * norm and partial factors, takes the library handle from mapProfile or lets Load create it, and
 * then reads the values through that handle. In design mode the profile's name and data base come
 * from the entry of an XML list that Quer.ProfNr points to. Handles of profiles and data bases
 * stay cached for later calls.
 */
#include <bit>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>

#include "design/stahl/profilwert.h"
#include "design/stahl/stahl.h"
#include "host/exception/exception.h"
#include "host/host/qor.h"
#include "platform/text.h"
#include "suite/kxdom.h"

namespace tolmar {
namespace {

using namespace profilwert;

// The library's type code is stored unchanged in Quer.iProf, and C1Quer compares it with the
// familie constants, so the two sets of codes have to agree.
static_assert(BRV_Kasten == familie::Kasten && BRV_Rohr == familie::Rohr);

constexpr int BemetypStahl = 2;
constexpr int ProfileValues = 41;

/// A data base that is just being replaced gets half a second to come back.
constexpr int LoadAttempts = 50;
// The first attempt does not wait, so 50 attempts pause 49 times, 490 ms in all.
constexpr int PauseMilliseconds = 10;

/// The entry of the list at that position, counted from 1; 0 when there is none.
KXElement ProfileElement(KXElement first, int position) {
    if (position < 1) return 0;
    KXElement element = first;
    // Position 1 is the first element itself and position 3 takes two steps. The walk stops as
    // soon as a step finds nothing, and negative handles also end as 0.
    for (int i = 1; i < position && element > 0; ++i) {
        element = KXDOM_FindNextChild(element, "profData");
    }
    return element > 0 ? element : 0;
}

void WriteResistances(std::vector<double>& Q, const BrvKraefte& widerstand) {
    Q.at(Npl) = widerstand.N;
    Q.at(Mply) = widerstand.My;
    Q.at(Mplz) = widerstand.Mz;
    Q.at(Vplz) = widerstand.Vz;
    Q.at(Vply) = widerstand.Vy;
}

void WriteDimensions(std::vector<double>& Q, const BrvAbmessungen& d, int iProf) {
    Q.at(BreiteOben) = d.bOben;
    Q.at(BreiteUnten) = d.bUnten;
    // A box takes hSteg as its full height; for the others the flanges are added, so 18 + 1 + 1
    // gives 20.
    Q.at(Hoehe) = iProf == BRV_Kasten ? d.hSteg : d.hSteg + d.tOben + d.tUnten;
    Q.at(DickeOben) = d.tOben;
    Q.at(DickeUnten) = d.tUnten;
    Q.at(DickeSteg) = d.tSteg;
    Q.at(Radius) = d.r;
    // For a tube hSteg and tSteg act as outer and inner radius: 10 and 9 give a diameter of 20 and
    // a wall of 1. This block has to come last because it overwrites the general values above.
    if (iProf == BRV_Rohr) {
        Q.at(BreiteOben) = Q.at(BreiteUnten) = Q.at(DickeOben) = Q.at(DickeUnten) = 0.0;
        Q.at(Hoehe) = 2.0 * d.hSteg;
        Q.at(DickeSteg) = d.hSteg - d.tSteg;
    }
}

void WriteProperties(std::vector<double>& Q, const BrvQuerwerte& w) {
    Q.at(Flaeche) = w.A;
    Q.at(TraegheitY) = w.Iy;
    Q.at(TraegheitZ) = w.Iz;
    Q.at(Torsion) = w.It;
    // std::tan takes radians, so w.alpha has to be in radians.
    Q.at(TanAlpha) = std::tan(w.alpha);
    Q.at(WyMin) = w.WyMin;
    Q.at(WyMax) = w.WyMax;
    Q.at(WzMin) = w.WzMin;
    Q.at(WzMax) = w.WzMax;
    // Stored as the distance from the bottom edge: zUnten 20 and zs 12 give 8. C1Quer::GetEz
    // subtracts it from the height to count from the top.
    Q.at(SchwerpunktZ) = w.zUnten - w.zs;
    Q.at(SchwerpunktY) = w.ys - w.yLinks;
}

void TakeAreaAndInertia(C1Quer& quer) {
    quer.A = quer.Werte.at(Flaeche);
    quer.Iy = quer.Werte.at(TraegheitY);
    quer.Iz = quer.Werte.at(TraegheitZ);
}

}  // namespace

/// Larger values sort first. The sums only order the keys; the texts tell them apart.
bool C1BemessungStahl::SProfKey::operator<(const SProfKey& other) const {
    // The cheap sums are compared first and the texts last. The tuple holds references to the
    // key's strings, so both keys must outlive the comparison, as they do here.
    const auto rank = [](const SProfKey& k) {
        // As bits the factors keep a strict order even when one of them is not a number.
        const auto factors = std::bit_cast<std::array<std::uint64_t, 3>>(k.gammaM);
        return std::tuple(ProfilHash(k.sProfName), ProfilHash(k.sDBPath), ProfilHash(k.sNorm),
                          k.iNormParam, factors,
                          std::tie(k.sProfName, k.sGruppe, k.sDBPath, k.sNorm));
    };
    // The swapped operands make the order descending; equal keys still compare as not less in
    // either direction, as the map needs.
    return rank(other) < rank(*this);
}

int C1BemessungStahl::ProfilHash(std::string_view text) {
    unsigned sum = 0;
    // "AB" and "BA" both sum to 131, so equal sums do not mean equal texts. The cast fixes the
    // sign of bytes above 127 on every platform, and unsigned addition wraps without undefined
    // behaviour.
    for (const char byte : text) sum += static_cast<unsigned>(static_cast<signed char>(byte));
    return static_cast<int>(sum);
}

C1BemessungStahl::C1BemessungStahl() {
    Init();
}

C1BemessungStahl::C1BemessungStahl(std::string norm) : C1BemessungStahl() {
    // The delegated constructor has run Init by now, which sets "DIN"; the given norm must
    // therefore be stored afterwards.
    sNorm = std::move(norm);
}

void C1BemessungStahl::Init() {
    Bemetyp = BemetypStahl;
    nQuerWerte = ProfileValues;
    sNorm = "DIN";
    iNormParam = 0;
    bElast = bPlast = bReserve1 = bKnick = bKipp = bReserve2 = bQuotient = false;
    iKnicklinieY = iKnicklinieZ = iKipplinie = 0;
    nQuerAufrufe = nQuerGeladen = 0;
}

int C1BemessungStahl::CalcQuer() {
    // The partial factors are part of the key because the library handle is created with them. fy
    // is not: it is passed along with each calculation.
    SProfKey key{Quer.DBPath, Quer.Gruppe, Quer.Name, sNorm, iNormParam, gammaM};
    if (IsDesigning()) {
        const KXElement element = ProfileElement(Quer.hProfData, Quer.ProfNr);
        // Returned before the counters and the section values are touched.
        if (element == 0) return KeinProfil;
        key.sDBPath = KXDOM_GetString(element, "DBPath");
        // The data base path goes only into the key, while the name also goes into the section.
        // The group remains the section's own.
        key.sProfName = Quer.Name = KXDOM_GetString(element, "profName");
    }

    ++nQuerAufrufe;
    if (const auto known = mapProfile.find(key); known != mapProfile.end()) {
        Quer.hStahl = known->second.hStahl;
    } else {
        Load(key);
    }
    // Not reached when Load throws, so the two counters then differ by one.
    ++nQuerGeladen;
    // Needed for a cached profile as well, since the handle is all that the cache keeps and the
    // resistances depend on the current fy.
    ReadSectionValues();
    return Geladen;
}

int C1BemessungStahl::CalcQuer(C1Quer& q) {
    Quer = q;
    const int result = CalcQuer();
    // Runs even when no profile was found; area and inertia then come from the values that q
    // brought along.
    TakeAreaAndInertia(Quer);
    // The assignment folds a flat steel in q, while Quer keeps the dimensions as they were read.
    q = Quer;
    return result;
}

int C1BemessungStahl::GetQuer(C1Quer& q) const {
    q = Quer;
    return 1;
}

/// Sets the section's hStahl and enters the profile and its data base into the caches.
void C1BemessungStahl::Load(const SProfKey& key) {
    const std::string name = key.sGruppe + '\\' + key.sProfName;
    const auto opened = mapDB.find(key.sDBPath);
    PrvDatabase database = opened == mapDB.end() ? PRV_NotOpen : opened->second;

    for (int attempt = 0; attempt < LoadAttempts; ++attempt) {
        if (attempt > 0) C1QOR::Wait(PauseMilliseconds);
        // Only a data base that is not open yet is opened; later attempts go on with the handle
        // they have.
        if (database == PRV_NotOpen) {
            database = PRV_DB_Open(DatabaseFile(key.sDBPath).c_str(), PRV_ReadOnly);
        }
        const PrvProject project = PRV_PRO_Create();
        const bool calculated = PRV_DB_GetProject(database, name.c_str(), project) > -1 &&
                                PRV_PRO_Calculate(project) > 0;
        Quer.hStahl = BRV_iStart(project, sNorm.c_str(), iNormParam, gammaM[0], gammaM[1],
                                 gammaM[2], 0.0, "");
        // The old results belong to the profile whose handle has just been replaced.
        ResClear();
        if (Quer.hStahl != 0 && calculated) break;
    }
    // Thrown before the caches are filled, so a failed profile is not remembered and the next call
    // tries again.
    if (Quer.hStahl == 0) {
        throw C1Exception(platform::Format("Profil %s konnte in Datenbank %s nicht geöffnet werden",
                                           name.c_str(), key.sDBPath.c_str()));
    }
    mapProfile.emplace(key, SProfil{database, Quer.hStahl});
    // emplace leaves an existing entry alone. The key is the path as given, not the one that
    // DatabaseFile makes of it.
    mapDB.emplace(key.sDBPath, database);
}

/// A list may have been written on another machine: its common data folder becomes this host's.
std::string C1BemessungStahl::DatabaseFile(const std::string& path) const {
    if (!IsDesigning()) return path;
    std::string lower = platform::ToLower(path);
    if (!pQOR) return lower;
    for (const std::string_view folder : {"\\qor\\", "\\qor-src\\"}) {
        const std::size_t at = lower.find(folder);
        // The - 1 keeps the folder's closing backslash: "d:\data\qor\steel.mdb" becomes PfadQOR
        // followed by "\steel.mdb". Lowering the path first makes the search ignore case.
        if (at != std::string::npos) return pQOR->PfadQOR + lower.substr(at + folder.size() - 1);
    }
    return lower;
}

void C1BemessungStahl::ReadSectionValues() {
    // Read first because WriteDimensions treats boxes and tubes differently.
    Quer.iProf = BRV_iGetProfTypFei(Quer.hStahl);

    BrvKraefte widerstand;
    BRV_iGetPlasticValues(Quer.hStahl, fy / gammaM[0], &widerstand);
    WriteResistances(Quer.Werte, widerstand);

    BrvAbmessungen abmessungen;
    BRV_iGetDimensions(Quer.hStahl, &abmessungen);
    WriteDimensions(Quer.Werte, abmessungen, Quer.iProf);

    BrvQuerwerte werte;
    BRV_iGetTqsValues(Quer.hStahl, &werte);
    WriteProperties(Quer.Werte, werte);

    // Has to follow WriteProperties, as it reads the area and inertia back from Werte.
    TakeAreaAndInertia(Quer);
    Quer.Wy = werte.WyMin;
    Quer.Wz = werte.WzMin;
}

}  // namespace tolmar
