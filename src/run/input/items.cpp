#include <cmath>
#include <span>
#include <string_view>
#include <utility>

#include "host/host/qor.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "run/input/eingabe.h"
#include "run/input/keys.h"
#include "run/input/once.h"

namespace tolmar {
namespace {

using namespace input;

void ReadCommon(const Keys& keys, SItem& item, std::size_t nameLength) {
    keys.Read("name", item.name, nameLength);
    keys.Read("gamma_g", item.gamma_g);
    keys.Read("gamma_q", item.gamma_q);
    keys.Read("skizze2d", item.skizze2d);
    keys.Read("skizze3d", item.skizze3d);
}

void ReadMember(const Keys& keys, SMember& item) {
    ReadCommon(keys, item, NameLength);
    keys.Read("mat", item.mat, NameLength);
    keys.Read("stahl", item.stahl, NameLength);
    keys.Read("b", item.b);
    keys.Read("d", item.d);
    keys.Read("h", item.h);
    keys.Read("mit", item.mit);
    keys.Read("zul_btr", item.zul_btr);
    keys.Read("zul_bts", item.zul_bts);
    keys.Read("sigma0", item.sigma0);
    keys.Read("fk", item.fk);
    keys.Read("ma", item.ma);
    keys.Read("mgruppe", item.mgruppe);
    keys.Read("ksf", item.ksf);
    C1Eingabe::ReadMate(keys.Element(), item.mateEC, false);
}

void ReadBeam(const Keys& keys, SBeam& item) {
    ReadMember(keys, item);
    keys.Read("lw", item.lw);
    keys.Read("la", item.la);
    keys.Read("imat", item.imat);
    keys.Read("skizzeresult_system", item.skizzeresult_system);
    keys.Read("skizzeresult_bemessung", item.skizzeresult_bemessung);
    keys.Read("skizzeresult_system_dateiname", item.skizzeresult_system_dateiname);
    keys.Read("skizzeresult_bemessung_dateiname", item.skizzeresult_bemessung_dateiname);
}

void ReadLintel(const Keys& keys, SLintel& item) {
    ReadBeam(keys, item);
    keys.Read("lns", item.lns);
    keys.Read("mg", item.mg);
    keys.Read("nrw", item.nrw);
    keys.Read("gw", item.gw);
    keys.Read("ggk", item.ggk);
    keys.Read("gqk", item.gqk);
}

void ReadPressure(const Keys& keys, SPressure& item, std::size_t nameLength) {
    ReadCommon(keys, item, nameLength);
    keys.Read("dw", item.dw);
    keys.Read("bl", item.bl);
    keys.Read("ll", item.ll);
    keys.Read("paufg", item.paufg);
    keys.Read("paufq", item.paufq);
    keys.Read("mg", item.mg);
    keys.Read("ma", item.ma);
    keys.Read("ksf", item.ksf);
    keys.Read("sigma0", item.sigma0);
    keys.Read("ausg_gfx", item.ausg_gfx);
    keys.Read("skizzeresult_pres", item.skizzeresult_pres);
    keys.Read("skizzeresult_pres_dateiname", item.skizzeresult_pres_dateiname);
    C1Eingabe::ReadMate(keys.Element(), item.mateEC, false);
}

void ReadItem(const Keys& keys, SWoel& item) {
    ReadCommon(keys, item, LongNameLength);
    keys.Read("lfw", item.lfw);
    keys.Read("b", item.b);
    keys.Read("lw", item.lw);
    keys.Read("la", item.la);
    keys.Read("gamma_w", item.gamma_w);
    keys.Read("putz", item.putz);
    keys.Read("me", item.me);
    keys.Read("egk", item.egk);
    keys.Read("eqk", item.eqk);
    keys.Read("ye", item.ye);
    keys.Read("xe", item.xe);
    keys.Read("md", item.md);
    keys.Read("agk", item.agk);
    keys.Read("aqk", item.aqk);
    keys.Read("yd", item.yd);
    keys.Read("mp", item.mp);
    keys.Read("mg", item.mg);
    keys.Read("skizzeresult_system", item.skizzeresult_system);
    keys.Read("skizzeresult_system_dateiname", item.skizzeresult_system_dateiname);
}

void ReadItem(const Keys& keys, SStur& item) {
    ReadLintel(keys, item);
    keys.Read("kd2", item.kd2);
    if (item.mat.starts_with(' ')) item.mat = "Mauerwerk";
}

void ReadItem(const Keys& keys, SFlas& item) {
    ReadLintel(keys, item);
    keys.Read("kde", item.kde);
    item.gamma_g = 1.35;
    item.gamma_q = 1.5;
}

void ReadItem(const Keys& keys, SRiba& item) {
    ReadBeam(keys, item);
    keys.Read("lnr", item.lnr);
    keys.Read("kde", item.kde);
    keys.Read("kra", item.kra);
    keys.Read("dd", item.dd);
    keys.Read("q", item.q);
    keys.Read("bh", item.bh);
    keys.Read("vlg", item.vlg);
    keys.Read("vlq", item.vlq);
    keys.Read("hlg", item.hlg);
    keys.Read("hlq", item.hlq);
}

void ReadItem(const Keys& keys, SBema& item) {
    ReadMember(keys, item);
    keys.Read("lfb", item.lfb);
    keys.Read("kb", item.kb);
    keys.Read("ks", item.ks);
    keys.Read("ksp", item.ksp);
    keys.Read("kd2", item.kd2);
    keys.Read("pfeiler", item.pfeiler);
    keys.Read("ng", item.ng);
    keys.Read("mg", item.mg);
    keys.Read("qg", item.qg);
    keys.Read("nq", item.nq);
    keys.Read("mq", item.mq);
    keys.Read("qq", item.qq);
    keys.Read("gamma_m", item.gamma_m);
    keys.Read("gamma_s", item.gamma_s);
    keys.Read("skizzeresult_biegung", item.skizzeresult_biegung);
    keys.Read("skizzeresult_schub", item.skizzeresult_schub);
    keys.Read("skizzeresult_biegung_dateiname", item.skizzeresult_biegung_dateiname);
    keys.Read("skizzeresult_schub_dateiname", item.skizzeresult_schub_dateiname);
    if (item.gamma_m <= 0.0) item.gamma_m = 1.5;
    if (item.gamma_s <= 0.0) item.gamma_s = 1.15;
}

void ReadItem(const Keys& keys, SPres& item) {
    ReadPressure(keys, item, NameLength);
    keys.Read("kissen_name", item.kissen_name, NameLength);
    keys.Read("posname", item.posname, PosnameLength);
    keys.Read("lnp", item.lnp);
    keys.Read("lri", item.lri);
    keys.Read("kae", item.kae);
    keys.Read("kgfs", item.kgfs);
    keys.Read("posidx", item.posidx);
    keys.Read("aufnr", item.aufnr);
    keys.Read("kld", item.kld);
    keys.Read("hw", item.hw);
    keys.Read("gamma_w", item.gamma_w);
    keys.Read("putz", item.putz);
    keys.Read("tl", item.tl);
    keys.Read("a1", item.a1);
    keys.Read("plg", item.plg);
    keys.Read("plq", item.plq);
    keys.Read("kissen_l_inp", item.kissen_l_inp);
    keys.Read("kissen_b_inp", item.kissen_b_inp);
    keys.Read("kissen_h_inp", item.kissen_h_inp);
    keys.Read("unter_l_inp", item.unter_l_inp);
    keys.Read("unter_h_inp", item.unter_h_inp);
    keys.Read("mgu", item.mgu);
    keys.Read("mau", item.mau);
    keys.Read("ksfu", item.ksfu);
    keys.Read("beta", item.beta);
    keys.Read("sigma0u", item.sigma0u);
    C1Eingabe::ReadMate(keys.Element(), item.mateEC2, true);
    item.iLriCode = platform::ToInt(item.lri + 2.0);
    if (item.ll <= 0.0) item.ll = item.dw;
}

void ReadItem(const Keys& keys, STfpr& item) {
    ReadPressure(keys, item, LongNameLength);
    keys.Read("ltp", item.ltp);
    keys.Read("lri", item.lri);
    keys.Read("kae", item.kae);
    keys.Read("berart", item.berart);
    keys.Read("al", item.al);
    keys.Read("el", item.el);
    keys.Read("paufa", item.paufa);
    keys.Read("gamma_a", item.gamma_a);
    keys.Read("eta", item.eta);
    keys.Read("hori", item.hori);
    keys.Read("sfk", item.sfk);
    keys.Read("k0", item.k0);
    item.kkw = platform::ToInt(KXDOM_GetDouble(keys.Element(), "kkw"));
    item.berart = 0;
}

/// The material elements that an item reads.
std::span<const char* const> Materials(const SWoel& /*item*/) {
    return {};
}
std::span<const char* const> Materials(const SPres& /*item*/) {
    static constexpr const char* both[] = {"mateEC", "mateEC2"};
    return both;
}
std::span<const char* const> Materials(const SItem& /*item*/) {
    static constexpr const char* one[] = {"mateEC"};
    return one;
}

/// Each material is read once, so a second of it is refused.
template <typename Item>
void RefuseSecondMaterial(C1QOR& qor, KXElement gruppe, const char* tag, int index,
                          const Item& item) {
    for (const char* material : Materials(item)) {
        FindSingleChild(qor, gruppe, material, "in " + ItemPlace(tag, index, item.name));
    }
}

/// A partial factor counts an action at no less than its characteristic value, and a strength at
/// no more than its own.
constexpr double MinFactor = 1.0;

/// A partial factor of 0 or below, given or missing, would take the load off the item or turn it
/// round, so that a failing item passed. Only a positive, finite factor is taken.
void RequireFactor(const C1Eingabe& store, const char* tag, const SItem& item, const char* key,
                   double factor) {
    if (factor > 0.0 && std::isfinite(factor)) return;
    store.qor.Fehler(
        platform::Format("Teilsicherheitsbeiwert %s in %s \"%s\" muss größer als 0 sein", key, tag,
                         item.name.c_str()));
}

/// A factor below 1.0 would count the action below its characteristic value, or the strength above
/// its own, so that a failing item passed: the permanent and variable actions of EN 1990, table
/// A1.2(B), the accidental action of 6.4.3.3, the materials of EN 1996-1-1, 2.4.3.
void RequireFactorOfOne(const C1Eingabe& store, const char* tag, const SItem& item, const char* key,
                        double factor) {
    if (factor >= MinFactor) return;
    store.qor.Fehler(
        platform::Format("Teilsicherheitsbeiwert %s in %s \"%s\" darf nicht kleiner als 1.0 sein",
                         key, tag, item.name.c_str()));
}

/// A factor of an action, which must be positive and no less than 1.0.
void RequireActionFactor(const C1Eingabe& store, const char* tag, const SItem& item,
                         const char* key, double factor) {
    RequireFactor(store, tag, item, key, factor);
    RequireFactorOfOne(store, tag, item, key, factor);
}

void RequireFactors(const C1Eingabe& store, const char* tag, const SItem& item) {
    RequireActionFactor(store, tag, item, "gamma_g", item.gamma_g);
    RequireActionFactor(store, tag, item, "gamma_q", item.gamma_q);
}

/// The reader has put 1.5 and 1.15 in place of material factors of 0 or below.
void RequireFactors(const C1Eingabe& store, const char* tag, const SBema& item) {
    RequireFactors(store, tag, static_cast<const SItem&>(item));
    RequireFactorOfOne(store, tag, item, "gamma_m", item.gamma_m);
    RequireFactorOfOne(store, tag, item, "gamma_s", item.gamma_s);
}

/// Whether the kind's report and results are written: an arch action's always, any other kind's
/// when the document's module code selects it.
bool IsWritten(const C1Eingabe& store, std::string_view tag) {
    static constexpr std::pair<std::string_view, std::string_view> codes[] = {
        {"flas", "M4"}, {"stur", "M5"}, {"riba", "M6"},
        {"bema", "M7"}, {"pres", "M8"}, {"tfpr", "M9"}};
    for (const auto& [kind, code] : codes) {
        if (kind == tag) return store.modulename == code;
    }
    return true;
}

/// In the accidental situation the variable factor carries the combination factor psi, which may
/// be below 1.0 (EN 1990, 6.4.3.3); the accidental factor counts only where the accidental load
/// acts.
void RequireFactors(const C1Eingabe& store, const char* tag, const STfpr& item) {
    RequireActionFactor(store, tag, item, "gamma_g", item.gamma_g);
    if (item.kae != 0) {
        RequireFactor(store, tag, item, "gamma_q", item.gamma_q);
    } else {
        RequireActionFactor(store, tag, item, "gamma_q", item.gamma_q);
    }
    if (item.kae == 1) RequireActionFactor(store, tag, item, "gamma_a", item.gamma_a);
}

/// Ends the job with a message on a key of the item: what the value is, its key, then the rule.
[[noreturn]] void Refuse(const C1Eingabe& store, const char* what, const char* key, const char* tag,
                         const SItem& item, const char* rule) {
    store.qor.Fehler(
        platform::Format("%s %s in %s \"%s\" %s", what, key, tag, item.name.c_str(), rule));
}

/// A weight below 0 would lift what it should load.
void RequireWeight(const C1Eingabe& store, const char* what, const char* key, const char* tag,
                   const SItem& item, double weight) {
    if (weight < 0.0) Refuse(store, what, key, tag, item, "darf nicht negativ sein");
}

/// The masonry and its plaster weigh down.
template <typename Item>
void RequireWallWeights(const C1Eingabe& store, const char* tag, const Item& item) {
    RequireWeight(store, "Wichte", "gamma_w", tag, item, item.gamma_w);
    RequireWeight(store, "Putzgewicht", "putz", tag, item, item.putz);
}

/// Most kinds take every value as it comes.
void RequireMeaningfulValues(const C1Eingabe& /*store*/, const char* /*tag*/,
                             const SItem& /*item*/) {}

void RequireMeaningfulValues(const C1Eingabe& store, const char* tag, const SWoel& item) {
    RequireWallWeights(store, tag, item);
}

/// The member's own weight under arch action.
void RequireMeaningfulValues(const C1Eingabe& store, const char* tag, const SLintel& item) {
    RequireWeight(store, "Wichte", "gw", tag, item, item.gw);
}

/// A bearing lies in the storey, at the top of the wall or below it: a negative depth would put
/// wall under the bearing that is not there, and lower the load at half the storey height; without
/// a storey height, or with a bearing at or below the wall's foot, there is no wall below it to
/// check.
void RequireMeaningfulValues(const C1Eingabe& store, const char* tag, const SPres& item) {
    if (!(item.hw > 0.0)) {
        Refuse(store, "Geschosshöhe", "hw", tag, item, "muss größer als 0 sein");
    }
    if (item.tl < 0.0) Refuse(store, "Lasttiefe", "tl", tag, item, "darf nicht negativ sein");
    if (!(item.tl < item.hw)) {
        Refuse(store, "Lasttiefe", "tl", tag, item, "muss kleiner als die Geschosshöhe hw sein");
    }
    RequireWallWeights(store, tag, item);
}

/// The long-term factor lowers the strength for a lasting load and never raises it.
void RequireMeaningfulValues(const C1Eingabe& store, const char* tag, const STfpr& item) {
    if (item.eta > 1.0) Refuse(store, "Langzeitfaktor", "eta", tag, item, "darf höchstens 1 sein");
}

/// Fills the slots from the "gruppe" children of the kind's element; returns the last index.
template <typename Item>
int ReadItems(const C1Eingabe& store, const char* tag, std::array<Item, MaxItems>& slots) {
    int last = -1;
    for (KXElement gruppe =
             KXDOM_FindFirstChild(FindSingleChild(store.qor, store.hInput, tag, InInput), "gruppe");
         gruppe; gruppe = KXDOM_FindNextChild(gruppe, "gruppe")) {
        if (++last == MaxItems) {
            store.qor.Fehler(platform::Format(
                "In xml-Eingabedatei mehr als %d Gruppen im %s-Knoten vorhanden", MaxItems, tag));
        }
        ReadItem(Keys(gruppe), slots.at(last));
        RefuseSecondMaterial(store.qor, gruppe, tag, last, slots.at(last));
        // Items of a kind that is not written never end the job: their values reach no output.
        if (IsWritten(store, tag)) {
            RequireFactors(store, tag, slots.at(last));
            RequireMeaningfulValues(store, tag, slots.at(last));
        }
    }
    return last;
}

}  // namespace

int C1Eingabe::ReadWoel() {
    return iLastWoel = ReadItems(*this, "woel", aWoel);
}

int C1Eingabe::ReadStur() {
    return iLastStur = ReadItems(*this, "stur", aStur);
}

int C1Eingabe::ReadFlas() {
    return iLastFlas = ReadItems(*this, "flas", aFlas);
}

int C1Eingabe::ReadRiba() {
    return iLastRiba = ReadItems(*this, "riba", aRiba);
}

int C1Eingabe::ReadBema() {
    if (FindSingleChild(qor, hInput, "bema", InInput)) iNormCode = normcode::DIN1053Bewehrt;
    return iLastBema = ReadItems(*this, "bema", aBema);
}

int C1Eingabe::ReadPres() {
    return iLastPres = ReadItems(*this, "pres", aPres);
}

int C1Eingabe::ReadTfpr() {
    return iLastTfpr = ReadItems(*this, "tfpr", aTfpr);
}

}  // namespace tolmar
