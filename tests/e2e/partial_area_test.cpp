// Partial-area pressure through the built program: the enhancement only where its conditions
// hold, arithmetic on the page that adds up, and the names of the material.

#include <gmock/gmock.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "kxdom/host.h"
#include "support/files.h"
#include "support/process.h"
#include "support/rtf.h"
#include "support/session.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

/// What one job of partial-area pressures gave: the report's lines, and the results.
struct Outcome {
    std::vector<std::string> lines;
    std::string results;

    /// A value of the item's result, which is its `gruppe` under result/tfpr.
    double Result(int item, const char* key) const {
        const kxdom::Document document(results, "job.result.xml");
        KXElement element = KXDOM_FindFirstChild(
            KXDOM_FindFirstChild(KXDOM_FindFirstChild(document.Root(), "result"), "tfpr"),
            "gruppe");
        for (int i = 0; i < item; ++i) element = KXDOM_FindNextChild(element, "gruppe");
        return KXDOM_GetDouble(element, key);
    }

    int Count(const std::string& piece) const {
        return static_cast<int>(std::ranges::count_if(
            lines, [&](const std::string& line) { return line.find(piece) != std::string::npos; }));
    }
};

class PartialArea : public testing::Test {
protected:
    Outcome Run(const std::string& items) {
        const std::string job =
            folder.Write("job.xml", support::Job("M9", "<tfpr>" + items + "</tfpr>"));
        const support::Outcome run = support::RunTolmar({"--out", folder.Path(), job});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return {support::RtfLines(support::Read(folder / "job.rtf")),
                support::Read(folder / "job.result.xml")};
    }

    support::TempFolder folder;
};

/// A plate of 0.1 m by 0.2 m at 1 m from the wall's end, on a wall 0.24 m thick, with fk = 3:
/// fd = 0.85 · 3 / 1.5 = 1.7 MN/m², so 0.02 m² carry 34 kN, and 51 kN with beta = 1 + 0.1 · 1 / 0.2
/// = 1.5. The loads are design values.
std::string Plate(const std::string& keys) {
    const std::string size = keys.find("bl=") == std::string::npos ? R"(bl="0.1" ll="0.2" )" : "";
    return R"(<gruppe name="P" dw="0.24" al="1" gamma_g="1" gamma_q="1" )" + size + keys +
           R"(><mateEC fk="3"/></gruppe>)";
}

// The enhancement presupposes A1 <= 2 t² = 0.1152 m² and |e| <= t / 6 = 0.04 m. Where either
// fails, beta is 1 in the resistance, on the page and in the verdict.
TEST_F(PartialArea, AnEnhancementWhoseConditionsFailIsNotCounted) {
    const struct {
        const char* keys;
        double load;       ///< kN
        const char* beta;  ///< the report's line on beta
        double sigmaR, nrdc;
        bool passes;
    } cases[] = {
        {"", 40, "1 + 0.1 * a1 / l1 <= 1.5 =    1.500", 2.55, 51, true},
        {R"(el="0.05")", 40, "mit β =  1.000, da die Voraussetzungen", 1.7, 34, false},
        {R"(el="-0.05")", 30, "mit β =  1.000, da die Voraussetzungen", 1.7, 34, true},
        // 0.2 · 0.6 = 0.12 m² > 0.1152 m²: 204 kN; with beta = 1 + 0.1 / 0.6 it would be 238 kN.
        {R"(bl="0.2" ll="0.6")", 220, "mit β =  1.000, da die Voraussetzungen", 1.7, 204, false},
        // Across the wall beta would be 1.3: 44.2 kN.
        {R"(lri="1")", 40, "mit β =  1.30 ( Belastung senkrecht", 2.21, 44.2, true},
        {R"(lri="1" el="0.05")", 40, "mit β =  1.000, da die Voraussetzungen", 1.7, 34, false},
    };
    std::string items;
    for (const auto& c : cases) {
        items += Plate(std::string(c.keys) + " paufg=\"" + std::to_string(c.load) + "\"");
    }
    const Outcome job = Run(items);

    std::vector<std::string> verdicts;
    std::vector<std::string> betas;
    for (const std::string& line : job.lines) {
        if (line.find("Nachweis ist") != std::string::npos) verdicts.push_back(line);
        if (line.starts_with("mit β")) betas.push_back(line);
    }
    ASSERT_EQ(verdicts.size(), std::size(cases));
    ASSERT_EQ(betas.size(), std::size(cases));
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.keys);
        EXPECT_THAT(betas[i], HasSubstr(c.beta));
        EXPECT_NEAR(job.Result(i, "sigma_r"), c.sigmaR, 1e-9);
        EXPECT_NEAR(job.Result(i, "nrdc"), c.nrdc, 1e-9);
        EXPECT_NEAR(job.Result(i, "ausnutzung"), c.load / c.nrdc, 1e-9);
        EXPECT_EQ(verdicts[i], c.passes ? "NEdc <= NRdc : Nachweis ist erbracht"
                                        : "NEdc > NRdc : Nachweis ist nicht erbracht !!!");
    }
    EXPECT_EQ(job.Count("mit β =  1.000, da die Voraussetzungen für β > 1 nicht erfüllt sind"), 4);
    EXPECT_EQ(job.Count("Achtung"), 0) << "no warning in place of a verdict";
}

