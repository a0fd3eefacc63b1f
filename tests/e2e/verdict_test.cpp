// Random items of every kind through the built program, checked against laws that hold whatever
// the implementation: verdicts agree with the numbers beside them, more load never helps, more
// strength never hurts, and loads balance.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/process.h"
#include "support/rtf.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Items and their results

using Keys = std::map<std::string, double>;

struct Item {
    std::string name;
    Keys gruppe;
    Keys mate;   ///< mateEC
    Keys mate2;  ///< mateEC2, for a bearing on stronger masonry; empty otherwise
    Keys arch;   ///< the arch action that loads a lintel or flat lintel; empty for a uniform load
};

/// What came back for one item: every value of its `gruppe` as "element.key" ("key" for the
/// `gruppe` itself), whether it has the failure mark, and its lines of the report.
struct Outcome {
    std::map<std::string, double> values;
    bool failed = false;
    std::vector<std::string> report;

    bool Has(const std::string& key) const { return values.contains(key); }
    double operator[](const std::string& key) const {
        const auto found = values.find(key);
        return found == values.end() ? NAN : found->second;
    }
};

/// A small deterministic generator, so that a failure can be replayed on any machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    double Uniform(double low, double high) { return low + (high - low) * Next01(); }
    /// A value as an engineer enters it, to the given step.
    double Step(double low, double high, double step) {
        return std::round(Uniform(low, high) / step) * step;
    }
    int Int(int low, int high) { return low + static_cast<int>(Next01() * (high - low + 1)); }
    bool Chance(double p) { return Next01() < p; }
    template <class T>
    T Pick(const std::vector<T>& from) {
        return from[static_cast<std::size_t>(Int(0, static_cast<int>(from.size()) - 1))];
    }

private:
    double Next01() {  // splitmix64
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
        z ^= z >> 31U;
        return static_cast<double>(z >> 11U) * 0x1.0p-53;
    }
    std::uint64_t m_state;
};

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string Attributes(const Keys& keys) {
    std::string text;
    for (const auto& [key, value] : keys) text += " " + key + "=\"" + Number(value) + "\"";
    return text;
}

std::string Job(const std::string& code, const std::string& tag, const std::vector<Item>& items) {
    // Each member under an arch action gets one of its own, numbered as its place in the job.
    std::string arches;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (items[k].arch.empty()) continue;
        arches += "<gruppe name=\"W" + std::to_string(k + 1) + "\" lfw=\"" + std::to_string(k + 1) +
                  "\"" + Attributes(items[k].arch) + "/>\n";
    }
    if (!arches.empty()) arches = "<woel>\n" + arches + "</woel>\n";
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<job progname=\"KELD\" "
        "modulename=\"" +
        code +
        "\" version=\"1.0\">\n<info norm=\"36\" laendercode=\"1\" "
        "bModularisieren=\"1\" progDesc=\"Prüfung\"/>\n<input nPage=\"1\">\n" +
        arches + "<" + tag + ">\n";
    for (std::size_t k = 0; k < items.size(); ++k) {
        const Item& item = items[k];
        xml += "<gruppe name=\"" + item.name + "\"" + Attributes(item.gruppe);
        if (!item.arch.empty()) xml += " mg=\"1\" nrw=\"" + std::to_string(k + 1) + "\"";
        xml += ">";
        if (!item.mate.empty()) xml += "<mateEC" + Attributes(item.mate) + "/>";
        if (!item.mate2.empty()) xml += "<mateEC2" + Attributes(item.mate2) + "/>";
        xml += "</gruppe>\n";
    }
    return xml + "</" + tag + ">\n</input>\n</job>\n";
}

// The result document is read with a pattern of its own, so that nothing of the program's XML
// library decides what the test sees.
std::map<std::string, Outcome> ReadResults(const std::string& xml, const std::string& tag) {
    std::map<std::string, Outcome> outcomes;
    const std::size_t result = xml.find("<result>");
    const std::size_t begin = xml.find("<" + tag + ">", result);
    const std::size_t end = xml.find("</" + tag + ">", begin);
    if (result == std::string::npos || begin == std::string::npos) return outcomes;
    const std::string part = xml.substr(begin, end - begin);
    static const std::regex element(R"(<(\w+)([^>]*?)/?>)");
    static const std::regex attribute(R"re((\w+)="([^"]*)")re");
    Outcome* current = nullptr;
    std::map<std::string, int> seen;  // a second element of a name is read as name2
    for (auto e = std::sregex_iterator(part.begin(), part.end(), element);
         e != std::sregex_iterator(); ++e) {
        const std::string name = (*e)[1];
        const std::string attributes = (*e)[2];
        std::map<std::string, std::string> read;
        for (auto a = std::sregex_iterator(attributes.begin(), attributes.end(), attribute);
             a != std::sregex_iterator(); ++a) {
            read[(*a)[1]] = (*a)[2];
        }
        if (name == "gruppe") {
            current = &outcomes[read["bez"]];
            current->failed = read["fehler"] == "1";
            seen.clear();
        }
        if (current == nullptr || name == tag) continue;
        const int count = ++seen[name];
        for (const auto& [key, text] : read) {
            if (key == "bez" || key == "nr" || key == "fehler") continue;
            std::string full = name == "gruppe" ? "" : name + (count > 1 ? "2." : ".");
            full += key;
            current->values[full] = std::strtod(text.c_str(), nullptr);
        }
    }
    return outcomes;
}

/// Each item's lines of the report, from its heading to the next heading.
void ReadReport(const std::string& rtf, std::map<std::string, Outcome>& outcomes) {
    static const std::string Heading = " (nach DIN EN 1996";
    std::vector<std::string>* section = nullptr;
    for (const std::string& line : support::RtfLines(rtf)) {
        const std::size_t heading = line.find(Heading);
        if (heading != std::string::npos) {
            section = nullptr;
            const std::size_t space = line.rfind(' ', heading - 1);
            const std::string name = line.substr(space + 1, heading - space - 1);
            if (outcomes.contains(name)) section = &outcomes[name].report;
        }
        if (section != nullptr) section->push_back(line);
    }
}

bool Mentions(const Outcome& outcome, const std::string& piece) {
    return std::ranges::any_of(outcome.report, [&](const std::string& line) {
        return line.find(piece) != std::string::npos;
    });
}

/// The numbers of a report line, in their order.
std::vector<double> NumbersOf(const std::string& line) {
    static const std::regex number(R"((^|[|\s])(-?\d+\.\d+)(?=$|[|\s]))");
    std::vector<double> numbers;
    for (auto n = std::sregex_iterator(line.begin(), line.end(), number);
         n != std::sregex_iterator(); ++n) {
        numbers.push_back(std::stod((*n)[2]));
    }
    return numbers;
}

/// The figures of a report line as written, with their number of decimals.
std::vector<std::pair<double, int>> FiguresOf(const std::string& line) {
    static const std::regex number(R"((^|[|\s])(-?\d+)\.(\d+)(?=$|[|\s]))");
    std::vector<std::pair<double, int>> figures;
    for (auto n = std::sregex_iterator(line.begin(), line.end(), number);
         n != std::sregex_iterator(); ++n) {
        const std::string decimals = (*n)[3];
        figures.emplace_back(std::stod((*n)[2].str() + "." + decimals),
                             static_cast<int>(decimals.size()));
    }
    return figures;
}

/// A line that tells of a failed check. A section without one reads as passed.
bool ReadsFailed(const std::string& line) {
    for (const char* word : {"Achtung", "nicht erfüllt", "nicht erbracht", "!!!", "nicht aus"}) {
        if (line.find(word) != std::string::npos) return true;
    }
    return false;
}

bool ReadsPassed(const Outcome& outcome) {
    return !outcome.report.empty() && std::ranges::none_of(outcome.report, ReadsFailed);
}

// ---------------------------------------------------------------------------------------------
// Laws

/// Collects what an item breaks, with enough of it to replay by hand.
class Faults {
public:
    void Check(bool law, const Item& item, const std::string& what) {
        if (law) return;
        ++m_count;
        if (m_shown.size() < 25) m_shown.push_back(item.name + ": " + what);
        // The first ones with their input, to be replayed by hand.
        if (m_shown.size() <= 5) {
            m_shown.back() += "\n    " + Attributes(item.gruppe) + "\n    " +
                              Attributes(item.mate) + Attributes(item.mate2);
        }
    }
    int Count() const { return m_count; }
    std::string Shown() const {
        std::string text;
        for (const std::string& line : m_shown) text += line + "\n";
        return text;
    }

private:
    int m_count = 0;
    std::vector<std::string> m_shown;
};

bool Near(double a, double b, double relative = 1e-6, double absolute = 1e-9) {
    return std::abs(a - b) <= absolute + relative * std::max(std::abs(a), std::abs(b));
}

/// Utilisations of a check that has nothing to set against its load.
constexpr double WithoutResistance = 999.0;

std::vector<std::string> Utilisations(const Outcome& outcome) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : outcome.values) {
        if (key.find("ausnutz") != std::string::npos) keys.push_back(key);
    }
    return keys;
}

/// The largest utilisation of the item, or 0 when it has none.
double Governing(const Outcome& outcome) {
    double largest = 0.0;
    for (const std::string& key : Utilisations(outcome)) largest = std::max(largest, outcome[key]);
    return largest;
}

