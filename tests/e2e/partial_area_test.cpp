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

}  // namespace