/// The numbers of "σ1d = NEdc / A1 = N / (1000.0 * A) = s MN/m²".
std::vector<double> StressLine(const std::string& line) {
    static const std::regex numbers(R"(=\s*([\d.]+) / \(1000\.0 \*\s*([\d.]+)\) =\s*([\d.]+) MN)");
    std::smatch found;
    if (!std::regex_search(line, found, numbers)) return {};
    return {std::stod(found[1]), std::stod(found[2]), std::stod(found[3])};
}

// Each area in m², and its load, with the stress by hand, rounded to the three decimals printed:
// an area with three decimals would make the printed division disagree.
TEST_F(PartialArea, ThePrintedDivisionGivesThePrintedStress) {
    const struct {
        const char* size;
        const char* area;  ///< as printed
        double load, stress;
    } cases[] = {
        // 87.30 / 25.6 = 3.41016; by 26 it would be 3.358.
        {R"(bl="0.16" ll="0.16")", "0.025600", 87.3, 3.410},
        // 50 / 20.125 = 2.48447; by 20 it would be 2.500.
        {R"(bl="0.115" ll="0.175")", "0.020125", 50, 2.484},
        // 100 / 42.291 = 2.36457; by 42 it would be 2.381.
        {R"(bl="0.333" ll="0.127")", "0.042291", 100, 2.365},
    };
    std::string items;
    for (const auto& c : cases) {
        items += R"(<gruppe name="P" dw="0.365" gamma_g="1" gamma_q="1" paufg=")" +
                 std::to_string(c.load) + "\" " + c.size + R"(><mateEC fk="9"/></gruppe>)";
    }
    const Outcome job = Run(items);

    std::vector<std::vector<double>> printed;
    for (const std::string& line : job.lines) {
        if (line.starts_with("σ1d")) printed.push_back(StressLine(line));
    }
    ASSERT_EQ(printed.size(), std::size(cases));
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.size);
        ASSERT_EQ(printed[i].size(), 3u);
        const auto [load, area, stress] = std::tuple(printed[i][0], printed[i][1], printed[i][2]);
        EXPECT_NEAR(load, c.load, 0.005);
        EXPECT_EQ(area, std::stod(c.area));
        EXPECT_EQ(stress, c.stress);
        EXPECT_EQ(std::round(load / (1000.0 * area) * 1000.0) / 1000.0, stress);
        EXPECT_EQ(job.Count(std::string("Teilfläche|A1|=|") + c.area + "||m²"), 1);
    }
}

TEST_F(PartialArea, TheMaterialIsNamed) {
    const Outcome job = Run(
        R"(<gruppe name="P" dw="0.24" bl="0.1" ll="0.1" paufg="10" gamma_g="1.35" gamma_q="1.5">
           <mateEC nameKlasse="20" nameGrp="Hochlochziegel HLz" nameMrt="NM III" fk="7.2"/>
           </gruppe>)");
    EXPECT_THAT(job.lines, Contains("Steinfestigkeitsklasse 20"));
    EXPECT_THAT(job.lines, Contains("Steinart Hochlochziegel HLz"));
    EXPECT_THAT(job.lines, Contains("Mörtelgruppe NM III"));
}