void GeneralLaws(const Item& item, const Outcome& outcome, Faults& faults) {
    faults.Check(!outcome.report.empty(), item, "has no section in the report");
    for (const auto& [key, value] : outcome.values) {
        faults.Check(std::isfinite(value), item, key + " is not finite");
    }
    for (const std::string& key : Utilisations(outcome)) {
        faults.Check(outcome[key] >= 0.0, item, key + " is negative");
    }
    faults.Check(!outcome.failed || !ReadsPassed(outcome), item,
                 "has the failure mark but its section reads as passed");

    // A utilisation above 1 is a failed check, which the report must not hide. A bearing may
    // fail as it stands when a pad or stronger masonry below it takes the load.
    const bool remedied = outcome.Has("kissen.ausnutz") || outcome.Has("hoeher.ausnutz");
    for (const std::string& key : Utilisations(outcome)) {
        if (key == "unter.ausnutz" && remedied) continue;
        faults.Check(outcome[key] <= 1.0 || !ReadsPassed(outcome), item,
                     key + " " + Number(outcome[key]) + " but the section reads as passed");
    }
}

/// Whether a load on a support line does not exceed what its resistance allows, as the report
/// shows both to two decimals; 0 means the printed figures cannot tell.
int PrintedRelation(double load, double resistance) {
    constexpr double Rounding = 0.011;  // two values a hair apart may print 0.01 apart
    if (load < resistance - Rounding) return 1;
    if (load > resistance + Rounding) return -1;
    return 0;
}

// --- members over an opening: flat lintel and lintel -----------------------------------------

double SystemLength(const Item& item) {
    return item.gruppe.at("lw") + 2.0 * item.gruppe.at("la") / 3.0;
}

struct MasonryShear {
    double acting = 0.0;   ///< MN/m²
    double allowed = 0.0;  ///< MN/m²
};

/// By hand: |V| over b d of the effective depth, as VRd = fvd b d; the joints carry
/// (fvk0 + 0.4 σ) / 1.5, the units 0.45 fbt √(1 + σ / fbt) / 1.5, and the smaller governs; without
/// fbt the joints alone. V in kN, the compression σ in MN/m².
MasonryShear ByHand(const Item& item, double v, double sigma) {
    const Keys& m = item.mate;
    const double b = item.gruppe.at("b");
    const double depth = item.gruppe.at("h");
    const double joints = (m.at("fvk0") + 0.4 * sigma) / 1.5;
    const double fbt = m.at("fbtcal");
    const double units = fbt > 0 ? 0.45 * fbt * std::sqrt(1 + sigma / fbt) / 1.5 : joints;
    return {std::abs(v) / (b * depth) / 1000, std::min(joints, units)};
}

void MasonryShearLaws(const Item& item, const Outcome& o, const std::string& element, double v,
                      double sigma, Faults& faults) {
    if (o.failed || v == 0.0 || item.mate.at("fvk0") <= 0.0) return;
    const MasonryShear shear = ByHand(item, v, sigma);
    faults.Check(Near(o[element + ".vorh_tau"], shear.acting, 1e-5, 1e-9), item,
                 "vorh_tau " + Number(o[element + ".vorh_tau"]) + " is not |V| / (b d) " +
                     Number(shear.acting));
    faults.Check(Near(o[element + ".zul_tau"], shear.allowed, 1e-5, 1e-9), item,
                 "zul_tau " + Number(o[element + ".zul_tau"]) + " is not " + Number(shear.allowed) +
                     " at the compression " + Number(sigma));
}

/// A member that cannot be built as entered must carry the failure mark: a negative span or
/// bearing, or a moment without the strength that it needs. A flat lintel of masonry takes a
/// fixed strength whatever is entered.
void MemberEdgeLaws(const Item& item, const Outcome& o, const std::string& moment,
                    bool fixedMasonry, Faults& faults) {
    const Keys& k = item.gruppe;
    if ((k.contains("lw") && k.at("lw") < 0) || (k.contains("la") && k.at("la") < 0)) {
        faults.Check(o.failed, item, "a negative span or bearing without the failure mark");
    }
    if (std::abs(o[moment]) < 1e-6) return;
    const Keys& m = item.mate;
    const bool masonry = m.at("art") == 1;
    faults.Check(m.at("fkStahl") > 0 || o.failed, item, "a moment without steel strength passes");
    const bool noCompression = masonry ? !fixedMasonry && m.at("fk") <= 0 : m.at("fkBeton") <= 0;
    faults.Check(!noCompression || o.failed, item, "a moment without compressive strength passes");
}

/// The tension steel at its yield strength fyk / 1.15, on a lever arm that cannot exceed the
/// effective depth, must at least balance the moment. A compression zone, compression steel or a
/// tie force all ask for more steel, never for less.
void SteelCarriesMoment(const Item& item, const Outcome& o, const std::string& steel,
                        const std::string& moment, Faults& faults) {
    if (o.failed) return;
    const double fyd = item.mate.at("fkStahl") / 1.15;
    const double carried = o[steel] * 1e-4 * fyd * 1000 * item.gruppe.at("h");  // kNm
    const double m = std::abs(o[moment]);
    faults.Check(carried >= m * (1 - 1e-5) - 1e-9, item,
                 steel + " " + Number(o[steel]) + " carries " + Number(carried) +
                     " kNm at most, less than the moment " + Number(m));
}

/// Under an arch action of the same span a member takes the arch's support loads and its own
/// weight, b (d gw + 2 putz) over the span, half on each side.
void ArchSpanLaws(const Item& item, const Outcome& o, Faults& faults) {
    const Keys& k = item.gruppe;
    const double l = SystemLength(item);
    const double own = k.at("b") * (k.at("d") * k.at("gw") + 2 * item.arch.at("putz")) * l;
    const double g = o["system.agk"] + o["system.bgk"];
    const double archG = o["arch.system.agk"] + o["arch.system.bgk"];
    faults.Check(Near(g, archG + own, 1e-6, 1e-9), item,
                 "permanent supports " + Number(g) + " are not those of the arch " + Number(archG) +
                     " and the own weight " + Number(own));
    for (const char* key : {"system.aqk", "system.bqk"}) {
        faults.Check(Near(o[key], o["arch." + std::string(key)], 1e-6, 1e-9), item,
                     std::string(key) + " is not that of the arch action");
    }
    // A negative span, which is marked, has no inside.
    faults.Check(l < 0 || (o["system.xm"] >= -1e-9 && o["system.xm"] <= l + 1e-9), item,
                 "the largest moment lies outside the span");
}

/// A simply supported span under a uniform load: each support takes half of it, and the largest
/// moment is q L² / 8.
void UniformSpanLaws(const Item& item, const Outcome& o, double gammaG, double gammaQ,
                     Faults& faults) {
    const double l = SystemLength(item);
    faults.Check((l > 3.0 + 1e-9) == Mentions(o, "l > 3.0 m nicht erlaubt"), item,
                 "the warning on the system length disagrees with l = " + Number(l));
    if (!item.arch.empty()) {
        ArchSpanLaws(item, o, faults);
        return;
    }
    const double g = item.gruppe.at("ggk");
    const double q = item.gruppe.at("gqk");
    faults.Check(Near(o["system.syslen"], l), item, "syslen is not lw + 2 la / 3");
    faults.Check(Near(o["system.agk"], g * l / 2) && Near(o["system.bgk"], g * l / 2), item,
                 "permanent support forces are not g L / 2 each");
    faults.Check(Near(o["system.aqk"], q * l / 2) && Near(o["system.bqk"], q * l / 2), item,
                 "variable support forces are not q L / 2 each");
    faults.Check(Near(o["system.max_m"], (gammaG * g + gammaQ * q) * l * l / 8), item,
                 "max_m is not the design load times L² / 8");
}

/// The concrete shear table: VEd, VRd,ct, VRd,max, ... in the row after the units.
std::vector<double> ConcreteShearRow(const Outcome& o) {
    for (std::size_t k = 0; k + 1 < o.report.size(); ++k) {
        if (o.report[k].find("[cm²/m]") != std::string::npos) return NumbersOf(o.report[k + 1]);
    }
    return {};
}

/// A shear force above what the struts take is a failure that must not go unmarked; one that the
/// concrete alone does not take needs stirrups that do. The struts take 0.75 fcd b z /
/// (cot θ + tan θ) at the angle printed, with z = min(0.9 d, max(d - 2c, d - c - 3 cm)).
void ConcreteShearLaws(const Item& item, const Outcome& o, double width, Faults& faults) {
    const std::vector<double> row = ConcreteShearRow(o);
    faults.Check(row.size() >= 8, item, "has no concrete shear row");
    if (row.size() < 8 || o.failed) {
        if (row.size() >= 3 && row[0] > row[2] + 0.06) {
            faults.Check(o.failed, item, "VEd > VRd,max in the report without the failure mark");
        }
        return;
    }
    constexpr double Rounding = 0.051;  // one decimal
    const double ved = row[0];
    faults.Check(ved <= row[2] + Rounding, item, "VEd > VRd,max without the failure mark");
    if (ved > row[1] + Rounding) {
        faults.Check(row[3] >= ved - Rounding, item,
                     "the stirrups carry VRd,sy " + Number(row[3]) + " < VEd " + Number(ved));
    }
    const Keys& k = item.gruppe;
    const double d = k.at("h");
    const double c = k.at("d") - k.at("h");
    const double z = std::min(0.9 * d, std::max(d - 2 * c, d - c - 0.03));
    const double theta = row[7] * std::numbers::pi / 180;
    const double fcd = 0.85 * item.mate.at("fkBeton") / 1.5;
    const double struts = 0.75 * fcd * width * z / (1 / std::tan(theta) + std::tan(theta)) * 1000;
    faults.Check(
        Near(row[2], struts, 0.01, 0.06), item,
        "VRd,max " + Number(row[2]) + " is not 0.75 fcd b z / (cot + tan) " + Number(struts));
}

