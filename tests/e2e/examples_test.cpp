#include <gmock/gmock.h>

#include <cmath>
#include <sstream>

#include "kxdom/host.h"
#include "support/files.h"
#include "support/process.h"
#include "support/rtf.h"

namespace {

struct Expected {
    const char* kind;
    int item;             ///< from 0
    const char* element;  ///< below the item's "gruppe"; "" for that itself
    const char* key;
    double value;  ///< by hand, to be met within 0.3 %
};

struct Sketches {
    int count = 0;
    std::string
        label;  ///< a word that only sketches hold; "." is the origin mark of unlabelled ones
    int labelled = 0;  ///< how many of them hold it
};

struct Example {
    std::string name;
    Sketches sketches;
    int warnings = 0;  ///< lines with "Achtung" or "!!!"
    std::vector<Expected> results;
    std::vector<std::string> lines;  ///< in the order of the report, with single blanks
    int marked = 0;                  ///< items with the failure mark
};

void PrintTo(const Example& example, std::ostream* out) {
    *out << example.name;
}

// Window: L = 1.67, the wall 3.785 kN/m² in a triangle 1.446 m high, the floor over 1.0925 m.
// Md = 1.35 * 5.474 * L² / 12 + 27.975 * 1.0925 / 2 * (L / 2 - 1.0925 / 4).
// Door: L = 2.67, the floor 5.6 * 2.208 / 2 on each support, the post 12 kN at 1.785 m.
Example Gewoelbe() {
    return {
        "m3-gewoelbe",
        {4, "qD", 2},
        0,
        {{"woel", 0, "system", "agk", 10.206},
         {"woel", 0, "system", "max_m", 10.304},
         {"woel", 1, "system", "aqk", 10.160},
         {"woel", 1, "system", "bqk", 14.205}},
        {"Lasten über den Öffnungen", "Gewölbewirkung Küchenfenster (nach DIN EN 1996 (EC6))",
         "Systemlänge l = 1.670 m", "Teilsicherheits-Lastbeiwerte γg = 1.350 γq = 1.500",
         "aus Mauerwerk qM = 5.47 kN/m", "aus DeckenAuflagerlast agk = 14.50 kN/m aqk = 5.60 kN/m",
         "Schnittgrößen", "maximales Moment max_Md = 10.30 kNm", "Gewölbewirkung Terrassentür",
         "Einflussbreite l = 1.386 m", "keine Öffnungen liegen."}};
}

// q = 17.4 kN/m, lambda = L / (4 * 0.34), zul_q = 0.14 * 175 * 0.34 * (lambda + 0.4) /
// (lambda - 0.4), with L = 1.0933 and 1.8433; each against the design support force q L / 2.
// Double door: the wall 1.5933 * 4.360 / 4, the floor 9.5 * 0.8715 / 2, itself 1.988 * 1.5933 / 2.
Example Flachsturz() {
    return {"m4-flachsturz",
            {4, "qD", 1},
            1,
            {{"flas", 0, "system", "max_m", 2.600},
             {"flas", 0, "bemessung", "zul_q", 24.83},
             {"flas", 0, "bemessung", "ausnutz_a", 0.3831},
             {"flas", 1, "system", "agk", 7.460},
             {"flas", 2, "bemessung", "ausnutz_b", 1.048}},
            {"Flachsturz Zimmertür", "mit fk = 2.90 MN/m² mit fyk = 500.00 MN/m²",
             "zul_Qd = 24.83 kN > vorh_Qd = 9.51 kN", "Flachsturz Doppeltür",
             "Eigengewicht des Sturzes gs = 1.99 kN/m", "aus Gewölbewirkung Wand Wohnzimmer",
             "Wandgewicht (incl. Putz) gw = 4.36 kN/m\n", "Flachsturz Durchgang Flur",
             "zul_Qd = 15.31 kN < vorh_Qd = 16.04 kN", "Achtung: Querschnitt reicht nicht aus !"},
            1};
}

// Window: q = 32.55 kN/m over 1.92 m; mu = 0.138 gives omega = 0.149; the minimum stirrups
// 0.16 * 2.21 / 500 * 2400 govern. Door: the variable loads of the door in m3-gewoelbe; its own
// weight 0.24 * (0.365 * 25 + 2 * 0.25) with the plaster of both faces.
// Cellar: V = 7.047 kN on b d = 0.365 * 0.20 m² of the effective depth, 0.0965 MN/m², against
// (0.22 + 0.4 * 0.1162) / 1.5 = 0.1777.
Example Sturz() {
    return {"m5-sturz",
            {4, "qD", 1},
            0,
            {{"stur", 0, "system", "max_m", 15.0},
             {"stur", 0, "bemessung", "erf_as", 1.87},
             {"stur", 0, "bemessung", "quer", 25.39},
             {"stur", 0, "bemessung", "erf_asw", 1.698},
             {"stur", 1, "system", "bqk", 14.205},
             {"stur", 2, "bemessung", "vorh_tau", 0.09653},
             {"stur", 2, "bemessung", "ausnutz_fuge", 0.5434}},
            {"Sturz Wohnzimmerfenster (nach DIN EN 1996 (EC6))\n", "max. Moment max.Md = 15.00 kNm",
             "Biegung erf.As1 = 1.87 cm² gewählt", "Schub VEd VRd,ct VRd,max VRd,sy asw",
             "Sturz Terrassentür", "Eigengewicht des Sturzes gSt = 2.31 kN/m",
             "Wandgewicht (incl. Putz) gwk = 8.75 kN/m\n",
             "Deckenauflagerkraft ADgk = 14.50 kN/m ADqk = 5.60 kN/m",
             "Einzellast Pegk = 18.00 kN Peqk = 12.00 kN", "bei xm = ", "Sturz Kellerfenster",
             "Schub vorh_τ = 0.097 MN/m² zul_τ = 0.178 MN/m²", "wegen Fugenversagen"}};
}

// Eaves: q = 1.56 + 0.252 + 1.83 kN/m over 5.92 m; a ring anchor carries 45 kN (EN 1996-1-1
// 8.5.1.4), about the steel 15.955 - 45 * 0.11 = 11.005 kNm, so mu = 0.0598 (b d² fcd = 184.0
// kNm), omega = 0.0618 (b d fcd = 707.2 kN) and As = (43.69 + 45) / 43.48 = 2.040 cm².
// Garage: q = 0.75 + 0.105 kN/m over 3.67 m; V = 1.415 kN on b d = 0.25 * 0.20 m².
Example Ringbalken() {
    return {"m6-ringbalken",
            {4, "Grundriss", 2},
            0,
            {{"riba", 0, "system", "max_m", 15.955},
             {"riba", 0, "bemessung", "erf_as", 2.040},
             {"riba", 1, "system", "max_m", 1.4395},
             {"riba", 1, "bemessung", "vorh_tau", 0.0283}},
            {"Ringbalken Traufwand", "Dicke der Dämmung dd = 6.5 cm",
             "gesamt von links ges_ld = 3.64 kN/m", "Zugkraft (Ringanker) Zd = 45.0 kN",
             "Biegung innen = außen erf.As = 2.0", "Ringbalken Garagenwand",
             "Schub vorh.τ = 0.028 MN/m² zul.τ = 0.121 MN/m²"}};
}

// Cellar wall: the normal force ranges from -1.35 * 20 to -20 kN, the permanent part alone at 1.0.
// The least compression asks for more steel: Ms = 14.475 + 20 * 0.1175 = 16.825 kNm, with
// fd = 0.85 * 5.6 / 1.5 = 3.173 MN/m² mu = 16.825 / (1.0 * 0.30² * 3173) = 0.0589 with the steel
// at 5 and the masonry at 0.937 per mille, xi = 0.1578, ka 0.3487, z = 28.35 cm,
// As = (1682.5 / 28.35 - 20) / 43.48 = 0.905 cm². The
// shear counts on it too: 23.4 kN on b d = 1.0 * 0.30 m², 0.078 MN/m², against the units'
// 0.45 * 0.39 * sqrt(1 + 0.0548 / 0.39) / 1.5 = 0.1249.
// Parapet: 21.6 kN on b d = 0.24 * 0.80 m² against the units' 0.45 * 0.39 / 1.5.
Example BewehrtesMauerwerk() {
    return {"m7-bewehrtes-mauerwerk",
            {2, ".", 2},
            0,
            {{"bema", 0, "biegung", "normalkraft", -20.0},
             {"bema", 0, "biegung", "moment", 14.475},
             {"bema", 0, "biegung", "erf_as", 0.905},
             {"bema", 0, "schub", "vorh_tau", 0.078},
             {"bema", 0, "schub", "ausnutz", 0.6243},
             {"bema", 1, "schub", "ausnutz", 0.9615}},
            {"Bewehrtes Mauerwerk Kellerwand", "Normalkraft Nd = -20.00 kN",
             "Bewehrung erf.As1 = 0.91 cm²", "Schubbemessung (Plattenschub)",
             "Normalkraft Nd = -20.00 kN", "zulässig zul_τ = 0.125 MN/m²",
             "Bewehrtes Mauerwerk Brüstung Loggia", "Querkraft VEd = 21.60 kN",
             "Schubbemessung (Scheibenschub)"}};
}

// Lintel: fd = 2.21 MN/m² on 0.24 * 0.24 m². Half the storey lies 1.375 - 0.5 m below it, where
// the load has spread to l = 0.24 + 0.875 / 1.73 = 0.7458 m and the wall adds 1.35 * 3.785 *
// (0.7458 * 0.875 + 0.5058 * 0.5) = 4.627 kN; phi = 0.85 - 0.0011 (2.75 / 0.365)² = 0.7876, so
// NRdc = 0.7458 * 0.365 * 2.21 * 0.7876 = 473.78 kN.
// Girder: 144.02 kN; the wall takes 530.4 kN/m, of which the line load uses 26.4, so the pad needs
// 0.16 + (144.02 - 84.86) / 504 m, laid as 0.28 m. Its near edge lies 0.90 - 0.06 = 0.84 m =
// 3 * 0.28 m from the wall's end: beta = 1 + 0.1 * 3 = 1.3, NRdc = 1.3 * 2.21 * 0.24 * 0.28, and
// its load of 147.35 kN needs 147.35 / (1.3 * 530.4) = 0.2137 m. At half the storey height,
// 1.0625 m below the pad, the load has spread to 0.28 + 2 * 1.0625 / 1.73 = 1.5083 m; the wall
// there, beside the bearing 0.25 m deep and beside the pad's 0.28 m, weighs 1.35 * 3.38 *
// (1.5083 * 1.0625 + 1.3483 * 0.25 + 1.2283 * 0.0625) = 9.201 kN, and with 139.8 kN, the pad's
// 0.154 kN and the line load 26.4 * 1.5083 = 39.82 kN makes 188.974 kN. The wall is 0.24 m
// thick, so rho2 = 0.9.
// Purlin: 101.7 kN need 101.7 / 353.6 m of the wall; two units are 0.49 m, and to spread the load
// from the bearing's 0.16 m at 60 degrees 1.73 * 0.33 / 2 = 0.285 m high, laid as 0.375 m, so the
// wall down to the block weighs 1.35 * 1.8 * (0.615 * 0.49 - 0.24 * 0.16) = 0.639 kN.
Example Auflagerpressung() {
    return {"m8-auflagerpressung",
            {3, "E", 3},
            0,
            {{"pres", 0, "unter", "nrdc", 127.30},
             {"pres", 0, "halbe", "nedc", 71.2095 + 4.627},
             {"pres", 0, "halbe", "nrdc", 473.78},
             {"pres", 1, "unter", "vorh_sigma", 4.501},
             {"pres", 1, "kissen", "l_erf", 0.2137},
             {"pres", 1, "kissen", "nrdc", 193.07},
             {"pres", 1, "halbe", "nedc", 188.974},
             {"pres", 2, "hoeher", "erf_breite", 0.2876},
             {"pres", 2, "hoeher", "nedcu", 102.339},
             {"pres", 2, "hoeher", "nrdcu", 173.26},
             {"pres", 2, "hoeher", "ausnutz", 102.339 / 173.26}},
            {"Auflagerpressung Sturzauflager",
             "aus Sturz Terrassentür Auflager B",
             "NEdc < NRdc Nachweis erfüllt !",
             "Pressung in halber Geschosshöhe",
             "(Annahme: Wand oben und unten durch Massivdecken gehalten, ρ2 = 1.00)",
             "Abminderung Φ = Φ2 0.788",
             "=> Nachweis erbracht.",
             "NEdc > NRdc Nachweis nicht erfüllt !",
             "Betonschwelle erforderlich, gewählt C20/25",
             "gewählte Schwellenlänge [m] 0.280",
             "gewählte Schwellenhöhe [m] 0.0625",
             "Erhöhungsfaktor beta 1.300",
             "design.Druckfestigkeit fd [MN/m²] 2.210",
             "(Annahme: Wand oben und unten durch Massivdecken gehalten, ρ2 = 0.90)",
             "Gewicht des Mauerwerks [kN] 9.20",
             "Gesamtlast [kN] 188.97",
             "=> Nachweis erbracht.",
             "Untermauerung mit höherer Steinfestigkeitsklasse",
             "gewählte Bereichshöhe [m] 0.3750",
             "=> Nachweis erbracht."}};
}

// Post: 87.3 kN on 0.0256 m² against 1.3 * 0.85 * 6 / 1.5.
// Plate: 24.15 kN on 0.01 m² against 1.3 * 0.85 * 2.6 / 1.5.
Example Teilflaechenpressung() {
    return {"m9-teilflaechenpressung",
            {2, ".", 2},
            1,
            {{"tfpr", 0, "", "sigma_d", 3.410},
             {"tfpr", 0, "", "sigma_r", 4.420},
             {"tfpr", 1, "", "ausnutzung", 1.261}},
            {"Teilflächenpressung Stütze Mittelpfette", "Tragwiderstand NRdc [kN] 113.15",
             "NEdc <= NRdc : Nachweis ist erbracht", "Belastung wirkt senkrecht zur Wandebene",
             "NEdc > NRdc : Nachweis ist nicht erbracht !!!"}};
}

std::vector<Example> AllExamples() {
    return {Gewoelbe(),         Flachsturz(),          Sturz(), Ringbalken(), BewehrtesMauerwerk(),
            Auflagerpressung(), Teilflaechenpressung()};
}

double Result(const kxdom::Document& document, const Expected& where) {
    const KXElement result = KXDOM_FindFirstChild(document.Root(), "result");
    KXElement element = KXDOM_FindFirstChild(KXDOM_FindFirstChild(result, where.kind), "gruppe");
    for (int i = 0; i < where.item; ++i) element = KXDOM_FindNextChild(element, "gruppe");
    if (*where.element != '\0') element = KXDOM_FindFirstChild(element, where.element);
    return KXDOM_GetDouble(element, where.key);
}

/// The text with one blank for each run of them. Line ends stay, so a wrapped line shows.
std::string WithSingleBlanks(const std::string& text) {
    std::string squeezed;
    for (const char c : text) {
        if (c != ' ' || !squeezed.ends_with(' ')) squeezed += c;
    }
    return squeezed;
}

int CountWord(const std::string& text, const std::string& wanted) {
    std::istringstream words(text);
    int count = 0;
    for (std::string word; words >> word;) count += word == wanted ? 1 : 0;
    return count;
}

class Examples : public testing::TestWithParam<Example> {
protected:
    void SetUp() override {
        const std::string job = support::SourceFile("examples/" + GetParam().name + ".xml");
        const support::Outcome outcome = support::RunTolmar({"--out", folder.Path(), job});
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
        ASSERT_EQ(outcome.err, "");
    }