// The example's two items hold both conditions: their numbers stay, the area gets its digits,
// the material its names.
TEST_F(PartialArea, TheExampleShowsItsAreasAndMaterials) {
    const support::Outcome run = support::RunTolmar(
        {"--out", folder.Path(), support::SourceFile("examples/m9-teilflaechenpressung.xml")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string text =
        support::RtfText(support::Read(folder / "m9-teilflaechenpressung.rtf"));
    for (const char* line :
         {"Teilfläche|A1|=|0.025600||m²", "87.30 / (1000.0 *  0.025600) =   3.410 MN/m²",
          "Steinfestigkeitsklasse 12", "Steinart Kalksandstein KS", "Mörtelgruppe NM IIa",
          "Teilfläche|A1|=|0.010000||m²", "24.15 / (1000.0 *  0.010000) =   2.415 MN/m²",
          "Steinart Porenbeton PP"}) {
        EXPECT_THAT(text, HasSubstr(line));
    }
}

// What the load line shows adds up to the NEdc below it: a variable load that acts against the
// pressure counts 0 (50 kN, not 30 kN, with the factors 1), and an accidental one is shown with
// its factor, 40 + 20 + 10 · 1.0 = 70 kN.
TEST_F(PartialArea, TheLoadLineShowsTheLoadsAsTheyCount) {
    const Outcome job = Run(Plate(R"(paufg="50" paufq="-20")") +
                            Plate(R"(paufg="40" paufq="20" paufa="10" gamma_a="1.0" kae="1")"));
    EXPECT_NEAR(job.Result(0, "nedc"), 50.0, 1e-9);
    EXPECT_NEAR(job.Result(1, "nedc"), 70.0, 1e-9);
    EXPECT_EQ(job.Count("|Qk|=|0.00||kN mit|γq =  1.00"), 1);
    EXPECT_EQ(job.Count("|Qk|=|-20.00"), 0);
    EXPECT_EQ(job.Count("|Ak|=|10.00||kN mit|γA =  1.00"), 1);
    EXPECT_EQ(job.Count("Bemessungs-Einzellast|NEdc|[kN]|50.00"), 1);
    EXPECT_EQ(job.Count("Bemessungs-Einzellast|NEdc|[kN]|70.00"), 1);
}

// The condition is on the eccentricity's size, which its line names so: t / 6 = 0.04 m.
TEST_F(PartialArea, TheEccentricityConditionNamesItsSize) {
    const Outcome job = Run(Plate(R"(paufg="20" el="-0.05")"));
    EXPECT_EQ(job.Count("||e||> t/6||Bedingung nicht erfüllt !!!"), 1);
}

// A load in the wall's plane bears on it only as wide as the wall is thick: A1 = min(b1, t) l1,
// and the condition A1 <= 2 t² is on that area. Across the wall the whole area counts.
TEST_F(PartialArea, ALoadInTheWallsPlaneCountsOnlyAsWideAsTheWall) {
    const struct {
        const char* keys;
        double area;       ///< m²
        double load;       ///< kN
        double nrdc;       ///< kN
        const char* wall;  ///< the width counted, as printed; "" where the whole counts
    } cases[] = {
        // 1.35 · 80 + 1.5 · 28 = 150 kN on 0.24 · 0.16 m² of 0.85 · 6 / 1.5 = 3.4 MN/m²:
        // 130.56 kN, not the 163.20 kN of 0.30 · 0.16 m².
        {R"(dw="0.24" bl="0.30" ll="0.16" al="0" paufg="80" paufq="28" fk="6")", 0.0384, 150,
         130.56, "0.240"},
        // 1.35 · 30 + 1.5 · 10 = 55.5 kN on 0.175 · 0.12 m² with beta = 1 + 0.1 · 0.24 / 0.12 =
        // 1.2: 1.2 · 2.8333 · 21 = 71.4 kN.
        {R"(dw="0.175" bl="0.20" ll="0.12" al="0.24" paufg="30" paufq="10" fk="5")", 0.021, 55.5,
         71.4, "0.175"},
        // 0.115 · 0.12 = 0.0138 m² <= 2 · 0.115² = 0.02645 m², so beta = 1.2 counts: 46.92 kN
        // against 1.35 · 20 + 1.5 · 10 = 42 kN.
        {R"(dw="0.115" bl="0.30" ll="0.12" al="0.24" paufg="20" paufq="10" fk="5")", 0.0138, 42,
         46.92, "0.115"},
        // Across the wall: 0.30 · 0.16 m² with beta = 1.3, 1.3 · 3.4 · 48 = 212.16 kN.
        {R"(dw="0.24" bl="0.30" ll="0.16" lri="1" paufg="100" paufq="40" fk="6")", 0.048, 195,
         212.16, ""},
    };
    std::string items;
    for (const auto& c : cases) {
        std::string keys = c.keys;
        const std::size_t fk = keys.find(" fk=");
        items += R"(<gruppe name="P" el="0" gamma_g="1.35" gamma_q="1.5" )" + keys.substr(0, fk) +
                 "><mateEC" + keys.substr(fk) + "/></gruppe>";
    }
    const Outcome job = Run(items);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.keys);
        EXPECT_NEAR(job.Result(i, "flaeche"), c.area, 1e-12);
        EXPECT_NEAR(job.Result(i, "nedc"), c.load, 1e-9);
        EXPECT_NEAR(job.Result(i, "nrdc"), c.nrdc, 1e-9);
        EXPECT_NEAR(job.Result(i, "ausnutzung"), c.load / c.nrdc, 1e-9);
        if (*c.wall != '\0') {
            EXPECT_EQ(job.Count(std::string(
                                    "Die Last ist breiter als die Wand: es zählt die Breite t = ") +
                                " " + c.wall + " m"),
                      1);
        }
    }
    EXPECT_EQ(job.Count("Die Last ist breiter als die Wand"), 3);
    EXPECT_EQ(job.Count("Teilfläche|A1|=|0.038400||m²"), 1);
    EXPECT_EQ(job.Count("|A1|<=  2 * t²||Bedingung erfüllt"), 4);
    EXPECT_EQ(job.Count("NEdc > NRdc : Nachweis ist nicht erbracht !!!"), 1);
}