void FlasLaws(const Item& item, const Outcome& o, Faults& faults) {
    UniformSpanLaws(item, o, 1.35, 1.5, faults);  // the factors of a flat lintel are fixed
    SteelCarriesMoment(item, o, "bemessung.erf_as", "system.max_m", faults);
    MemberEdgeLaws(item, o, "system.max_m", true, faults);
    const double a = o["bemessung.ausnutz_a"];
    const double b = o["bemessung.ausnutz_b"];
    const bool symmetric = item.arch.empty() || item.arch.at("me") != 1;
    faults.Check(!symmetric || Near(a, b), item,
                 "a symmetric flat lintel has unequal support utilisations");
    const double left = 1.35 * o["system.agk"] + 1.5 * o["system.aqk"];
    const double right = 1.35 * o["system.bgk"] + 1.5 * o["system.bqk"];
    // By hand, the rule for flat lintels: the depth dE = min(h, L / 2.4), the slenderness
    // λ = M / (A dE), at least 0.6, and zul_Q = 0.14 MN/m² b dE (λ + 0.4) / (λ - 0.4); for a
    // λ of 0.6 the limit force 2.08 · 0.14 MN/m² b L as well, and each support's utilisation is
    // then the worse of the two.
    const double l = SystemLength(item);
    const double support = std::max(left, right);
    const bool shortSpan = Mentions(o, "|grenz_Q");
    const double limit = 2.08 * 140 * item.gruppe.at("b") * l;
    if (o["bemessung.zul_q"] > 0.0 && (!shortSpan || limit > 0.0)) {
        const auto expected = [&](double force) {
            const double allowed = force / o["bemessung.zul_q"];
            return shortSpan ? std::max(allowed, force / limit) : allowed;
        };
        faults.Check(Near(a, expected(left)) && Near(b, expected(right)), item,
                     "ausnutz_a, ausnutz_b are not the design support forces over the governing "
                     "of zul_q and, at the smallest slenderness, grenz_Q");
    }
    if (!o.failed && l > 0 && support > 0) {
        const double depth = std::min(item.gruppe.at("h"), l / 2.4);
        const double slenderness = o["system.max_m"] / (support * depth);
        const double lambda = std::max(0.6, slenderness);
        const double allowed = 140 * item.gruppe.at("b") * depth * (lambda + 0.4) / (lambda - 0.4);
        faults.Check(Near(o["bemessung.zul_q"], allowed, 1e-6, 1e-9), item,
                     "zul_q " + Number(o["bemessung.zul_q"]) + " is not " + Number(allowed));
        faults.Check(std::abs(slenderness - 0.6) < 1e-9 || shortSpan == (slenderness < 0.6), item,
                     "the limit force is checked at a slenderness of " + Number(slenderness));
        for (const std::string& line : o.report) {
            if (!line.starts_with("|grenz_Q")) continue;
            const std::vector<double> figures = NumbersOf(line);
            faults.Check(!figures.empty() && std::abs(figures[0] - limit) <= 0.0051, item,
                         "grenz_Q is not 2.08 · 0.14 b L = " + Number(limit) + ": " + line);
        }
    }
    // One verdict: the report warns that the section does not suffice exactly when the results
    // fail. A warning of a span or bearing that is not allowed may stand in for it, but never
    // where the shear rule fails.
    const bool warned = Mentions(o, "Querschnitt reicht nicht aus");
    const bool shearFails = std::max(a, b) > 1.0;
    const bool notAllowed = Mentions(o, "nicht erlaubt");
    faults.Check(warned == (shearFails || o.failed) || (o.failed && notAllowed && !shearFails),
                 item,
                 "the warning disagrees with the utilisations " + Number(a) + ", " + Number(b));
    // Each shear line's sign is the relation of its resistance to the larger support force.
    for (const std::string& line : o.report) {
        if (!line.starts_with("|zul_Qd") && !line.starts_with("|grenz_Q")) continue;
        const double resistance = line.starts_with("|zul_Qd") ? o["bemessung.zul_q"] : limit;
        const double u = resistance > 0.0 ? support / resistance : INFINITY;  // none: it fails
        if (!(support > 0.0) || std::abs(u - 1.0) < 1e-9) continue;  // on the limit by noise
        const std::string sign = u > 1.0 ? "< vorh" : "> vorh";
        faults.Check(line.find(sign) != std::string::npos, item,
                     "the sign does not follow the numbers: " + line);
    }
}

void SturLaws(const Item& item, const Outcome& o, Faults& faults) {
    UniformSpanLaws(item, o, item.gruppe.at("gamma_g"), item.gruppe.at("gamma_q"), faults);
    SteelCarriesMoment(item, o, "bemessung.erf_as", "system.max_m", faults);
    MemberEdgeLaws(item, o, "system.max_m", false, faults);
    if (item.mate.at("art") != 1) {
        ConcreteShearLaws(item, o, item.gruppe.at("b"), faults);
        return;
    }
    // The compression is that of the larger design support force on its bearing.
    const double gG = item.gruppe.at("gamma_g");
    const double gQ = item.gruppe.at("gamma_q");
    const double support = std::max(gG * o["system.agk"] + gQ * o["system.aqk"],
                                    gG * o["system.bgk"] + gQ * o["system.bqk"]);
    const double bearing = item.gruppe.at("b") * item.gruppe.at("la");
    const double sigma = bearing > 0 ? support / bearing / 1000 : 0.0;
    MasonryShearLaws(item, o, "bemessung", o["bemessung.quer"], sigma, faults);
    const double joints = o["bemessung.ausnutz_fuge"];
    const double units = o["bemessung.ausnutz_stein"];
    const bool fails = std::max(joints, units) > 1.0;
    faults.Check(fails == Mentions(o, "Schubnachweis nicht erfüllt"), item,
                 "the shear warning disagrees with ausnutz_fuge " + Number(joints) +
                     ", ausnutz_stein " + Number(units));
    // A point load near a support has the stress at the face checked too, on the same strengths.
    double tau = o["bemessung.vorh_tau"];
    for (const char* face : {"bemessung.vorh_tau_rand_a", "bemessung.vorh_tau_rand_b"}) {
        if (o.Has(face)) tau = std::max(tau, o[face]);
    }
    const double allowed = o["bemessung.zul_tau"];
    if (allowed > 0.0 && std::max(joints, units) < WithoutResistance) {
        faults.Check(Near(std::max(joints, units), tau / allowed, 1e-6, 1e-12), item,
                     "the larger utilisation is not the largest vorh_tau / zul_tau");
    }
}

void RibaLaws(const Item& item, const Outcome& o, Faults& faults) {
    const double l = SystemLength(item);
    const double support = o["system.agk"] + o["system.aqk"];  // design values
    faults.Check(Near(o["system.syslen"], l), item, "syslen is not lw + 2 la / 3");
    SteelCarriesMoment(item, o, "bemessung.erf_as", "system.max_m", faults);
    MemberEdgeLaws(item, o, "system.max_m", false, faults);
    faults.Check(Near(o["system.max_m"], support * l / 4), item,
                 "max_m is not (agk + aqk) L / 4 of a uniform load");
    faults.Check(o["system.quer"] <= support * (1 + 1e-9) + 1e-9, item,
                 "the shear force exceeds the support force");
    if (item.mate.at("art") != 1) {
        ConcreteShearLaws(item, o, item.gruppe.at("b"), faults);
        if (o["system.quer"] > o["bemessung.vrdmax"] * (1 + 1e-9)) {
            faults.Check(o.failed, item, "quer > vrdmax without the failure mark");
        }
        return;
    }
    // The compression is that of the horizontal design support force on the face where the beam
    // bears against the cross wall: its extent d across the wall over the bearing length. A ring
    // anchor's pull may open the joints, so it counts none.
    const double bearing = item.gruppe.at("d") * item.gruppe.at("la");
    const bool ringAnchor = item.gruppe.at("kra") == 1;
    MasonryShearLaws(item, o, "bemessung", o["system.quer"],
                     bearing > 0 && !ringAnchor ? support / bearing / 1000 : 0.0, faults);
    const double u = o["bemessung.ausnutz"];
    const bool warned = Mentions(o, "Querschnitt reicht nicht aus");
    faults.Check(warned == (u > 1.0 || o.failed), item,
                 "the warning disagrees with ausnutz " + Number(u));
    if (o["bemessung.zul_tau"] > 0.0) {
        faults.Check(Near(u, o["bemessung.vorh_tau"] / o["bemessung.zul_tau"], 1e-6, 1e-12), item,
                     "ausnutz is not vorh_tau / zul_tau");
    }
}