    std::string Output(const char* ending) const { return folder / (GetParam().name + ending); }

    support::TempFolder folder;
};

TEST_P(Examples, ResultsAgreeWithTheHandCalculation) {
    const std::string xml = support::Read(Output(".result.xml"));
    const kxdom::Document document(xml, Output(".result.xml"));
    for (const Expected& expected : GetParam().results) {
        EXPECT_NEAR(Result(document, expected), expected.value, 0.003 * std::abs(expected.value))
            << "item " << expected.item << ", " << expected.element << " " << expected.key;
    }
    EXPECT_EQ(support::Count(xml, "fehler="), GetParam().marked);
}

TEST_P(Examples, WordProcessorShowsTheLinesAndEachSketchOnce) {
    const Sketches& sketches = GetParam().sketches;
    const std::string rtf = support::Read(Output(".rtf"));
    EXPECT_EQ(support::RtfFault(rtf), "");
    EXPECT_THAT(support::RtfPictures(rtf), testing::SizeIs(sketches.count));

    const std::string text = WithSingleBlanks(support::Render(Output(".rtf")).text);
    EXPECT_EQ(CountWord(text, sketches.label), sketches.labelled);
    std::size_t position = 0;
    for (const std::string& line : GetParam().lines) {
        position = text.find(line, position);
        ASSERT_NE(position, std::string::npos) << "no \"" << line << "\" in its place in\n" << text;
        position += line.size();
    }
    EXPECT_EQ(support::Count(text, "Achtung") + support::Count(text, "!!!"), GetParam().warnings);
    for (const char* marker : {"#Z", "#V", "@", "|", "\\", "%", "{", "}"}) {
        EXPECT_EQ(support::Count(text, marker), 0) << marker;
    }
}

INSTANTIATE_TEST_SUITE_P(, Examples, testing::ValuesIn(AllExamples()),
                         [](const auto& info) { return info.param.name.substr(0, 2); });

}  // namespace