// A permanent load that acts against the pressure counts with gamma_G,inf = 1.0, EN 1990 Table
// A1.2(B), and its line shows that factor.
TEST_F(PartialArea, APermanentLoadThatRelievesCountsWithOne) {
    const Outcome job = Run(
        // -40 + 1.5 · 85 = 87.5 kN > 3.4 · 25.6 = 87.04 kN; with 1.35 it was 73.5 kN.
        R"(<gruppe name="P" dw="0.24" bl="0.16" ll="0.16" al="0" el="0" paufg="-40" paufq="85"
           gamma_g="1.35" gamma_q="1.5"><mateEC fk="6"/></gruppe>)"
        // -10 + 1.5 · 34 = 41 kN > 1.2 · 1.7 · 20 = 40.8 kN; with 1.35 it was 37.5 kN.
        R"(<gruppe name="P" dw="0.24" bl="0.1" ll="0.2" al="0.4" el="0" paufg="-10" paufq="34"
           gamma_g="1.35" gamma_q="1.5"><mateEC fk="3"/></gruppe>)");
    EXPECT_NEAR(job.Result(0, "nedc"), 87.5, 1e-9);
    EXPECT_NEAR(job.Result(0, "nrdc"), 87.04, 1e-9);
    EXPECT_NEAR(job.Result(1, "nedc"), 41.0, 1e-9);
    EXPECT_NEAR(job.Result(1, "nrdc"), 40.8, 1e-9);
    EXPECT_EQ(job.Count("Auflast|Gk|=|-40.00||kN mit|γg =  1.00"), 1);
    EXPECT_EQ(job.Count("Auflast|Gk|=|-10.00||kN mit|γg =  1.00"), 1);
    EXPECT_EQ(job.Count("NEdc > NRdc : Nachweis ist nicht erbracht !!!"), 2);
}