void BemaLaws(const Item& item, const Outcome& o, Faults& faults) {
    const Keys& k = item.gruppe;
    const double gG = k.at("gamma_g");
    const double gQ = k.at("gamma_q");
    const bool designed = k.at("kb") == 1;
    const bool shear = k.at("ks") > 0;
    faults.Check(designed == o.Has("biegung.moment") && shear == o.Has("schub.ausnutz"), item,
                 "the elements of the results do not follow kb and ks");
    // The shear check is part of the design and cannot be had without it.
    if (!designed && shear) faults.Check(o.failed, item, "a shear check without design passes");
    if (o.failed) {
        faults.Check(Mentions(o, "Querschnitt reicht nicht aus"), item,
                     "marked as failed without saying so");
    }
    if (!designed) return;

    MemberEdgeLaws(item, o, "biegung.moment", false, faults);
    // By hand, EN 1990 Table A1.2(B): the permanent part at 1.0 or gG, the variable part at 0 or
    // gQ, whichever is worse. The first design is that of the positive moment, if there is one.
    const auto range = [&](const char* g, const char* q) {
        const double permanent = k.at(g);
        const double variable = gQ * k.at(q);
        return std::pair{std::min(permanent, gG * permanent) + std::min(0.0, variable),
                         std::max(permanent, gG * permanent) + std::max(0.0, variable)};
    };
    const auto [leastM, mostM] = range("mg", "mq");
    const auto [mostCompression, leastCompression] = range("ng", "nq");
    const double firstMoment = mostM > 0.0 ? mostM : std::min(leastM, 0.0);
    faults.Check(Near(o["biegung.moment"], firstMoment), item,
                 "the design moment is not the largest of its sign");
    faults.Check(Near(o["biegung.normalkraft"], mostCompression) ||
                     Near(o["biegung.normalkraft"], leastCompression),
                 item, "the design normal force is not an end of its range");
    // A member with moments of both signs has the negative one designed too.
    faults.Check(o.Has("biegung2.moment") == (mostM > 0.0 && leastM < 0.0), item,
                 "not each sign of moment is designed");
    if (o.Has("biegung2.moment")) {
        faults.Check(Near(o["biegung2.moment"], leastM), item,
                     "the negative design moment is not the least of its range");
    }
    // Masonry holds no compression steel.
    if (o["biegung.erf_as2"] > 0.0 && o["biegung.normalkraft"] <= 0.0) {
        faults.Check(o.failed, item, "compression steel without the failure mark");
    }
    // A compression relieves the steel; a tension or none does not.
    if (o["biegung.normalkraft"] >= 0.0) {
        SteelCarriesMoment(item, o, "biegung.erf_as", "biegung.moment", faults);
    }
    if (!shear || o.failed) return;
    const auto [leastV, mostV] = range("qg", "qq");
    faults.Check(Near(std::abs(o["schub.quer"]), std::max(std::abs(leastV), std::abs(mostV))), item,
                 "the design shear is not the largest of its range");
    // The least compression -N / A counts; a tension does not.
    faults.Check(Near(o["schub.normalkraft"], leastCompression), item,
                 "the shear does not count on the least compression");
    const double sigma = std::max(0.0, -leastCompression / (k.at("b") * k.at("d")) / 1000);
    MasonryShearLaws(item, o, "schub", o["schub.quer"], sigma, faults);
    const double u = o["schub.ausnutz"];
    if (o["schub.zul_tau"] > 0.0) {
        faults.Check(Near(u, o["schub.vorh_tau"] / o["schub.zul_tau"], 1e-6, 1e-12), item,
                     "ausnutz is not vorh_tau / zul_tau");
    }
    // Every code that puts the shear among the results shows its check in the report.
    faults.Check((u > 1.0) == Mentions(o, "Schubnachweis nicht erfüllt"), item,
                 "the shear warning disagrees with ausnutz " + Number(u));
}

/// The resistances of the bearing and of the pad, by hand.
void PresResistances(const Item& item, const Outcome& o, Faults& faults) {
    // By hand: NRdc = beta A fd, A = bl ll, fd = 0.85 fk / 1.5, beta = 1 + 0.1 a1 / ll up to
    // 1.5, however far from the end; but 1 for an area larger than 2 dw².
    const Keys& k = item.gruppe;
    const double dw = k.at("dw");
    const auto enhancement = [&](double area, double distance, double length) {
        if (area > 2 * dw * dw * (1 + 1e-12)) return 1.0;
        return std::min(1.5, 1 + 0.1 * std::max(0.0, distance) / length);
    };
    const double ll = k.at("ll") > 0 ? k.at("ll") : dw;
    {
        const double fd = 0.85 * item.mate.at("fk") / 1.5;
        const double beta = enhancement(k.at("bl") * ll, k.at("a1"), ll);
        const double nrdc = beta * k.at("bl") * ll * fd * 1000;
        faults.Check(Near(o["unter.nrdc"], nrdc), item,
                     "unter.nrdc " + Number(o["unter.nrdc"]) + " is not beta A fd " + Number(nrdc));
        // A line load that runs on over the bearing adds its share over the bearing's length. A
        // variable part that acts against the pressure counts nothing.
        const auto design = [&](const char* g, const char* q) {
            return k.at("gamma_g") * k.at(g) + k.at("gamma_q") * std::max(0.0, k.at(q));
        };
        const double line = design("plg", "plq");
        const double load =
            design("paufg", "paufq") + (k.at("kld") == 1 && line > 0.001 ? line * ll : 0.0);
        faults.Check(
            Near(o["unter.nedc"], load), item,
            "unter.nedc " + Number(o["unter.nedc"]) + " is not the design load " + Number(load));
    }
    // A pad is enhanced by its own distance from the end of the wall: the bearing's a1 less the
    // pad's overhang (l - ll) / 2 on that side; none where that would reach past the end, or
    // where the load spreads to one side only, for the pad then lies flush with the end. It
    // bears on the stronger masonry where a block of it lies below, otherwise on the wall.
    if (o.Has("kissen.nrdc") && o["kissen.nrdc"] > 0) {
        const bool onBlock = o.Has("hoeher.nrdcu");
        const double fd = 0.85 * (onBlock ? item.mate2.at("fk") : item.mate.at("fk")) / 1.5;
        const double length = o["kissen.l_gew"];
        const double centred = k.at("a1") - (length - ll) / 2;
        const double distance = k.at("lri") == -1 || centred < -1e-9 ? 0.0 : centred;
        const double width = o["kissen.b_gew"];
        const double beta = enhancement(width * length, distance, length);
        const double most = beta * fd * width * length * 1000;
        faults.Check(o["kissen.nrdc"] <= most * (1 + 1e-9), item,
                     "the pad counts on NRdc " + Number(o["kissen.nrdc"]) + ", more than " +
                         Number(most) + " at its distance " + Number(distance) +
                         " from the end of the wall");
        faults.Check(o["kissen.nedc"] <= o["kissen.nrdc"] * (1 + 1e-9), item,
                     "a sized pad fails its own check");
    }
    // The block under a pad carries it and is at least as long.
    if (o.Has("hoeher.nedcu") && o.Has("kissen.nedc")) {
        faults.Check(o["hoeher.nedcu"] >= o["kissen.nedc"] * (1 - 1e-9), item,
                     "the block carries less than the pad on it");
        faults.Check(o["hoeher.verteilbreite"] >= o["kissen.l_gew"] * (1 - 1e-9), item,
                     "the block is shorter than the pad on it");
    }
    if (o.Has("hoeher.erfhoehe")) {
        faults.Check(o["hoeher.erfhoehe"] >= 0, item, "the block has a negative height");
    }
}

/// Every verdict line states "NEdc < NRdc", "=" or ">" and "erfüllt" or "nicht erfüllt"; it
/// must agree with the last load and resistance printed above it.
void PresLaws(const Item& item, const Outcome& o, Faults& faults) {
    const double dw = item.gruppe.at("dw");
    double load = NAN;
    double resistance = NAN;
    int verdicts = 0;
    for (const std::string& line : o.report) {
        const std::vector<double> numbers = NumbersOf(line);
        if ((line.starts_with("Auflast") || line.starts_with("Gesamtlast")) && !numbers.empty()) {
            load = numbers.back();
        }
        if (line.starts_with("Tragwiderstand") && !numbers.empty()) resistance = numbers.back();
        if (!line.starts_with("NEdc")) continue;
        ++verdicts;
        const bool saysFailed = line.find("nicht erfüllt") != std::string::npos;
        const bool saysLess = line.starts_with("NEdc < NRdc");
        const bool saysEqual = line.starts_with("NEdc = NRdc");
        faults.Check(saysFailed == line.starts_with("NEdc > NRdc"), item,
                     "the relation and the verdict disagree: " + line);
        const int printed = PrintedRelation(load, resistance);
        faults.Check(printed == 0 || (printed > 0) == (saysLess || saysEqual), item,
                     "NEdc " + Number(load) + ", NRdc " + Number(resistance) + " but: " + line);
    }
    faults.Check(verdicts >= 1, item, "has no verdict at the bearing");

    PresResistances(item, o, faults);
    for (const char* check : {"unter", "kissen", "halbe"}) {
        const std::string e = check;
        if (!o.Has(e + ".ausnutz")) continue;
        const double u = o[e + ".ausnutz"];
        const double nedc = o[e + ".nedc"];
        const double nrdc = o[e + ".nrdc"];
        if (!Near(nedc, nrdc, 1e-9)) {
            faults.Check((u <= 1.0) == (nedc <= nrdc), item,
                         e + ": ausnutz " + Number(u) + " but NEdc " + Number(nedc) + ", NRdc " +
                             Number(nrdc));
        }
    }
    // The check of the wall below ends in a sentence of its own, and is never left out: where half
    // the storey height does not lie below the bearing and its pad, it is made at their foot, over
    // their length without spread.
    if (o.Has("halbe.ausnutz")) {
        const bool holds = o["halbe.ausnutz"] <= 1.0;
        faults.Check(Mentions(o, "=> Nachweis erbracht.") == holds &&
                         Mentions(o, "=> Nachweis nicht erbracht.") == !holds,
                     item, "the conclusion at half the storey height disagrees with its ausnutz");
    }
    const double depth = item.gruppe.at("hw") / 2 - item.gruppe.at("tl") -
                         (o.Has("kissen.h_gew") ? o["kissen.h_gew"] : 0.0);
    faults.Check(o.Has("halbe.ausnutz"), item, "the wall below the bearing is not checked");
    faults.Check(Mentions(o, "Pressung in halber Geschosshöhe") == (depth > 1e-9), item,
                 "the wall is not checked at half the storey height where, and only where, that "
                 "lies below the bearing and its pad");
    if (depth <= 1e-9 && o.Has("halbe.verteilbreite") && item.gruppe.contains("ll")) {
        const double loaded =
            std::max(item.gruppe.at("ll"), o.Has("kissen.l_gew") ? o["kissen.l_gew"] : 0.0);
        faults.Check(Near(o["halbe.verteilbreite"], loaded), item,
                     "at the foot of bearing and pad the load spreads over their length alone");
    }
    // The block of stronger masonry spreads the load over its length in the whole wall, whose own
    // fd, without an enhancement, must carry it.
    if (o.Has("hoeher.nrdcu") && o["hoeher.nrdcu"] > 0) {
        const double fd = 0.85 * item.mate.at("fk") / 1.5;
        const double nrdcu = fd * o["hoeher.verteilbreite"] * item.gruppe.at("dw") * 1000;
        faults.Check(Near(o["hoeher.nrdcu"], nrdcu), item,
                     "nrdcu " + Number(o["hoeher.nrdcu"]) + " is not fd l dw " + Number(nrdcu));
    }
    if (o.Has("hoeher.ausnutz") && o["hoeher.ausnutz"] <= 1.0) {
        faults.Check(o["hoeher.nedcu"] <= o["hoeher.nrdcu"] * (1 + 1e-9), item,
                     "hoeher passes although nedcu > nrdcu");
    }
    // A block that is sized, one with a resistance, holds the load with the wall on it.
    if (o.Has("hoeher.nrdcu") && o["hoeher.nrdcu"] > 0) {
        faults.Check(o["hoeher.ausnutz"] <= 1.0, item, "a sized block fails its own check");
    }
    // No wall more slender than rho2 hw / dw = 27 passes at half the storey height; rho2 is 0.75
    // up to 17.5 cm, 0.9 up to 25 cm and 1 beyond.
    const double rho = dw <= 0.175 ? 0.75 : dw <= 0.25 ? 0.9 : 1.0;
    if (o.Has("halbe.ausnutz") && rho * item.gruppe.at("hw") / dw > 27 * (1 + 1e-12)) {
        faults.Check(o["halbe.ausnutz"] > 1.0 && Mentions(o, "> 27 => Nachweis nicht erbracht."),
                     item, "a wall more slender than 27 passes at half the storey height");
    }
}

void TfprLaws(const Item& item, const Outcome& o, Faults& faults) {
    const Keys& k = item.gruppe;
    // By hand: beta from the edge distance up to 1.5, or 1.3 across the wall; eta 0.85, or 1.0
    // in the accidental situation, unless given; gamma_M 1.5, or 1.3 in the accidental
    // situation, times 1.25 for a small cross-section.
    // A load in the wall's plane bears on it only as wide as the wall is thick.
    const double width = k.at("lri") == 1 ? k.at("bl") : std::min(k.at("bl"), k.at("dw"));
    const double area = width * k.at("ll");
    const bool accidental = k.at("kae") != 0;
    const double load = k.at("gamma_g") * k.at("paufg") + k.at("gamma_q") * k.at("paufq") +
                        (k.at("kae") == 1 ? k.at("gamma_a") * k.at("paufa") : 0.0);
    // beta stays 1 unless A1 <= 2 t² and |e| <= t / 6.
    const double dw = k.at("dw");
    const bool small = area <= 2 * dw * dw * (1 + 1e-12);
    const bool central = std::abs(k.at("el")) <= dw / 6 * (1 + 1e-12);
    const double beta = !(small && central) ? 1.0
                        : k.at("lri") == 1  ? 1.3
                                            : std::min(1.5, 1.0 + 0.1 * k.at("al") / k.at("ll"));
    const double eta = k.at("eta") > 0 ? k.at("eta") : accidental ? 1.0 : 0.85;
    const double gammaM = (accidental ? 1.3 : 1.5) * (std::trunc(k.at("kkw")) != 0 ? 1.25 : 1.0);
    const double strength = beta * eta * item.mate.at("fk") / gammaM;
    faults.Check(Near(o["flaeche"], area), item, "flaeche is not min(bl, dw) ll");
    faults.Check(Near(o["nedc"], load), item, "nedc is not gG Gk + gQ Qk");
    faults.Check(Near(o["sigma_d"], load / area / 1000), item, "sigma_d is not NEdc / A1");
    faults.Check(
        Near(o["sigma_r"], strength), item,
        "sigma_r " + Number(o["sigma_r"]) + " is not beta eta fk / gamma_M " + Number(strength));
    faults.Check(Near(o["nrdc"], strength * area * 1000), item, "nrdc is not sigma_r A1");
    const double u = o["ausnutzung"];
    const bool passed = Mentions(o, "Nachweis ist erbracht");
    faults.Check(passed != Mentions(o, "Nachweis ist nicht erbracht"), item,
                 "has not exactly one verdict");
    faults.Check(passed == (u <= 1.0), item, "the verdict disagrees with ausnutzung " + Number(u));
    if (!Near(o["nedc"], o["nrdc"], 1e-9)) {
        faults.Check(passed == (o["nedc"] <= o["nrdc"]), item,
                     "the verdict disagrees with NEdc and NRdc");
    }
    faults.Check(Mentions(o, "2 * t²||Bedingung erfüllt") == small &&
                     Mentions(o, "2 * t²||Bedingung nicht erfüllt") == !small,
                 item, "the condition on A1 <= 2 t² reads wrongly");
    faults.Check(Mentions(o, "t/6||Bedingung erfüllt") == central &&
                     Mentions(o, "t/6||Bedingung nicht erfüllt") == !central,
                 item, "the condition on e <= t/6 reads wrongly");
    faults.Check(Mentions(o, "β =  1.000, da die Voraussetzungen") == !(small && central), item,
                 "does not say that its conditions forbid beta > 1");
}

/// The wall triangle, 0.866 L high, and the floor over L - 1.155 yd carry down to the supports.
void WoelLaws(const Item& item, const Outcome& o, Faults& faults) {
    const Keys& k = item.gruppe;
    const double l = k.at("lw") + 2.0 * k.at("la") / 3.0;
    const double wall = (k.at("b") / 100.0 * k.at("gamma_w") + 2.0 * k.at("putz")) * 0.433 * l * l;
    const double floorLength = std::clamp(l - 1.155 * k.at("yd"), 0.0, l);
    const double floorG = k.at("md") == 1 ? k.at("agk") * floorLength : 0.0;
    const double floorQ = k.at("md") == 1 ? k.at("aqk") * floorLength : 0.0;
    const double g = o["system.agk"] + o["system.bgk"];
    const double q = o["system.aqk"] + o["system.bqk"];
    faults.Check(Near(o["system.syslen"], l), item, "syslen is not lw + 2 la / 3");
    if (k.at("me") != 1) {
        faults.Check(Near(g, wall + floorG, 2e-3, 1e-6), item,
                     "permanent support forces " + Number(g) + " do not sum to wall and floor " +
                         Number(wall + floorG));
        faults.Check(
            Near(q, floorQ, 2e-3, 1e-6), item,
            "variable support forces " + Number(q) + " do not sum to the floor " + Number(floorQ));
        faults.Check(Near(o["system.agk"], o["system.bgk"], 1e-6, 1e-9) &&
                         Near(o["system.aqk"], o["system.bqk"], 1e-6, 1e-9),
                     item, "a symmetric arch gives unequal supports");
    } else {
        // A point load adds what of it reaches the span, and never more than itself and the
        // wall beside its spread.
        faults.Check(g >= (wall + floorG) * (1 - 2e-3) - 1e-6, item,
                     "a point load lowers the permanent support forces");
        faults.Check(q >= floorQ * (1 - 2e-3) - 1e-6 && q <= floorQ + k.at("eqk") + 1e-6, item,
                     "the variable support forces do not lie between the floor and the floor "
                     "with the whole point load");
    }
    faults.Check(o["system.max_m"] >= 0.0, item, "max_m is negative");
}

// ---------------------------------------------------------------------------------------------
// Generators

const std::vector<double> ConcreteStrengths = {12, 16, 20, 25, 30, 35, 45};
const std::vector<double> MasonryStrengths = {1.8, 2.6, 3.9, 5.0, 5.6, 6.0, 8.1, 9.4, 11.1};
const std::vector<double> SteelStrengths = {420, 500};

Keys Concrete(Random& r) {
    return {{"art", r.Chance(0.5) ? 0 : 2},
            {"fkBeton", r.Pick(ConcreteStrengths)},
            {"fkStahl", r.Pick(SteelStrengths)}};
}