// An accidental action is there or not: one that relieves counts 0. 0.16 · 0.16 m² with beta =
// 1 + 0.1 · 0.48 / 0.16 = 1.3, eta = 1.0 and gamma_M = 1.3 in the accidental situation resist
// 1.3 · 6 / 1.3 · 25.6 = 153.60 kN; they get 1.35 · 100 + 1.5 · 50 = 210 kN, not 150 kN with the
// -60 kN taken off: 210 / 153.6 = 1.367. A positive one of 20 kN counts: 230 kN.
TEST_F(PartialArea, AnAccidentalActionThatRelievesIsLeftOut) {
    const auto item = [](const char* paufa) {
        return std::string(R"(<gruppe name="P" dw="0.24" bl="0.16" ll="0.16" al="0.48" el="0"
            kae="1" paufg="100" paufq="50" gamma_g="1.35" gamma_q="1.5" gamma_a="1.0" paufa=")") +
               paufa + R"("><mateEC fk="6.0"/></gruppe>)";
    };
    const Outcome job = Run(item("-60") + item("20"));
    EXPECT_NEAR(job.Result(0, "nedc"), 210.0, 1e-9);
    EXPECT_NEAR(job.Result(0, "nrdc"), 153.6, 1e-9);
    EXPECT_NEAR(job.Result(0, "ausnutzung"), 210.0 / 153.6, 1e-9);
    EXPECT_NEAR(job.Result(1, "nedc"), 230.0, 1e-9);
    EXPECT_EQ(job.Count("|Ak|=|-60.00||kN|entlastend, nicht angesetzt"), 1);
    EXPECT_EQ(job.Count("|Ak|=|20.00||kN mit|γA =  1.00"), 1);
    EXPECT_EQ(job.Count("NEdc > NRdc : Nachweis ist nicht erbracht !!!"), 2);
}

// Sizes without meaning end the job and name the key, for the kind that the module code writes: a
// wall of no thickness, whose conditions and strength need one, and a long-term factor above 1,
// which would raise the strength. A negative thickness fails without resistance, as before.
TEST_F(PartialArea, SizesWithoutMeaningEndTheJob) {
    const auto item = [](const char* keys) {
        return std::string(R"(<gruppe name="T1" bl="0.1" ll="0.2" paufg="40" gamma_g="1"
                              gamma_q="1" )") +
               keys + R"(><mateEC fk="3"/></gruppe>)";
    };
    const auto run = [&](const char* module, const char* keys) {
        const std::string job =
            folder.Write("job.xml", support::Job(module, "<tfpr>" + item(keys) + "</tfpr>"));
        return support::RunTolmar({"--out", folder.Path(), job});
    };
    const struct {
        const char* keys;
        const char* message;
    } refused[] = {
        {R"(dw="0")", R"(Pressung in tfpr "T1" nicht berechenbar: dw muss größer als 0 sein)"},
        {R"(dw="0.24" eta="5")", R"(Langzeitfaktor eta in tfpr "T1" darf höchstens 1 sein)"},
        {R"(dw="0.24" eta="1.0001")", R"(Langzeitfaktor eta in tfpr "T1" darf höchstens 1 sein)"},
    };
    for (const auto& [keys, message] : refused) {
        const support::Outcome outcome = run("M9", keys);
        EXPECT_EQ(outcome.exitCode, 1) << keys;
        EXPECT_THAT(outcome.err, HasSubstr(message)) << keys;
        EXPECT_EQ(run("M8", keys).exitCode, 0) << keys << ": the kind is not written";
    }
    // eta = 1 is the most it may be: 1.0 · 3 / 1.5 · 0.02 m² = 40 kN.
    ASSERT_EQ(run("M9", R"(dw="0.24" eta="1")").exitCode, 0);
    EXPECT_THAT(support::Read(folder / "job.result.xml"), HasSubstr(R"(ausnutzung="1")"));
    ASSERT_EQ(run("M9", R"(dw="-0.24")").exitCode, 0);
    EXPECT_THAT(support::Read(folder / "job.result.xml"),
                HasSubstr(R"(nedc="40" nrdc="0" ausnutzung="999")"));
}

}  // namespace