Keys Masonry(Random& r) {
    return {{"art", 1},
            {"fk", r.Pick(MasonryStrengths)},
            {"fvk0", r.Pick(std::vector<double>{0.04, 0.09, 0.18, 0.22})},
            {"fbtcal", r.Chance(0.2) ? 0.0 : r.Pick(std::vector<double>{0.26, 0.39, 0.65})},
            {"fkStahl", r.Pick(SteelStrengths)}};
}

/// Now and then a member that cannot be built: a negative span or bearing, or a strength of 0.
void MemberEdges(Random& r, Item& item) {
    // An arch action over a member spans as the member does.
    if (r.Chance(0.02) && item.gruppe.contains("lw")) item.gruppe["lw"] = -item.gruppe["lw"];
    if (r.Chance(0.02) && item.gruppe.contains("la")) item.gruppe["la"] = -0.115;
    for (const char* key : {"lw", "la"}) {
        if (!item.arch.empty()) item.arch[key] = item.gruppe[key];
    }
    if (r.Chance(0.04)) {
        const char* which = r.Pick(std::vector<const char*>{"fk", "fkBeton", "fkStahl", "fvk0"});
        if (item.mate.contains(which)) item.mate[which] = 0.0;
    }
}

/// Factors that an engineer may enter, and now and then the plain ones.
void Factors(Random& r, Keys& keys) {
    const bool plain = r.Chance(0.1);
    keys["gamma_g"] = plain ? 1.0 : 1.35;
    keys["gamma_q"] = plain ? 1.0 : 1.5;
}

/// Now and then no load at all.
double LoadOrZero(Random& r, double low, double high, double step) {
    return r.Chance(0.05) ? 0.0 : r.Step(low, high, step);
}

Item Woel(Random& r) {
    Item item;
    Keys& k = item.gruppe;
    k = {{"b", r.Pick(std::vector<double>{11.5, 17.5, 24, 30, 36.5})},
         {"lw", r.Step(0.5, 3.5, 0.01)},
         {"la", r.Pick(std::vector<double>{0.115, 0.125, 0.175, 0.24})},
         {"gamma_w", r.Step(6, 20, 1)},
         {"putz", r.Chance(0.2) ? 0.0 : r.Step(0.1, 0.4, 0.01)},
         {"md", r.Chance(0.7) ? 1 : 0},
         {"agk", LoadOrZero(r, 2, 30, 0.1)},
         {"aqk", LoadOrZero(r, 0, 12, 0.1)},
         {"yd", r.Step(0.0, 2.5, 0.05)},
         {"me", r.Chance(0.4) ? 1 : 0},
         {"egk", LoadOrZero(r, 1, 40, 0.5)},
         {"eqk", LoadOrZero(r, 0, 25, 0.5)},
         {"xe", r.Step(-1.2, 1.2, 0.05)},
         {"ye", r.Step(0.1, 2.0, 0.05)},
         {"mp", 1},
         {"mg", 0}};
    Factors(r, k);
    return item;
}

/// A member over an opening, under a uniform load or now and then under an arch action of its
/// own span; its height and depth fit each other.
Item Opening(Random& r) {
    const double d = r.Pick(std::vector<double>{0.115, 0.175, 0.24, 0.30, 0.365, 0.50});
    Keys keys = {{"b", r.Pick(std::vector<double>{0.115, 0.175, 0.24, 0.30, 0.365})},
                 {"d", d},
                 {"h", d - r.Pick(std::vector<double>{0.03, 0.035, 0.04})},
                 {"lw", r.Step(0.6, 3.0, 0.01)},
                 {"la", r.Pick(std::vector<double>{0.0, 0.115, 0.125, 0.175, 0.24})},
                 {"mg", 0},
                 {"ggk", LoadOrZero(r, 1, 40, 0.1)},
                 {"gqk", LoadOrZero(r, 0, 20, 0.1)},
                 {"mit", 0}};
    Item item{.gruppe = keys};
    if (r.Chance(0.35)) {
        item.arch = Woel(r).gruppe;
        for (const char* key : {"lw", "la"}) item.arch[key] = keys[key];
        item.gruppe.erase("ggk");
        item.gruppe.erase("gqk");
        item.gruppe.erase("mg");
        item.gruppe["gw"] = r.Step(16, 25, 1);
    }
    return item;
}

Item Flas(Random& r) {
    Item item = Opening(r);
    // Other factors than the fixed ones must have no effect.
    item.gruppe["gamma_g"] = r.Chance(0.3) ? 1.0 : 1.35;
    item.gruppe["gamma_q"] = 1.5;
    item.mate = r.Chance(0.5) ? Concrete(r) : Masonry(r);
    MemberEdges(r, item);
    return item;
}

Item Stur(Random& r) {
    Item item = Opening(r);
    Factors(r, item.gruppe);
    item.mate = r.Chance(0.5) ? Concrete(r) : Masonry(r);
    MemberEdges(r, item);
    return item;
}

Item Riba(Random& r) {
    Item item;
    const double d = r.Pick(std::vector<double>{0.175, 0.24, 0.30, 0.365});
    item.gruppe = {{"b", r.Pick(std::vector<double>{0.20, 0.24, 0.25, 0.30})},
                   {"d", d},
                   {"h", d - r.Pick(std::vector<double>{0.03, 0.04})},
                   {"dd", r.Chance(0.5) ? 0.0 : 0.065},
                   {"lw", r.Step(2.0, 9.0, 0.01)},
                   {"la", r.Pick(std::vector<double>{0.0, 0.175, 0.24})},
                   {"q", LoadOrZero(r, 0.3, 1.2, 0.05)},
                   {"bh", r.Step(0.5, 3.0, 0.05)},
                   {"vlg", LoadOrZero(r, 0, 40, 0.5)},
                   {"vlq", LoadOrZero(r, 0, 15, 0.5)},
                   {"hlg", r.Chance(0.5) ? 0.0 : r.Step(-2, 2, 0.1)},
                   {"hlq", r.Chance(0.5) ? 0.0 : r.Step(-1, 1, 0.1)},
                   {"kra", r.Chance(0.3) ? 1 : 0},
                   {"mit", 0}};
    Factors(r, item.gruppe);
    item.mate = r.Chance(0.5) ? Concrete(r) : Masonry(r);
    MemberEdges(r, item);
    return item;
}

Item Bema(Random& r) {
    Item item;
    const bool inPlane = r.Chance(0.5);
    const double d = inPlane ? r.Step(0.5, 1.5, 0.125) : r.Pick(std::vector<double>{0.24, 0.365});
    const double sign = r.Chance(0.2) ? -1.0 : 1.0;             // a moment either way
    const double variableSign = r.Chance(0.15) ? -sign : sign;  // now and then against it
    // Mostly a compression, now and then a small tension.
    const double compression = r.Chance(0.3) ? 0.0 : r.Chance(0.15) ? 0.3 : -1.0;
    item.gruppe = {{"b", inPlane ? r.Pick(std::vector<double>{0.175, 0.24}) : 1.0},
                   {"d", d},
                   {"h", d - r.Pick(std::vector<double>{0.05, 0.065, 0.075})},
                   {"ksp", inPlane ? 1 : 0},
                   {"ng", compression * r.Step(0, 60, 1)},
                   {"nq", compression * r.Step(0, 20, 1)},
                   {"mg", sign * LoadOrZero(r, 0.5, 20, 0.1)},
                   {"mq", variableSign * LoadOrZero(r, 0, 8, 0.1)},
                   {"qg", LoadOrZero(r, 0.5, 25, 0.1)},
                   {"qq", LoadOrZero(r, 0, 10, 0.1)},
                   // Now and then no design, or shear among the results only.
                   {"kb", r.Chance(0.05) ? 0 : 1},
                   {"ks", r.Pick(std::vector<double>{1, 1, 1, 1, 1, 1, 2, 0})},
                   {"mit", 0},
                   {"gamma_m", 1.5},
                   {"gamma_s", 1.15}};
    Factors(r, item.gruppe);
    item.mate = Masonry(r);
    MemberEdges(r, item);
    return item;
}

Item Pres(Random& r) {
    Item item;
    const double dw = r.Pick(std::vector<double>{0.115, 0.175, 0.24, 0.30, 0.365});
    const double ll = r.Chance(0.05) ? 0.0 : r.Step(0.08, 0.40, 0.01);  // 0 reads as dw
    item.gruppe = {{"dw", dw},
                   // High enough, now and then, for a thin wall to be too slender.
                   {"hw", r.Step(2.4, 4.4, 0.05)},
                   {"gamma_w", r.Step(6, 20, 1)},
                   {"putz", r.Step(0.0, 0.3, 0.01)},
                   {"lri", r.Pick(std::vector<double>{-1, 0, 1})},
                   {"ll", ll},
                   {"bl", std::min(dw, r.Step(0.08, 0.40, 0.01))},
                   {"tl", r.Step(0.0, 0.6, 0.01)},
                   {"a1", r.Chance(0.3) ? 0.0 : r.Step(0.0, 2.0, 0.05)},
                   {"paufg", LoadOrZero(r, 2, 120, 0.1)},
                   {"paufq", LoadOrZero(r, 0, 60, 0.1)},
                   {"plg", r.Chance(0.5) ? 0.0 : r.Step(0, 30, 0.5)},
                   {"plq", r.Chance(0.5) ? 0.0 : r.Step(0, 10, 0.5)},
                   {"kld", r.Chance(0.5) ? 1 : 0},
                   {"ausg_gfx", 0}};
    Factors(r, item.gruppe);
    // Now and then sizes that the engineer prescribes; they hold where larger than required.
    if (r.Chance(0.2)) {
        item.gruppe["kissen_l_inp"] = r.Step(0.2, 0.8, 0.01);
        item.gruppe["kissen_h_inp"] = r.Step(0.0, 0.3, 0.0625);
        item.gruppe["kissen_b_inp"] = r.Chance(0.5) ? 0.0 : dw;
    }
    if (r.Chance(0.2)) {
        item.gruppe["unter_l_inp"] = r.Step(0.24, 1.24, 0.25);
        item.gruppe["unter_h_inp"] = r.Step(0.0, 0.5, 0.125);
    }
    // A strength of 0 leaves no resistance.
    item.mate = {{"art", 1}, {"fk", r.Chance(0.03) ? 0.0 : r.Pick(MasonryStrengths)}};
    if (r.Chance(0.3)) item.mate2 = {{"art", 1}, {"fk", r.Pick(MasonryStrengths)}};
    return item;
}

Item Tfpr(Random& r) {
    Item item;
    const double dw = r.Pick(std::vector<double>{0.115, 0.175, 0.24, 0.30, 0.365});
    const double ll = r.Step(0.05, 0.40, 0.01);
    item.gruppe = {
        {"dw", dw},
        {"ll", ll},
        {"bl", r.Step(0.05, 0.40, 0.01)},
        {"al", r.Step(0.0, 4 * ll, 0.01)},
        // Now and then right on the limit t / 6, in either direction.
        {"el", r.Chance(0.15) ? (r.Chance(0.5) ? 1 : -1) * dw / 6 : r.Step(-0.06, 0.06, 0.005)},
        {"lri", r.Chance(0.3) ? 1 : 0},
        // Decimals are cut off: 0.6 is no small cross-section.
        {"kkw", r.Pick(std::vector<double>{0, 0, 0, 1, 0.6, 2})},
        {"paufg", LoadOrZero(r, 2, 100, 0.1)},
        {"paufq", LoadOrZero(r, 0, 50, 0.1)},
        // Now and then the accidental situation; its load acts with the code 1 only.
        {"kae", r.Chance(0.8) ? 0 : r.Int(1, 2)},
        {"paufa", r.Step(0, 40, 0.5)},
        {"gamma_a", 1.0},
        {"eta", r.Chance(0.8) ? 0.0 : r.Step(0.7, 1.0, 0.05)}};
    Factors(r, item.gruppe);
    // A strength of 0 leaves no resistance.
    item.mate = {{"art", 1}, {"fk", r.Chance(0.03) ? 0.0 : r.Pick(MasonryStrengths)}};
    return item;
}

void Scale(Keys& keys, std::initializer_list<const char*> names, double factor) {
    for (const char* name : names) {
        if (keys.contains(name)) keys[name] *= factor;
    }
}

// ---------------------------------------------------------------------------------------------
// The table of kinds

/// A figure of the report that states a value of the results: the first line that begins with the
/// text, and which of its figures.
struct Figure {
    std::string line;
    int index = 0;
    std::string key;
};

struct Kind {
    std::string code;
    std::string tag;
    std::function<Item(Random&)> make;
    std::function<void(Item&, double)> load;      ///< multiplies the actions
    std::function<void(Item&, double)> strength;  ///< multiplies the strengths; may be empty
    std::function<void(Item&)> mirror;            ///< may be empty
    std::vector<std::string> rising;              ///< results that more load must not lower
    std::vector<std::string> falling;             ///< results that more strength must not raise
    std::function<void(const Item&, const Outcome&, Faults&)> laws;
    std::vector<Figure> figures;
};

/// The report and the results must state the same number, to the decimals printed. Returns
/// whether the figure was there to compare.
bool FigureAgrees(const Figure& figure, const Item& item, const Outcome& o, Faults& faults) {
    if (!o.Has(figure.key)) return false;
    for (const std::string& line : o.report) {
        if (!line.starts_with(figure.line)) continue;
        const std::vector<std::pair<double, int>> figures = FiguresOf(line);
        if (static_cast<int>(figures.size()) <= figure.index) return false;
        const auto [printed, decimals] = figures[static_cast<std::size_t>(figure.index)];
        const double half = 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9) + 1e-12;
        faults.Check(std::abs(printed - o[figure.key]) <= half, item,
                     "the report states " + figure.key + " as " + Number(printed) +
                         ", the results as " + Number(o[figure.key]) + ": " + line);
        return true;
    }
    return false;
}

void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.code;
}

void MaterialStrength(Item& item, double factor) {
    Scale(item.mate, {"fk", "fkBeton", "fkStahl", "fvk0", "fbtcal"}, factor);
    Scale(item.mate2, {"fk"}, factor);
}

void MemberLoad(Item& item, double factor) {
    Scale(item.gruppe, {"ggk", "gqk", "gw"}, factor);
    Scale(item.arch, {"agk", "aqk", "egk", "eqk", "gamma_w", "putz"}, factor);
}

/// A uniform load is its own mirror image.
void MirrorArch(Item& item) {
    if (!item.arch.empty()) item.arch["xe"] = -item.arch["xe"];
}

const std::vector<Kind> AllKinds = {
    {"M3",
     "woel",
     Woel,
     [](Item& item, double f) {
         Scale(item.gruppe, {"agk", "aqk", "egk", "eqk"}, f);
     },
     nullptr,
     [](Item& item) { item.gruppe["xe"] = -item.gruppe["xe"]; },
     {"system.agk", "system.aqk", "system.bgk", "system.bqk", "system.max_m"},
     {},
     WoelLaws,
     {{"maximales Moment", 0, "system.max_m"},
      {"Abstand von links|xM", 0, "system.xm"},
      {"Auflagerkraft links", 0, "system.agk"},
      {"Auflagerkraft links", 1, "system.aqk"},
      {"Auflagerkraft rechts", 0, "system.bgk"},
      {"Auflagerkraft rechts", 1, "system.bqk"},
      {"Systemlänge", 0, "system.syslen"}}},
    {"M4",
     "flas",
     Flas,
     MemberLoad,
     MaterialStrength,
     MirrorArch,
     {"bemessung.erf_as", "bemessung.ausnutz_a", "bemessung.ausnutz_b", "system.max_m"},
     {"bemessung.erf_as", "bemessung.ausnutz_a", "bemessung.ausnutz_b"},
     FlasLaws,
     {{"maximales Moment", 0, "system.max_m"},
      {"Auflagerkraft links", 0, "system.agk"},
      {"Auflagerkraft links", 1, "system.aqk"},
      {"Auflagerkraft rechts", 0, "system.bgk"},
      {"Auflagerkraft rechts", 1, "system.bqk"},
      {"Biegung||erf.As1", 0, "bemessung.erf_as"},
      {"|zul_Qd", 0, "bemessung.zul_q"},
      {"Systemlänge", 0, "system.syslen"}}},
    {"M5",
     "stur",
     Stur,
     MemberLoad,
     MaterialStrength,
     MirrorArch,
     {"bemessung.erf_as", "bemessung.erf_as2", "bemessung.quer", "bemessung.erf_asw",
      "bemessung.ausnutz_fuge", "bemessung.ausnutz_stein", "bemessung.vorh_tau"},
     // Not the stirrups: their minimum grows with the tensile strength of the concrete.
     {"bemessung.erf_as", "bemessung.erf_as2", "bemessung.ausnutz_fuge", "bemessung.ausnutz_stein"},
     SturLaws,
     {{"max. Moment", 0, "system.max_m"},
      {"Auflagerkraft|Agk", 0, "system.agk"},
      {"Auflagerkraft|Agk", 1, "system.aqk"},
      {"Bemessungsquerkraft", 0, "bemessung.quer"},
      {"Biegung||erf.As1", 0, "bemessung.erf_as"},
      {"||erf.As2", 0, "bemessung.erf_as2"},
      {"Schub|vorh_τ", 0, "bemessung.vorh_tau"},
      {"Schub|vorh_τ", 1, "bemessung.zul_tau"},
      {"Systemlänge", 0, "system.syslen"}}},
    {"M6",
     "riba",
     Riba,
     [](Item& item, double f) {
         Scale(item.gruppe, {"q", "vlg", "vlq", "hlg", "hlq"}, f);
     },
     MaterialStrength,
     nullptr,
     {"bemessung.erf_as", "system.max_m", "system.quer", "bemessung.erf_asw", "bemessung.ausnutz",
      "bemessung.vorh_tau"},
     {"bemessung.erf_as", "bemessung.ausnutz"},
     RibaLaws,
     {{"max. Moment", 0, "system.max_m"},
      {"Auflagerkraft|Agk", 0, "system.agk"},
      {"Auflagerkraft|Agk", 1, "system.aqk"},
      {"Bemessungsquerkraft", 0, "system.quer"},
      {"Biegung|innen = außen", 0, "bemessung.erf_as"},
      {"Schub|vorh.τ", 0, "bemessung.vorh_tau"},
      {"Schub|vorh.τ", 1, "bemessung.zul_tau"},
      {"Systemlänge", 0, "system.syslen"}}},
    {"M7",
     "bema",
     Bema,
     // The normal force stays: compression helps, tension hurts.
     [](Item& item, double f) {
         Scale(item.gruppe, {"mg", "mq", "qg", "qq"}, f);
     },
     MaterialStrength,
     nullptr,
     {"biegung.erf_as", "schub.quer", "schub.ausnutz", "schub.vorh_tau"},
     {"biegung.erf_as", "schub.ausnutz"},
     BemaLaws,
     {{"Normalkraft", 0, "biegung.normalkraft"},
      {"Moment", 0, "biegung.moment"},
      {"Querkraft", 0, "schub.quer"},
      {"Bewehrung|erf.As1", 0, "biegung.erf_as"},
      {"|erf.As2", 0, "biegung.erf_as2"},
      {"Dehnungen", 0, "biegung.e_mauer"},
      {"|ε.S", 0, "biegung.e_stahl"},
      {"vorhanden", 0, "schub.vorh_tau"}}},
    {"M8",
     "pres",
     Pres,
     [](Item& item, double f) {
         Scale(item.gruppe, {"paufg", "paufq", "plg", "plq"}, f);
     },
     MaterialStrength,
     nullptr,
     {"unter.nedc", "unter.ausnutz", "unter.vorh_sigma"},
     {"unter.ausnutz"},
     PresLaws,
     {{"Auflast", 0, "unter.nedc"},
      {"Tragwiderstand", 0, "unter.nrdc"},
      {"erforderliche Schwellenlänge", 0, "kissen.l_erf"},
      {"gewählte Schwellenlänge", 0, "kissen.l_gew"},
      {"gewählte Schwellenhöhe", 0, "kissen.h_gew"},
      {"erforderliche Verteilungsbreite", 0, "hoeher.erf_breite"},
      {"gewählte Verteilungsbreite", 0, "hoeher.verteilbreite"}}},
    {"M9",
     "tfpr",
     Tfpr,
     [](Item& item, double f) {
         Scale(item.gruppe, {"paufg", "paufq", "paufa"}, f);
     },
     MaterialStrength,
     nullptr,
     {"nedc", "sigma_d", "ausnutzung"},
     {"ausnutzung"},
     TfprLaws,
     {{"Bemessungs-Einzellast", 0, "nedc"},
      {"Tragwiderstand", 0, "nrdc"},
      {"σ1r", 0, "sigma_r"},
      {"Teilfläche|A1", 0, "flaeche"}}},
};

/// Two items of which the second has more load, more strength, or is the first mirrored.
struct Pair {
    enum Relation { MoreLoad, MoreStrength, Mirrored } relation;
    int first = 0;
    int second = 0;
};

constexpr int Cases = 90;        ///< random items of each kind, each with its variants
constexpr int ItemsPerJob = 20;  ///< the most that a job may hold

class Verdicts : public testing::TestWithParam<Kind> {
protected:
    int Add(Item item) {
        item.name = "P" + std::to_string(items.size() + 1);
        items.push_back(std::move(item));
        return static_cast<int>(items.size()) - 1;
    }

    /// Runs the items from the given one on, in jobs of the largest size.
    void RunFrom(std::size_t first) {
        const Kind& kind = GetParam();
        for (std::size_t begin = first; begin < items.size(); begin += ItemsPerJob) {
            const std::vector<Item> batch(items.begin() + static_cast<std::ptrdiff_t>(begin),
                                          items.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                              items.size(), begin + ItemsPerJob)));
            const std::string stem = "job" + std::to_string(begin);
            const std::string job = folder.Write(stem + ".xml", Job(kind.code, kind.tag, batch));
            const support::Outcome run = support::RunTolmar({"--out", folder.Path(), job});
            ASSERT_EQ(run.exitCode, 0) << run.err << "\n" << support::Read(job);
            const std::string results = support::Read(folder / (stem + ".result.xml"));
            std::map<std::string, Outcome> read = ReadResults(results, kind.tag);
            ReadReport(support::Read(folder / (stem + ".rtf")), read);
            std::map<std::string, Outcome> arches = ReadResults(results, "woel");
            for (std::size_t k = 0; k < batch.size(); ++k) {
                const Item& item = batch[k];
                ASSERT_TRUE(read.contains(item.name)) << item.name << " has no result";
                Outcome& outcome = outcomes[item.name] = read[item.name];
                if (item.arch.empty()) continue;
                for (const auto& [key, value] : arches["W" + std::to_string(k + 1)].values) {
                    outcome.values["arch." + key] = value;
                }
            }
        }
    }

    const Outcome& Of(int i) { return outcomes[items[static_cast<std::size_t>(i)].name]; }

    std::vector<Item> items;
    std::vector<Pair> pairs;
    std::map<std::string, Outcome> outcomes;
    support::TempFolder folder;
};

TEST_P(Verdicts, HoldTheirLaws) {
    const Kind& kind = GetParam();
    Random random(20261229 + static_cast<std::uint64_t>(kind.code[1]));

    // Random items, each with one of more load, one of more strength and one mirrored.
    for (int c = 0; c < Cases; ++c) {
        const Item base = kind.make(random);
        const int b = Add(base);
        Item heavier = base;
        kind.load(heavier, random.Uniform(1.01, 1.8));
        pairs.push_back({Pair::MoreLoad, b, Add(heavier)});
        if (kind.strength) {
            Item stronger = base;
            kind.strength(stronger, random.Uniform(1.01, 1.8));
            pairs.push_back({Pair::MoreStrength, b, Add(stronger)});
        }
        if (kind.mirror) {
            Item mirrored = base;
            kind.mirror(mirrored);
            pairs.push_back({Pair::Mirrored, b, Add(mirrored)});
        }
    }
    const int bases = static_cast<int>(items.size());
    RunFrom(0);
    if (HasFatalFailure()) return;

    // Items right on the edge: the load of a random item scaled to a utilisation a hair below
    // and a hair above 1, as far as the check is linear in it.
    const std::size_t edges = items.size();
    for (int i = 0; i < bases; ++i) {
        const double u = Governing(Of(i));
        if (u <= 0.0 || u >= WithoutResistance || Of(i).failed) continue;
        const double hair = random.Pick(std::vector<double>{1e-13, 1e-9, 1e-6, 1e-3});
        Item below = items[static_cast<std::size_t>(i)];
        Item above = below;
        kind.load(below, (1 - hair) / u);
        kind.load(above, (1 + hair) / u);
        const int lower = Add(below);
        pairs.push_back({Pair::MoreLoad, lower, Add(above)});
    }
    RunFrom(edges);
    if (HasFatalFailure()) return;

    Faults faults;
    int passed = 0;
    std::vector<int> compared(kind.figures.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Outcome& outcome = outcomes[items[i].name];
        GeneralLaws(items[i], outcome, faults);
        kind.laws(items[i], outcome, faults);
        for (std::size_t f = 0; f < kind.figures.size(); ++f) {
            compared[f] += FigureAgrees(kind.figures[f], items[i], outcome, faults) ? 1 : 0;
        }
        passed += ReadsPassed(outcome) ? 1 : 0;
    }
    for (std::size_t f = 0; f < kind.figures.size(); ++f) {
        EXPECT_GT(compared[f], 0) << "no line \"" << kind.figures[f].line << "\" for "
                                  << kind.figures[f].key;
    }

    for (const Pair& pair : pairs) {
        const Item& second = items[static_cast<std::size_t>(pair.second)];
        const Outcome& a = Of(pair.first);
        const Outcome& b = Of(pair.second);
        if (pair.relation == Pair::Mirrored) {
            const bool swapped = Near(a["system.agk"], b["system.bgk"], 1e-6, 1e-9) &&
                                 Near(a["system.aqk"], b["system.bqk"], 1e-6, 1e-9) &&
                                 Near(a["system.bgk"], b["system.agk"], 1e-6, 1e-9) &&
                                 Near(a["system.bqk"], b["system.aqk"], 1e-6, 1e-9);
            faults.Check(swapped, second, "mirrored, its support loads are not swapped");
            faults.Check(Near(a["system.max_m"], b["system.max_m"], 1e-6, 1e-9), second,
                         "mirrored, its largest moment differs");
            continue;
        }
        const bool more = pair.relation == Pair::MoreLoad;
        // More load must not lower, more strength must not raise. The values of a marked item
        // are no basis for anything, so only its mark counts.
        const bool comparable = !a.failed && !b.failed;
        for (const std::string& key : more ? kind.rising : kind.falling) {
            if (!comparable) break;
            if (!a.Has(key) || !b.Has(key)) continue;
            const double before = a[key];
            const double after = b[key];
            const bool law =
                more ? after >= before * (1 - 1e-9) - 1e-12 : after <= before * (1 + 1e-9) + 1e-12;
            faults.Check(law, second,
                         std::string(more ? "more load" : "more strength") + " takes " + key +
                             " from " + Number(before) + " to " + Number(after));
        }
        const bool aHolds = !a.failed && Governing(a) <= 1.0;
        const bool bHolds = !b.failed && Governing(b) <= 1.0;
        if (more) {
            faults.Check(aHolds || !bHolds, second,
                         "more load turns a failed item into a passed one");
        } else {
            faults.Check(!aHolds || bHolds, second,
                         "more strength turns a passed item into a failed one");
        }
    }

    EXPECT_EQ(faults.Count(), 0) << faults.Shown();
    // The generators must reach both sides of every verdict to be worth anything. An arch
    // action has none.
    EXPECT_GT(passed, 0);
    if (kind.tag != "woel") {
        EXPECT_LT(passed, static_cast<int>(items.size()));
    }
    std::printf("%s: %zu items, %d read as passed\n", kind.code.c_str(), items.size(), passed);
}

INSTANTIATE_TEST_SUITE_P(, Verdicts, testing::ValuesIn(AllKinds),
                         [](const auto& info) { return info.param.code; });

}  // namespace
