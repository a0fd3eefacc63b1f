// Bearings through the built program, each beside its hand calculation: how far the load spreads
// down to half the storey height, that the sizes along the wall go by the bearing's length, and
// that results, report, sketch and the sizes written back show the same remedies.

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "kxdom/host.h"
#include "support/emf.h"
#include "support/files.h"
#include "support/process.h"
#include "support/rtf.h"

namespace {

using testing::Contains;

constexpr const char* StrongerMasonry = "Untermauerung mit höherer Steinfestigkeitsklasse";

/// One run of bearings, each drawn, and what came back of it.
class Bearings {
public:
    /// Each item is the attributes of a `gruppe` and its materials.
    explicit Bearings(const std::vector<std::string>& items) {
        std::string xml =
            R"(<job progname="KELD" modulename="M8" version="1.0">)"
            R"(<info norm="36" laendercode="1" bModularisieren="1" progDesc="Auflager"/>)"
            R"(<input nPage="1"><pres>)";
        for (std::size_t k = 0; k < items.size(); ++k) {
            xml += "<gruppe name=\"B" + std::to_string(k + 1) + "\" ausg_gfx=\"1\" " + items[k] +
                   "</gruppe>";
        }
        xml += "</pres></input></job>";
        const std::string job = m_folder.Write("job.xml", xml);
        const support::Outcome run = support::RunTolmar({"--out", m_folder.Path(), job});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        m_document = std::make_unique<kxdom::Document>(support::Read(m_folder / "job.result.xml"),
                                                       m_folder / "job.result.xml");

        const std::string rtf = support::Read(m_folder / "job.rtf");
        for (const std::string& line : support::RtfLines(rtf)) {
            if (line.starts_with("Auflagerpressung B")) m_sections.emplace_back();
            if (!m_sections.empty()) m_sections.back().push_back(line);
        }
        for (const support::RtfPicture& picture : support::RtfPictures(rtf)) {
            m_pictures.push_back(support::emf::Parse(picture.bytes));
            m_sketches.push_back(m_pictures.back().Strings());
        }
        EXPECT_EQ(m_sections.size(), items.size());
        EXPECT_EQ(m_sketches.size(), items.size());
    }

    /// The item's result element, such as "halbe"; 0 when it has none.
    KXElement Result(int item, const char* element) const {
        return KXDOM_FindFirstChild(Nth(Path({"result", "pres"}), item), element);
    }
    double Number(int item, const char* element, const char* key) const {
        return KXDOM_GetDouble(Result(item, element), key);
    }

    /// Whether the item's own input got that size written back.
    bool WroteBack(int item, const char* key) const {
        return *KXDOM_GetString(Nth(Path({"input", "pres"}), item), key) != '\0';
    }

    /// Its lines of the report, from its heading on.
    const std::vector<std::string>& Section(int item) const { return m_sections.at(item); }

    /// The texts of its sketch.
    const std::vector<std::string>& Sketch(int item) const { return m_sketches.at(item); }

    /// Its sketch, 200 device units to the metre.
    const support::emf::Picture& Picture(int item) const { return m_pictures.at(item); }

private:
    KXElement Path(std::initializer_list<const char*> names) const {
        KXElement element = m_document->Root();
        for (const char* name : names) element = KXDOM_FindFirstChild(element, name);
        return element;
    }
    static KXElement Nth(KXElement parent, int item) {
        KXElement gruppe = KXDOM_FindFirstChild(parent, "gruppe");
        for (int k = 0; k < item; ++k) gruppe = KXDOM_FindNextChild(gruppe, "gruppe");
        return gruppe;
    }

    support::TempFolder m_folder;
    std::unique_ptr<kxdom::Document> m_document;
    std::vector<std::vector<std::string>> m_sections;
    std::vector<std::vector<std::string>> m_sketches;
    std::vector<support::emf::Picture> m_pictures;
};

// A wall 11.5 cm thick with fk = 6: fd = 0.85 · 6 / 1.5 = 3.4 MN/m², so it carries 391 kN/m. The
// load 1.35 · 200 + 1.5 · 80 = 390 kN needs a pad of 390 / 391 = 0.997 m, laid as 1.00 m. At
// 0.115 m² that is larger than 2 t² = 0.02645 m² and gets no enhancement, so with its own weight it
// fails its 391 kN and grows to 1.01 m; it overhangs the bearing by 0.4475 m and so is 8 courses,
// 0.50 m, high. Half the storey lies 1.50 - 0.50 = 1.00 m below it, where the load has spread by
// s = 1.00 / 1.73 = 0.578 m, towards the wall's end only as far as the pad's near edge lies from
// it, a1 - 0.4475. At a1 = 0.3 the pad has no room to be centred and lies flush with the end: 10
// courses, 0.625 m, for its inner overhang of 0.595 m, and s = 0.875 / 1.73 = 0.5058 m.
std::string ThinWall(const char* a1) {
    return std::string(
               "dw='0.115' hw='3.0' gamma_w='14' putz='0.25' lri='1' bl='0.115' "
               "ll='0.115' paufg='200' paufq='80' gamma_g='1.35' gamma_q='1.5' a1='") +
           a1 + "'><mateEC art='1' fk='6'/>";
}

TEST(Bearing, AtHalfTheStoreyHeightTheLoadSpreadsNoFurtherThanTheWallsEnd) {
    const struct {
        const char* a1;
        double length;  ///< m
    } cases[] = {
        {"1.0", 1.01 + 0.5780 + 0.5525},  // 0.5525 m to the end
        {"0.3", 1.01 + 0.5058},           // flush with the end
        {"3.0", 1.01 + 2 * 0.5780},       // room on both sides
    };
    std::vector<std::string> items;
    for (const auto& c : cases) items.push_back(ThinWall(c.a1));
    const Bearings run(items);
    for (int k = 0; k < static_cast<int>(items.size()); ++k) {
        EXPECT_TRUE(run.Result(k, "kissen")) << cases[k].a1;
        EXPECT_NEAR(run.Number(k, "halbe", "verteilbreite"), cases[k].length, 0.0005)
            << cases[k].a1;
    }

    // At a1 = 1.0: the wall over l = 2.1405 m down to that level, and beside the pad's length,
    // (2.1405 · 1.00 + (2.1405 - 1.01) · 0.50) m² at 1.35 (0.115 · 14 + 0.5) kN/m², is 7.707 kN;
    // the pad weighs 1.35 (25 · 0.115 + 0.5) · 1.01 · 0.50 = 2.301 kN. phi = 0.85 - 0.0011 (0.75 ·
    // 3.0 / 0.115)² = 0.4289, so NRdc = 0.115 · 2.1405 · 0.4289 · 3.4 = 358.99 kN.
    EXPECT_NEAR(run.Number(0, "kissen", "l_gew"), 1.01, 1e-9);
    EXPECT_NEAR(run.Number(0, "halbe", "nedc"), 390 + 7.707 + 2.301, 0.005);
    EXPECT_NEAR(run.Number(0, "halbe", "nrdc"), 358.99, 0.01);
    EXPECT_NEAR(run.Number(0, "halbe", "ausnutz"), 400.008 / 358.99, 0.0001);
    EXPECT_THAT(run.Section(0), Contains("Verteilungsbreite|[m]|2.141"));
    EXPECT_THAT(run.Section(0), Contains("Tragwiderstand|NRdc|[kN]|358.99"));
    EXPECT_THAT(run.Section(0), Contains("Abminderung Φ = Φ2||0.429"));
    EXPECT_THAT(run.Section(0), Contains("zul_σ < σh => Nachweis nicht erbracht."));
}

// In a wall of 0.365 m with fk = 3.9, fd = 0.85 · 3.9 / 1.5 = 2.21 MN/m², a bearing 0.10 m long
// takes 1.35 · 100 + 1.5 · 10 = 150 kN. The wall carries 2210 · 0.365 = 806.65 kN/m, so the pad
// must be 0.10 + (150 - 80.665) / 806.65 = 0.186 m long, laid as 0.19 m: shorter along the wall
// than it is wide across it. Its overhang of 0.045 m makes it one course, 0.0625 m, high; half of
// 2.75 m lies 1.3125 m below it, s = 1.3125 / 1.73 = 0.7587 m, and the end of the wall, 0.955 m
// from the pad, is out of reach. The load spreads from the pad's length: 0.19 + 2 · 0.7587 m.
TEST(Bearing, AtHalfTheStoreyHeightTheLoadSpreadsFromThePadsLengthAlongTheWall) {
    const Bearings run(
        {"dw='0.365' hw='2.75' gamma_w='14' putz='0' lri='0' bl='0.2' ll='0.1' "
         "paufg='100' paufq='10' gamma_g='1.35' gamma_q='1.5' a1='1.0'>"
         "<mateEC art='1' fk='3.9'/>"});
    EXPECT_NEAR(run.Number(0, "kissen", "l_gew"), 0.19, 1e-9);
    EXPECT_NEAR(run.Number(0, "kissen", "b_gew"), 0.365, 1e-9);
    EXPECT_NEAR(run.Number(0, "kissen", "h_gew"), 0.0625, 1e-9);
    EXPECT_NEAR(run.Number(0, "halbe", "verteilbreite"), 0.19 + 2 * 1.3125 / 1.73, 1e-6);
    EXPECT_THAT(run.Section(0), Contains("Verteilungsbreite|[m]|1.707"));

    // Beside the pad the wall reaches down to its foot over l - 0.19 m, not l - 0.365 m: the wall
    // weighs 1.35 · 0.365 · 14 · (1.70734 · 1.3125 + 1.51734 · 0.0625) = 16.113 kN, the pad
    // 1.35 · 25 · 0.365 · 0.19 · 0.0625 = 0.146 kN, on top of the 150 kN of the bearing.
    EXPECT_NEAR(run.Number(0, "halbe", "nedc"), 150 + 16.113 + 0.146, 0.001);
    EXPECT_THAT(run.Section(0), Contains("Gewicht des Mauerwerks|[kN]|16.11"));
}

// A bearing 0.30 m wide across a wall of 0.30 m and 0.10 m long along it takes 150 kN at 5.0
// MN/m²: more than the wall carries, within the 5.1 of the masonry below. The wall carries
// 510 kN/m, less the line load of 10 kN/m beside the bearing, so the block must be
// 0.10 + (150 - 51) / 500 = 0.298 m long, laid as 0.49 m. To reach its ends at 60 degrees from the
// bearing's length it must be 1.73 · 0.39 / 2 high where it lies centred, and 1.73 · 0.39 where
// it grows to one side: where the load spreads to one side, or where a centred block would reach
// past the wall's end.
TEST(Bearing, SizesAlongTheWallGoByTheBearingsLength) {
    const std::string item =
        "dw='0.30' bl='0.30' ll='0.10' hw='2.75' gamma_w='10' paufg='150' plg='10' "
        "gamma_g='1' gamma_q='1' ";
    const std::string materials = "><mateEC art='1' fk='3'/><mateEC2 art='1' fk='9'/>";
    // At half the storey height, 1.375 m down, the load has spread from the bearing's 0.10 m by
    // s = 0.7948 m, and towards the wall's end no further than a1.
    constexpr double S = 1.375 / 1.73;
    const struct {
        const char* spread;
        double required, chosen;  ///< height of the block, m
        double length;            ///< at half the storey height, m
    } cases[] = {{"lri='1' a1='1'", 1.73 * 0.39 / 2, 0.375, 0.10 + 2 * S},
                 {"lri='1' a1='0'", 1.73 * 0.39, 0.75, 0.10 + S},
                 {"lri='-1' a1='0'", 1.73 * 0.39, 0.75, 0.10 + S}};
    std::vector<std::string> items;
    for (const auto& c : cases) items.push_back(item + c.spread + materials);
    const Bearings run(items);

    for (int k = 0; k < static_cast<int>(items.size()); ++k) {
        const auto& c = cases[k];
        SCOPED_TRACE(c.spread);
        EXPECT_FALSE(run.Result(k, "kissen"));
        EXPECT_NEAR(run.Number(k, "hoeher", "erf_breite"), 0.298, 1e-9);
        EXPECT_NEAR(run.Number(k, "hoeher", "verteilbreite"), 0.49, 1e-9);
        EXPECT_NEAR(run.Number(k, "hoeher", "erfhoehe"), c.required, 1e-9);
        EXPECT_NEAR(run.Number(k, "hoeher", "verteilhoehe"), c.chosen, 1e-9);
        // The wall on the block, 3 kN/m² · c.chosen · 0.49 m, the line load beside the bearing,
        // 10 · 0.39, and the bearing load.
        EXPECT_NEAR(run.Number(k, "hoeher", "nedcu"), 150 + 3.9 + 3 * 0.49 * c.chosen, 1e-9);

        // The line load counts beside the bearing's length: 10 (l - 0.10) kN.
        EXPECT_NEAR(run.Number(k, "halbe", "verteilbreite"), c.length, 1e-9);
        EXPECT_NEAR(run.Number(k, "halbe", "nedc"),
                    150 + 10 * (c.length - 0.10) + 3 * c.length * 1.375, 1e-9);
    }
    EXPECT_THAT(run.Section(0), Contains("Linienlast|[kN]|15.90"));
    EXPECT_THAT(run.Section(1), Contains("Linienlast|[kN]|7.95"));
    EXPECT_THAT(run.Section(0), Contains("gewählte Bereichshöhe|[m]|0.3750"));
    EXPECT_THAT(run.Section(1), Contains("gewählte Bereichshöhe|[m]|0.7500"));
    // The block's resistance goes by the wall's own fd, which stands beside it.
    EXPECT_THAT(run.Section(0), Contains("design.Druckfestigkeit|fd|[MN/m²]|1.700"));
}

// fd = 1.7 MN/m²; 1.0 m from the wall's end beta = 1.5 and the bearing of 0.24 · 0.20 m² carries
// 122.4 kN, at the end beta = 1.0 and 81.6 kN.
TEST(Bearing, ResultsReportSketchAndInputShowTheSameRemedies) {
    const std::string wall = "dw='0.24' hw='2.6' gamma_w='10' lri='0' gamma_g='1' gamma_q='1' ";
    const char* plain = "><mateEC art='1' fk='3'/>";
    const struct {
        const char* what;
        std::string item;
        bool pad, block;
        double blockUtilisation;
    } cases[] = {
        {"the bearing suffices", "a1='1.0' bl='0.24' ll='0.2' paufg='100'" + std::string(plain),
         false, false, 0},
        {"a pad", "bl='0.24' ll='0.2' paufg='150'" + std::string(plain), true, false, 0},
        // On fd = 2.267 of the masonry below, 150 kN need a pad of 0.28 m, flush with the wall's
        // end, 0.125 m high and 0.21 kN heavy, which holds 152.3 kN there but only 114.2 kN on
        // the wall's own fd. The block under it carries 150.21 kN: 0.2 + (150.21 - 81.6) / 408
        // = 0.368 m, laid as 0.49 m; flush with the end too, it is 1.73 · 0.21, so 0.375 m, high:
        // under it NEdc = 150.21 + 2.4 (0.375 · 0.49 + (0.49 - 0.28) 0.125), with the wall beside
        // the pad, against NRdc = 1.7 · 0.24 · 0.49 · 1000.
        {"a pad on masonry only slightly stronger",
         "bl='0.24' ll='0.2' paufg='150'><mateEC art='1' fk='3'/><mateEC2 art='1' fk='4'/>", true,
         true, 150.714 / 199.92},
        // 80 kN on a bearing 0.24 m long need no more of the wall than that length: the block is
        // 0.24 m long and one course high, and holds 97.92 kN against 80 + 2.4 · 0.125 · 0.24.
        {"stronger masonry that need not spread the load",
         "bl='0.12' ll='0.24' paufg='80'><mateEC art='1' fk='3'/><mateEC2 art='1' fk='9'/>", false,
         true, 80.072 / 97.92},
    };
    std::vector<std::string> items;
    for (const auto& c : cases) items.push_back(wall + c.item);
    const Bearings run(items);

    for (int k = 0; k < static_cast<int>(items.size()); ++k) {
        const auto& c = cases[k];
        SCOPED_TRACE(c.what);
        EXPECT_EQ(run.Result(k, "kissen") != 0, c.pad);
        EXPECT_EQ(run.WroteBack(k, "kissen_l_gew"), c.pad);
        const auto padReported = [](const std::string& line) {
            return line.starts_with("Betonschwelle erforderlich");
        };
        EXPECT_EQ(std::ranges::any_of(run.Section(k), padReported), c.pad);

        EXPECT_EQ(run.Result(k, "hoeher") != 0, c.block);
        EXPECT_EQ(run.WroteBack(k, "unter_h_gew"), c.block);
        EXPECT_EQ(std::ranges::count(run.Section(k), StrongerMasonry) == 1, c.block);
        EXPECT_EQ(std::ranges::count(run.Sketch(k), "s2") == 1, c.block);
        if (c.block) {
            EXPECT_NEAR(run.Number(k, "hoeher", "ausnutz"), c.blockUtilisation, 1e-9);
        }
    }
    EXPECT_THAT(run.Section(2), Contains("design.Druckfestigkeit|fd|[MN/m²]|2.267"));
    EXPECT_THAT(run.Section(3), Contains("zugehörige Bereichshöhe|[m]|0.000"));
}

// A bearing of 1.0 m on a wall 0.115 m thick, at its end, fk = 3.9: fd = 2.21 MN/m², so it carries
// 1.0 · 0.115 · 2210 = 254.15 kN against 1.35 · 140 + 1.5 · 42 = 252 kN. Half of 2.75 m below it
// the load has spread to l = 1.0 + 1.375 / 1.73 = 1.7948 m, and the wall adds 1.35 (0.115 · 12 +
// 0.5) · 1.7948 · 1.375 = 6.263 kN. There phi = 0.85 - 0.0011 (0.75 · 2.75 / 0.115)² = 0.4962, so
// NRdc = 1.7948 · 0.115 · 2.21 · 0.4962 = 226.33 kN < 258.26 kN: the wall buckles where the bearing
// holds.
TEST(Bearing, TheWallAtHalfTheStoreyHeightIsCheckedWhereTheBearingHolds) {
    const Bearings run(
        {"dw='0.115' hw='2.75' bl='0.115' ll='1.0' a1='0' lri='-1' tl='0' "
         "paufg='140' paufq='42' gamma_g='1.35' gamma_q='1.5' gamma_w='12' "
         "putz='0.25'><mateEC art='1' fk='3.9'/>",
         // Half the storey lies within the bearing 1.5 m deep.
         "dw='0.115' hw='2.75' bl='0.115' ll='1.0' a1='0' lri='-1' tl='1.5' "
         "paufg='140' paufq='42' gamma_g='1.35' gamma_q='1.5' gamma_w='12' "
         "putz='0.25'><mateEC art='1' fk='3.9'/>"});
    EXPECT_NEAR(run.Number(0, "unter", "ausnutz"), 252 / 254.15, 1e-4);
    EXPECT_NEAR(run.Number(0, "halbe", "nedc"), 258.263, 0.001);
    EXPECT_NEAR(run.Number(0, "halbe", "nrdc"), 226.33, 0.01);
    EXPECT_NEAR(run.Number(0, "halbe", "ausnutz"), 258.263 / 226.33, 1e-4);
    EXPECT_THAT(run.Section(0), Contains("Abminderung Φ = Φ2||0.496"));
    EXPECT_THAT(run.Section(0), Contains("zul_σ =  Φ*fd|[MN/m²]|1.097"));
    EXPECT_THAT(run.Section(0), Contains("zul_σ < σh => Nachweis nicht erbracht."));

    // Half the storey lies within the second bearing, so the wall is checked at its foot, over
    // its length without spread and with no wall beside it: NRdc = 1.0 · 0.115 · 2.21 · 0.4962 =
    // 126.10 kN < 252 kN.
    EXPECT_NEAR(run.Number(1, "halbe", "verteilbreite"), 1.0, 1e-12);
    EXPECT_NEAR(run.Number(1, "halbe", "nedc"), 252.0, 1e-9);
    EXPECT_NEAR(run.Number(1, "halbe", "nrdc"), 126.10, 0.005);
    EXPECT_THAT(run.Section(1), Contains("Pressung in der Wand am Fuß des Auflagers"));
    EXPECT_THAT(run.Section(1), Contains("zul_σ < σh => Nachweis nicht erbracht."));
    for (const std::vector<std::string>& section : {run.Section(0), run.Section(1)}) {
        EXPECT_THAT(section, testing::Not(Contains(testing::HasSubstr("da NEdc < NRdc"))));
    }
}

// fd = 2.21 MN/m² for fk = 3.9. Each bearing's beta by hand: 1 + 0.1 a / l, at most 1.5, however
// far from the end; but 1 where the loaded area exceeds 2 t².
TEST(Bearing, TheEnhancementFollowsTheDistanceAndNeedsASmallArea) {
    const struct {
        const char* what;
        std::string item;
        double beta, nrdc, utilisation;
    } cases[] = {
        // 80 · 1.35 + 20 · 1.5 = 138 kN on 0.24 · 0.20 m² at 0.05 m from the end
        {"two-sided spread 0.05 m from the end",
         "dw='0.24' bl='0.24' ll='0.20' a1='0.05' lri='0' paufg='80' paufq='20'", 1.025,
         1.025 * 0.048 * 2210, 138 / (1.025 * 0.048 * 2210)},
        // 110 · 1.35 + 42.8 · 1.5 = 212.7 kN on 0.0875 m² > 2 · 0.175² = 0.06125 m²
        {"an area larger than 2 t²",
         "dw='0.175' bl='0.175' ll='0.50' a1='1.0' lri='1' paufg='110' paufq='42.8'", 1.0,
         0.0875 * 2210, 212.7 / (0.0875 * 2210)},
        // Beyond three lengths from the end beta goes on growing: 1 + 0.1 · 0.61 / 0.20
        {"just beyond three lengths", "dw='0.24' bl='0.24' ll='0.20' a1='0.61' lri='0' paufg='80'",
         1.305, 1.305 * 0.048 * 2210, 108 / (1.305 * 0.048 * 2210)},
        // From five lengths on it is 1.5
        {"far from the end", "dw='0.24' bl='0.24' ll='0.20' a1='1.0' lri='0' paufg='80'", 1.5,
         1.5 * 0.048 * 2210, 108 / (1.5 * 0.048 * 2210)},
    };
    std::vector<std::string> items;
    for (const auto& c : cases) {
        items.push_back(c.item +
                        " hw='2.75' gamma_w='12' gamma_g='1.35' gamma_q='1.5'>"
                        "<mateEC art='1' fk='3.9'/>");
    }
    const Bearings run(items);
    for (int k = 0; k < static_cast<int>(items.size()); ++k) {
        const auto& c = cases[k];
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(run.Number(k, "unter", "zul_sigma"), c.beta * 2.21, 1e-9);
        EXPECT_NEAR(run.Number(k, "unter", "nrdc"), c.nrdc, 1e-6);
        EXPECT_NEAR(run.Number(k, "unter", "ausnutz"), c.utilisation, 1e-9);
    }
    EXPECT_THAT(run.Section(0), Contains("Erhöhungsfaktor|beta||1.025"));
    EXPECT_THAT(run.Section(0), Contains("NEdc > NRdc|Nachweis nicht erfüllt !"));
    EXPECT_THAT(run.Section(1), Contains("Erhöhungsfaktor|beta||1.000"));
    EXPECT_THAT(run.Section(1),
                Contains("mit β = 1.000, da A1 =  0.087500 m² > 2 * t² =  0.061250 m²"));
    EXPECT_THAT(run.Section(2), Contains("Erhöhungsfaktor|beta||1.305"));
    EXPECT_THAT(run.Section(3), testing::Not(Contains(testing::HasSubstr("da A1 ="))));
}

// A variable load that acts against the pressure may be absent: 1.35 · 60 = 81 kN, not 51 kN, on
// 0.2 · 0.2 m² at the wall's end, which carries 0.04 · 1473.3 = 58.93 kN with fk = 2.6.
TEST(Bearing, AVariableLoadAgainstThePressureRelievesNothing) {
    const Bearings run(
        {"dw='0.24' hw='2.75' gamma_w='12' bl='0.2' ll='0.2' a1='0' lri='1' "
         "paufg='60' paufq='-20' plg='5' plq='-8' gamma_g='1.35' "
         "gamma_q='1.5'><mateEC art='1' fk='2.6'/>"});
    EXPECT_NEAR(run.Number(0, "unter", "nedc"), 81.0, 1e-9);
    EXPECT_NEAR(run.Number(0, "unter", "nrdc"), 58.933, 0.001);
    EXPECT_GT(run.Number(0, "unter", "ausnutz"), 1.0);
    EXPECT_THAT(run.Section(0), Contains("Einzellast|Egk|[kN]|60.00||Eqk|[kN]|0.00"));
    EXPECT_THAT(run.Section(0), Contains("Linienlast|Lgk|[kN/m]|5.00||Lqk|[kN/m]|0.00"));
}

// Pads by hand, each with its load F + 1.35 (25 · b + 2 · putz) l h + (l - ll) · line load, its
// resistance beta · fd · b · l, and its required length load / (beta · fd · b).
TEST(Bearing, APadLiesOnTheWallAndPassesItsOwnCheck) {
    const std::string wall = "hw='2.75' gamma_w='12' gamma_g='1.35' gamma_q='1.5' ";
    const struct {
        const char* what;
        std::string item;
        double length, height, load, nrdc, required;
        const char* fd;  ///< printed beside its NRdc
    } cases[] = {
        // 120 + 27.75 · 0.15 = 124.16 kN on fd = 2.833 need 0.2564 m, laid as 0.26 m. Centred it
        // would reach 0.025 m past the end: flush, it overhangs 0.08 m inward, two courses, and
        // gets no enhancement. 124.16 + 0.192 + 0.11 · 27.75 = 127.407 kN.
        {"flush with the end",
         "dw='0.175' bl='0.175' ll='0.15' a1='0.03' lri='1' paufg='60' paufq='26' plg='15' "
         "plq='5' kld='1' putz='0'><mateEC art='1' fk='5.0'/>",
         0.26, 0.125, 127.407, 0.85 * 5.0 / 1.5 * 175 * 0.26, 127.407 / (0.85 * 5.0 / 1.5 * 175),
         "2.833"},
        // 302.265 kN need 0.5699 m, laid as 0.57 m; at 0.1368 m² > 2 t² it gets no enhancement,
        // and with its weight, 303.203 kN, it fails its 302.33 kN. At 0.58 m, three courses:
        // 302.265 + 1.35 · 6.5 · 0.58 · 0.1875 = 303.219 kN.
        {"lengthened until it holds",
         "dw='0.24' bl='0.24' ll='0.30' a1='0.14' lri='1' paufg='150' paufq='66.51' "
         "putz='0.25'><mateEC art='1' fk='3.9'/>",
         0.58, 0.1875, 303.219, 2.21 * 0.24 * 0.58 * 1000, 303.219 / (2.21 * 240), "2.210"},
        // 99.9 kN on fd = 2.833 of the masonry below need 0.147 m, laid as 0.15 m, centred and
        // 0.975 m from the end: beta = 1.5. It bears on that masonry: 1.5 · 2.833 · 0.036. Its
        // load needs 0.098 m, less than the bearing's 0.10 m, which is printed.
        {"on stronger masonry",
         "dw='0.24' bl='0.24' ll='0.10' a1='1.0' paufg='60' paufq='12.6' putz='0'>"
         "<mateEC art='1' fk='2.6'/><mateEC2 art='1' fk='5.0'/>",
         0.15, 0.0625, 99.976, 1.5 * 0.85 * 5.0 / 1.5 * 240 * 0.15, 0.10, "2.833"},
        // The entered 0.8 m, 0.35 m overhang, six courses: 99.9 + 1.35 · 6 · 0.8 · 0.375 =
        // 102.33 kN. At 0.192 m² > 2 t² it gets no enhancement, but the wall's own fd carries
        // 1.473 · 0.24 · 0.8 = 282.9 kN: no block is needed, and the pad lies on the wall.
        {"long enough for the wall's own masonry",
         "dw='0.24' bl='0.24' ll='0.10' a1='1.0' paufg='60' paufq='12.6' putz='0' "
         "kissen_l_inp='0.8'><mateEC art='1' fk='2.6'/><mateEC2 art='1' fk='5.0'/>",
         0.8, 0.375, 102.33, 0.85 * 2.6 / 1.5 * 240 * 0.8, 0.2894, "1.473"},
    };
    std::vector<std::string> items;
    for (const auto& c : cases) items.push_back(wall + c.item);
    const Bearings run(items);
    for (int k = 0; k < static_cast<int>(items.size()); ++k) {
        const auto& c = cases[k];
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(run.Number(k, "kissen", "l_gew"), c.length, 1e-9);
        EXPECT_NEAR(run.Number(k, "kissen", "h_gew"), c.height, 1e-9);
        EXPECT_NEAR(run.Number(k, "kissen", "nedc"), c.load, 0.001);
        EXPECT_NEAR(run.Number(k, "kissen", "nrdc"), c.nrdc, 0.01);
        EXPECT_NEAR(run.Number(k, "kissen", "l_erf"), c.required, 0.0001);
        EXPECT_LE(run.Number(k, "kissen", "ausnutz"), 1.0);
        EXPECT_THAT(run.Section(k),
                    Contains(std::string("design.Druckfestigkeit|fd|[MN/m²]|") + c.fd));
    }
    EXPECT_THAT(run.Section(0), Contains("gewählte Schwellenhöhe|[m]|0.1250"));
    EXPECT_THAT(run.Section(0), Contains("Erhöhungsfaktor|beta||1.000"));
    EXPECT_THAT(run.Section(1), Contains("erforderliche Schwellenlänge|[m]|0.572"));
    EXPECT_THAT(run.Section(1), Contains("gewählte Schwellenlänge|[m]|0.580"));
    EXPECT_THAT(run.Section(1),
                Contains("mit β = 1.000, da A1 =  0.139200 m² > 2 * t² =  0.115200 m²"));
    EXPECT_THAT(run.Section(2), Contains("gewählte Schwellenhöhe|[m]|0.0625"));
    EXPECT_THAT(run.Section(2), Contains("Erhöhungsfaktor|beta||1.500"));

    // The block under the pad on stronger masonry carries the pad: 99.976 kN need
    // 0.10 + (99.976 - 35.36) / 353.6 = 0.2827 m of the wall, laid as 0.49 m, 1.73 · 0.34 / 2 =
    // 0.294 m high, laid as 0.375 m; the wall on it, beside the pad over its height too, weighs
    // 1.35 · 2.88 (0.375 · 0.49 + (0.49 - 0.15) 0.0625) = 0.797 kN.
    EXPECT_NEAR(run.Number(2, "hoeher", "erf_breite"), 0.28274, 0.00001);
    EXPECT_NEAR(run.Number(2, "hoeher", "verteilbreite"), 0.49, 1e-9);
    EXPECT_NEAR(run.Number(2, "hoeher", "erfhoehe"), 1.73 * 0.34 / 2, 1e-9);
    EXPECT_NEAR(run.Number(2, "hoeher", "nedcu"), 99.976 + 0.797, 0.001);
    EXPECT_FALSE(run.Result(3, "hoeher"));
    EXPECT_FALSE(run.WroteBack(3, "unter_h_erf"));
    EXPECT_EQ(std::ranges::count(run.Section(3), StrongerMasonry), 0);
}

// A block of stronger masonry lies on the wall as a pad does. 1.35 · 125.926 = 170.0 kN on
// 0.24 · 0.30 m² exceed fd = 1.473 of the wall, not the 2.833 of the masonry below. The block must
// be 0.30 + (170.0 - 106.08) / 353.6 = 0.481 m long, laid as 0.49 m; at the wall's end it cannot
// be centred, so it grows inward, 1.73 · 0.19 = 0.329 m high, laid as 0.375 m. The wall on it
// weighs 1.35 · 2.88 · 0.375 · 0.49 = 0.714 kN.
TEST(Bearing, ABlockOfStrongerMasonryLiesOnTheWall) {
    const Bearings run(
        {"dw='0.24' bl='0.24' ll='0.30' a1='0' lri='0' paufg='125.926' hw='2.75' "
         "gamma_w='12' gamma_g='1.35' gamma_q='1.5'>"
         "<mateEC art='1' fk='2.6'/><mateEC2 art='1' fk='5.0'/>"});
    EXPECT_FALSE(run.Result(0, "kissen"));
    EXPECT_NEAR(run.Number(0, "hoeher", "verteilbreite"), 0.49, 1e-9);
    EXPECT_NEAR(run.Number(0, "hoeher", "erfhoehe"), 1.73 * 0.19, 1e-9);
    EXPECT_NEAR(run.Number(0, "hoeher", "verteilhoehe"), 0.375, 1e-9);
    EXPECT_NEAR(run.Number(0, "hoeher", "nedcu"), 170.0 + 0.714, 0.001);
    EXPECT_NEAR(run.Number(0, "hoeher", "nrdcu"), 0.85 * 2.6 / 1.5 * 490 * 0.24, 1e-6);
}

// A load wider than the wall bears on it only as wide as the wall is thick: 1.35 · 150 =
// 202.5 kN on 0.24 · 0.20 m² of fd = 2.21 carry 106.08 kN, not the 221 kN of 0.5 · 0.20 m².
TEST(Bearing, ALoadWiderThanTheWallCountsOnlyTheWall) {
    const Bearings run(
        {"dw='0.24' bl='0.5' ll='0.2' a1='0' lri='1' paufg='150' hw='2.75' "
         "gamma_w='12' gamma_g='1.35' gamma_q='1.5'><mateEC art='1' fk='3.9'/>"});
    EXPECT_NEAR(run.Number(0, "unter", "nrdc"), 106.08, 1e-9);
    EXPECT_NEAR(run.Number(0, "unter", "vorh_sigma"), 202.5 / 48.0, 1e-9);
    EXPECT_GT(run.Number(0, "unter", "ausnutz"), 1.0);
    EXPECT_THAT(run.Section(0),
                Contains("Die Last ist breiter als die Wand: es zählt die Breite t =  0.240 m"));
}

// beta = 1 + 0.1 a / l up to 1.5, with no jump to 1.5 beyond three lengths, for the bearing and
// for its pad; fd = 2.21 MN/m², the wall carries 530.4 kN/m. Both bearings take 1.35 · 80 + 1.5 ·
// 20 = 138 kN, or 1.35 · 60 + 1.5 · 25 = 118.5 kN, on 0.24 · 0.16 m².
TEST(Bearing, TheEnhancementHasNoJumpForBearingOrPad) {
    const struct {
        const char* what;
        const char* item;
        double beta, nrdc;             ///< of the bearing
        double pad, padBeta, padNrdc;  ///< length, m
    } cases[] = {
        // 0.49 > 3 · 0.16, but beta = 1 + 0.1 · 0.49 / 0.16 = 1.306: NRdc = 110.85 kN < 118.5 kN.
        // The pad of 0.16 + (118.5 - 84.864) / 530.4 = 0.2234 m, laid as 0.23 m, centred, lies
        // 0.455 m from the end: 1 + 0.1 · 0.455 / 0.23.
        {"a bearing just beyond three lengths", "a1='0.49' paufg='60' paufq='25'", 1.30625,
         1.30625 * 0.0384 * 2210, 0.23, 1 + 0.1 * 0.455 / 0.23,
         (1 + 0.1 * 0.455 / 0.23) * 2210 * 0.24 * 0.23},
        // The bearing 1.0 m from the end gets 1.5 and fails with 127.30 kN; 138 kN need a pad of
        // 0.16 + (138 - 84.864) / 530.4 = 0.2602 m, laid as 0.27 m, whose near edge lies 0.945 m
        // from the end, beyond three of its lengths: 1 + 0.1 · 0.945 / 0.27 = 1.35, not 1.5.
        {"a pad beyond three of its lengths", "a1='1.0' paufg='80' paufq='20'", 1.5,
         1.5 * 0.0384 * 2210, 0.27, 1.35, 1.35 * 2210 * 0.24 * 0.27},
    };
    std::vector<std::string> items;
    for (const auto& c : cases) {
        items.push_back(std::string("dw='0.24' bl='0.24' ll='0.16' lri='0' hw='2.75' gamma_w='12' "
                                    "putz='0.25' gamma_g='1.35' gamma_q='1.5' ") +
                        c.item + "><mateEC art='1' fk='3.9'/>");
    }
    const Bearings run(items);
    for (int k = 0; k < static_cast<int>(items.size()); ++k) {
        const auto& c = cases[k];
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(run.Number(k, "unter", "zul_sigma"), c.beta * 2.21, 1e-9);
        EXPECT_NEAR(run.Number(k, "unter", "nrdc"), c.nrdc, 1e-6);
        EXPECT_GT(run.Number(k, "unter", "ausnutz"), 1.0);
        EXPECT_NEAR(run.Number(k, "kissen", "l_gew"), c.pad, 1e-9);
        EXPECT_NEAR(run.Number(k, "kissen", "nrdc"), c.padNrdc, 1e-6);
    }
    EXPECT_THAT(run.Section(0), Contains("Erhöhungsfaktor|beta||1.306"));
    EXPECT_THAT(run.Section(0), Contains("Tragwiderstand|NRdc|[kN]|110.85"));
    EXPECT_THAT(run.Section(0), Contains("NEdc > NRdc|Nachweis nicht erfüllt !"));
    EXPECT_THAT(run.Section(1), Contains("Erhöhungsfaktor|beta||1.350"));
    // The pad's load, 138 + 1.35 · 6.5 · 0.27 · 0.0625 = 138.148 kN, needs 138.148 / (1.35 ·
    // 530.4).
    EXPECT_NEAR(run.Number(1, "kissen", "l_erf"), 138.148 / (1.35 * 530.4), 1e-5);
}

// A permanent load that acts against the pressure counts with gamma_G,inf = 1.0, EN 1990 Table
// A1.2(B), as a variable one counts 0; the report shows it so. fd = 2.21 MN/m² and, 1.0 m from the
// end, beta = 1.5: the bearing of 0.24 · 0.16 m² carries 127.30 kN.
TEST(Bearing, APermanentLoadThatRelievesCountsWithOne) {
    const std::string wall =
        "dw='0.24' bl='0.24' ll='0.16' a1='1.0' lri='0' hw='2.75' gamma_w='12' putz='0.25' "
        "gamma_g='1.35' gamma_q='1.5' ";
    const Bearings run({
        // -20 + 1.5 · 100 = 130 kN > 127.30 kN; with 1.35 it was 123 kN and passed.
        wall + "paufg='-20' paufq='100'><mateEC art='1' fk='3.9'/>",
        // -20 + 1.5 · 80 = 100 kN on the bearing. At half the storey height, 1.375 m down, the
        // load has spread to l = 0.16 + 2 · 1.375 / 1.73 = 1.7496 m; the wall weighs 1.35 · 3.38 ·
        // 1.7496 · 1.375 = 10.977 kN, the line load beside the bearing relieves by 1.0 · 4 ·
        // 1.5896 = 6.358 kN: 10.977 - 6.358 + 100 = 104.619 kN.
        wall + "paufg='-20' paufq='80' plg='-4'><mateEC art='1' fk='3.9'/>",
    });
    EXPECT_NEAR(run.Number(0, "unter", "nedc"), 130.0, 1e-9);
    EXPECT_NEAR(run.Number(0, "unter", "nrdc"), 127.296, 1e-6);
    EXPECT_NEAR(run.Number(0, "unter", "ausnutz"), 130.0 / 127.296, 1e-9);
    EXPECT_THAT(run.Section(0), Contains("NEdc > NRdc|Nachweis nicht erfüllt !"));
    EXPECT_THAT(run.Section(0), Contains("Teilsicherheit entlastend|γg,inf||1.00"));

    EXPECT_NEAR(run.Number(1, "unter", "nedc"), 100.0, 1e-9);
    EXPECT_NEAR(run.Number(1, "halbe", "nedc"), 104.619, 0.001);
    EXPECT_NEAR(run.Number(1, "halbe", "nrdc"), 680.23, 0.01);
    // Every share of the total at half the storey height is printed, the relieving one too, and
    // the shares add up to it.
    for (const char* line :
         {"Linienlast|Lgk|[kN/m]|-4.00||Lqk|[kN/m]|0.00", "Teilsicherheit entlastend|γg,inf||1.00",
          "Gewicht des Mauerwerks|[kN]|10.98", "Linienlast|[kN]|-6.36", "Einzellast|[kN]|100.00",
          "Gesamtlast|[kN]|104.62"}) {
        EXPECT_THAT(run.Section(1), Contains(line));
    }
}

// EN 1996-1-1, 5.5.1.4: no wall more slender than hef / t = 27 is verified. With rho2 = 0.75 up
// to t = 17.5 cm, a wall 0.115 m thick and 4.2 m high has 0.75 · 4.2 / 0.115 = 27.39, one of
// 0.175 m and 6.5 m 27.86; at 6.3 m it has exactly 27 and is verified with phi = 0.85 - 0.0011 ·
// 27² = 0.0481. The bearings themselves hold.
TEST(Bearing, AWallMoreSlenderThan27IsNotVerified) {
    const auto wall = [](const char* dw, const char* hw, const char* loads) {
        return std::string("dw='") + dw + "' bl='" + dw + "' hw='" + hw +
               "' ll='0.16' a1='1.0' lri='0' gamma_w='12' putz='0.25' gamma_g='1.35' "
               "gamma_q='1.5' " +
               loads + "><mateEC art='1' fk='5.0'/>";
    };
    const struct {
        const char* what;
        std::string item;
        const char* slenderness;  ///< as printed
        double load;              ///< at half the storey height, kN
    } cases[] = {
        // 5.55 kN and the wall over l = 0.16 + 2 · 2.1 / 1.73 = 2.3739 m, 1.35 · 1.88 · 2.3739 ·
        // 2.1 = 12.652 kN. phi would be 0.025 and NRdc 19.10 kN.
        {"27.39", wall("0.115", "4.2", "paufg='3' paufq='1'"), "27.391", 18.202},
        // phi would be negative
        {"27.86", wall("0.175", "6.5", "paufg='10' paufq='5'"), "27.857", 55.663},
    };
    std::vector<std::string> items;
    for (const auto& c : cases) items.push_back(c.item);
    // On the limit: 53.957 kN against 2.9808 · 0.175 · 2.8333 · 0.0481 = 71.09 kN.
    items.push_back(wall("0.175", "6.3", "paufg='10' paufq='5'"));
    const Bearings run(items);
    for (int k = 0; k < static_cast<int>(std::size(cases)); ++k) {
        const auto& c = cases[k];
        SCOPED_TRACE(c.what);
        EXPECT_LE(run.Number(k, "unter", "ausnutz"), 1.0);
        EXPECT_NEAR(run.Number(k, "halbe", "nedc"), c.load, 0.001);
        EXPECT_EQ(run.Number(k, "halbe", "nrdc"), 0.0);
        EXPECT_GT(run.Number(k, "halbe", "ausnutz"), 1.0);
        EXPECT_THAT(run.Section(k), Contains(std::string("Schlankheit λ = ρ2 * hw / t = ") +
                                             c.slenderness + " > 27|Nachweis nicht erfüllt !"));
        EXPECT_THAT(run.Section(k), Contains("λ > 27 => Nachweis nicht erbracht."));
        // Neither a reduction nor a resistance that the norm does not define is printed.
        for (const char* absent : {"Abminderung", "zul_σ", "Nachweis erbracht"}) {
            EXPECT_THAT(run.Section(k), testing::Not(Contains(testing::HasSubstr(absent))));
        }
    }
    EXPECT_NEAR(run.Number(2, "halbe", "nedc"), 53.957, 0.001);
    EXPECT_NEAR(run.Number(2, "halbe", "nrdc"), 71.09, 0.01);
    EXPECT_THAT(run.Section(2), Contains("Abminderung Φ = Φ2||0.048"));
    EXPECT_THAT(run.Section(2), Contains("zul_σ > σh => Nachweis erbracht."));
    EXPECT_THAT(run.Section(2), testing::Not(Contains(testing::HasSubstr("Schlankheit"))));
}

// fd = 2.21 MN/m² for fk = 3.9. On 0.115 · 0.16 m², 1.5 · 2.21 · 18.4 = 61.00 kN hold 1.35 · 30 +
// 1.5 · 13 = 60.00 kN. The wall below is 0.75 · 2.75 / 0.115 = 17.935 slender, phi = 0.85 -
// 0.0011 · 17.935² = 0.49617. With the bearing 1.374 m deep half the storey lies 1 mm below it,
// where the load has spread to 0.16 + 2 · 0.001 / 1.73 = 0.161156 m: NRdc = 0.161156 · 0.115 ·
// 2210 · 0.49617 = 20.32 kN. At 1.375 m half the storey reaches the bearing's foot, and the check
// is made there, over 0.16 m without spread and without wall beside it: 0.0184 · 2210 · 0.49617 =
// 20.18 kN, so the check does not jump. A wall of 0.05 m, 2.0 m high, is 0.75 · 2.0 / 0.05 = 30
// slender, and fails though its bearing, 1.35 · 5 + 1.5 · 2.2 = 10.05 kN against 1.5 · 2.21 · 5 =
// 16.58 kN, holds below half the storey. One of 0.1 m and 3.6000000001 m is 27.00000000075
// slender: more than 27 by more than the comparison's noise of 1e-12, less than 3 decimals show.
TEST(Bearing, TheWallBelowIsCheckedWhereverTheBearingLies) {
    const std::string thin =
        "dw='0.115' bl='0.115' ll='0.16' a1='1.0' hw='2.75' paufg='30' "
        "paufq='13' lri='0' gamma_g='1.35' gamma_q='1.5' gamma_w='12' "
        "putz='0.25' ";
    const std::string fk = "><mateEC art='1' fk='3.9'/>";
    const Bearings run({thin + "tl='1.374'" + fk, thin + "tl='1.375'" + fk,
                        "dw='0.05' bl='0.05' ll='0.10' hw='2.0' tl='1.01' a1='1.0' paufg='5' "
                        "paufq='2.2' lri='0' gamma_g='1.35' gamma_q='1.5' gamma_w='12' "
                        "putz='0.25'" +
                            fk,
                        "dw='0.1' bl='0.1' ll='0.1' hw='3.6000000001' a1='0' paufg='5' lri='0' "
                        "gamma_g='1.35' gamma_q='1.5' gamma_w='12' putz='0.25'" +
                            fk});
    for (int k = 0; k < 3; ++k) EXPECT_LE(run.Number(k, "unter", "ausnutz"), 1.0) << k;
    EXPECT_NEAR(run.Number(0, "unter", "nrdc"), 61.00, 0.005);
    EXPECT_NEAR(run.Number(0, "halbe", "verteilbreite"), 0.161156, 1e-6);
    EXPECT_NEAR(run.Number(0, "halbe", "nrdc"), 20.32, 0.005);
    EXPECT_THAT(run.Section(0), Contains("Pressung in halber Geschosshöhe"));

    EXPECT_NEAR(run.Number(1, "halbe", "verteilbreite"), 0.16, 1e-12);
    EXPECT_NEAR(run.Number(1, "halbe", "nedc"), 60.0, 1e-9);
    EXPECT_NEAR(run.Number(1, "halbe", "nrdc"), 20.18, 0.005);
    EXPECT_THAT(run.Section(1),
                testing::IsSupersetOf(
                    {"Pressung in der Wand am Fuß des Auflagers",
                     "(halbe Geschosshöhe hw / 2 = 1.375 m liegt nicht darunter: "
                     "Nachweis an ihrem Fuß, ohne Lastausbreitung)",
                     "Höhe von oben|[m]|1.375", "Gewicht des Mauerwerks|[kN]|0.00",
                     "Tragwiderstand|NRdc|[kN]|20.18", "zul_σ < σh => Nachweis nicht erbracht."}));
    for (int k = 0; k < 2; ++k) EXPECT_GT(run.Number(k, "halbe", "ausnutz"), 1.0) << k;

    EXPECT_NEAR(run.Number(2, "unter", "nedc"), 10.05, 1e-9);
    EXPECT_NEAR(run.Number(2, "unter", "nrdc"), 16.575, 1e-9);
    EXPECT_EQ(run.Number(2, "halbe", "nrdc"), 0.0);
    EXPECT_GT(run.Number(2, "halbe", "ausnutz"), 1.0);
    EXPECT_THAT(run.Section(2),
                Contains("Schlankheit λ = ρ2 * hw / t = 30.000 > 27|Nachweis nicht erfüllt !"));
    EXPECT_THAT(run.Section(2), Contains("λ > 27 => Nachweis nicht erbracht."));

    EXPECT_GT(run.Number(3, "halbe", "ausnutz"), 1.0);
    EXPECT_THAT(run.Section(3), Contains("Schlankheit λ = ρ2 * hw / t = 27.000000001 > "
                                         "27|Nachweis nicht erfüllt !"));
}

// dw = bl = 0.24, ll = 0.16, a1 = 1.5, tl = 0.3, fk 2.6 (fd 1.4733) on fk 8.1 (fd 4.59): the
// bearing brings 1.35 · 400 + 1.5 · 100 = 690 kN, the line load 1.35 · 10 + 1.5 · 5 = 21 kN/m.
// The pad needs 0.16 + (690 - 1101.6 · 0.16) / (1101.6 - 21) = 0.6354 m, laid as 0.64 m, 0.24 m
// overhang, 0.25 m high; it weighs 1.35 · 6.5 · 0.64 · 0.25 = 1.404 kN and carries 0.48 · 21 =
// 10.08 kN of the line load. The block needs 0.16 + (691.404 - 56.576) / 332.6 = 2.0687 m, laid
// as 2.24 m, 1.73 · 0.8 = 1.384 m, laid as 1.5 m, high. At 1.35 (0.24 · 12 + 0.5) = 4.563 kN/m²
// the wall on it is (1.5 · 2.24 + 0.3 (2.24 - 0.16) + 0.25 (2.24 - 0.64)) · 4.563 = 20.004 kN,
// 1.825 kN of it beside the pad; the line load over it 2.08 · 21 = 43.68 kN: NEdcu = 755.09 kN
// against 1.4733 · 2.24 · 240 = 792.06 kN. With 429 kN permanent the pad is 0.68 · 0.3125 m and
// the block of 2.24 m gets 793.82 kN > 792.06 kN: it grows to 2.49 m, 1.625 m high, and carries
// 48.93 + 731.015 + 4.563 (1.625 · 2.49 + 0.3 · 2.33 + 0.3125 · 1.81) = 804.18 kN < 880.46 kN.
TEST(Bearing, TheBlockCarriesTheWallBesideThePadAndEveryShareIsPrinted) {
    const std::string item =
        "dw='0.24' bl='0.24' ll='0.16' a1='1.5' tl='0.3' hw='2.5' "
        "paufq='100' plg='10' plq='5' lri='0' gamma_g='1.35' "
        "gamma_q='1.5' gamma_w='12' putz='0.25' ";
    const std::string materials = "><mateEC art='1' fk='2.6'/><mateEC2 art='1' fk='8.1'/>";
    const Bearings run({item + "paufg='400'" + materials, item + "paufg='429'" + materials});
    EXPECT_NEAR(run.Number(0, "kissen", "nedc"), 701.484, 0.001);
    EXPECT_NEAR(run.Number(0, "hoeher", "verteilbreite"), 2.24, 1e-12);
    EXPECT_NEAR(run.Number(0, "hoeher", "nedcu"), 755.088, 0.001);
    EXPECT_NEAR(run.Number(0, "hoeher", "nrdcu"), 792.064, 0.001);
    EXPECT_THAT(run.Section(0),
                testing::IsSupersetOf(
                    {"aus dem Auflager|[kN]|690.00", "Eigengewicht Betonschwelle|[kN]|1.40",
                     "Linienlast neben dem Auflager|[kN]|10.08", "Auflast|NEdc|[kN]|701.48",
                     "aus Auflager und Betonschwelle|[kN]|691.40",
                     "Linienlast über Untermauerung|[kN]|43.68",
                     "Gewicht des Mauerwerks|[kN]|20.00", "Auflast|NEdc|[kN]|755.09"}));

    EXPECT_NEAR(run.Number(1, "kissen", "l_gew"), 0.68, 1e-12);
    EXPECT_NEAR(run.Number(1, "hoeher", "verteilbreite"), 2.49, 1e-12);
    EXPECT_NEAR(run.Number(1, "hoeher", "verteilhoehe"), 1.625, 1e-12);
    EXPECT_NEAR(run.Number(1, "hoeher", "nedcu"), 804.178, 0.001);
    EXPECT_NEAR(run.Number(1, "hoeher", "nrdcu"), 880.464, 0.001);
    EXPECT_TRUE(run.WroteBack(1, "unter_l_gew"));
}

// A block without a pad carries no wall beside a pad, so its results stay as they were to the
// last digit. dw 0.365, bl 0.2, ll 0.16 at a1 0.428, one-sided, tl 1.977, fk 5 on fk 13.5:
// 1.35 · 139.4 + 1.5 · 18.12 = 215.37 kN on 0.2 · 0.16 m² give 6.730 MN/m², beyond
// beta fd = 1.2675 · 2.833 = 3.591 of the wall but within fd 7.65 below, so no pad. On the wall's
// 2.833 · 0.365 = 1034.2 kN/m the block needs 0.16 + (215.37 - 165.47) / 1034.2 = 0.2083 m, laid
// as 0.24 m, and 1.73 · 0.08 = 0.1384 m, laid as 0.25 m, high. On it the block and the wall beside
// the bearing, (0.25 · 0.24 + 1.977 · 0.08) m² at 1.35 (0.365 · 12 + 0.5) kN/m², weigh 1.43723808
// kN: NEdcu = 216.80723808 kN, which the results have always carried as 216.80723808000005.
TEST(Bearing, ABlockWithoutAPadKeepsItsResultsToTheLastDigit) {
    const Bearings run(
        {"dw='0.365' bl='0.2' ll='0.16' a1='0.428' tl='1.977' hw='4.0' lri='-1' "
         "paufg='139.4' paufq='18.12' gamma_g='1.35' gamma_q='1.5' gamma_w='12' "
         "putz='0.25'><mateEC art='1' fk='5'/><mateEC2 art='1' fk='13.5'/>"});
    EXPECT_FALSE(run.Result(0, "kissen"));
    EXPECT_NEAR(run.Number(0, "hoeher", "verteilbreite"), 0.24, 1e-12);
    EXPECT_NEAR(run.Number(0, "hoeher", "verteilhoehe"), 0.25, 1e-12);
    EXPECT_STREQ(KXDOM_GetString(run.Result(0, "hoeher"), "nedcu"), "216.80723808000005");
}

// dw = bl = 0.24, ll = 0.2 at the wall's end, fk 3 (fd 1.7) on fk 9 (fd 5.1): 1.35 · 150 =
// 202.5 kN give 202.5 / 48 = 4.219 MN/m², beyond fd of the wall but within that of the masonry
// below, without beta: 5.1 · 0.048 · 1000 = 244.80 kN. The report shows that check. A continuous
// line load of -2 kN/m that relieves is not taken off the 202.5 kN, and the report says so.
TEST(Bearing, ABearingOnStrongerMasonryShowsTheCheckThatSparedItThePad) {
    const std::string item =
        "dw='0.24' bl='0.24' ll='0.2' a1='0' hw='2.5' paufg='150' lri='0' "
        "gamma_g='1.35' gamma_q='1.5' gamma_w='12' putz='0.25' ";
    const std::string materials = "><mateEC art='1' fk='3'/><mateEC2 art='1' fk='9'/>";
    const Bearings run({item + materials, item + "kld='1' plg='-2'" + materials});
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(run.Result(k, "kissen"));
        EXPECT_NEAR(run.Number(k, "unter", "nedc"), 202.5, 1e-9);
        EXPECT_THAT(run.Section(k),
                    testing::IsSupersetOf(
                        {"Nachweis des Auflagers auf der Untermauerung, ohne Erhöhungsfaktor",
                         "vorh_σ||[MN/m²]|4.219", "Tragwiderstand|NRdc|[kN]|244.80",
                         "NEdc < NRdc|Nachweis  erfüllt !"}));
    }
    const std::string kept =
        "Die entlastende durchlaufende Linienlast ist über dem Auflager "
        "nicht abgezogen (sichere Seite).";
    EXPECT_THAT(run.Section(0), testing::Not(Contains(kept)));
    EXPECT_THAT(run.Section(1), Contains(kept));
}

// The half-storey check reduces by rho2 for a wall held at head and foot by concrete floors:
// 0.75 up to t = 17.5 cm, 0.9 up to 25 cm, 1.0 above; it says so, with the value it takes.
TEST(Bearing, TheHalfStoreyCheckSaysWhatItAssumes) {
    const struct {
        const char* dw;
        const char* rho;
    } cases[] = {{"0.175", "0.75"}, {"0.25", "0.90"}, {"0.365", "1.00"}};
    std::vector<std::string> items;
    for (const auto& c : cases) {
        items.push_back(std::string("dw='") + c.dw +
                        "' bl='0.175' ll='0.2' a1='1' lri='0' hw='2.75' gamma_w='12' "
                        "paufg='30' gamma_g='1.35' gamma_q='1.5'><mateEC art='1' fk='5'/>");
    }
    const Bearings run(items);
    for (int k = 0; k < static_cast<int>(std::size(cases)); ++k) {
        EXPECT_THAT(run.Section(k),
                    Contains(std::string("(Annahme: Wand oben und unten durch Massivdecken "
                                         "gehalten, ρ2 = ") +
                             cases[k].rho + ")"))
            << cases[k].dw;
        EXPECT_THAT(run.Section(k), testing::Not(Contains(testing::HasSubstr("zweiseitig"))));
    }
}

// A block of stronger masonry grows by whole units, 0.24 + n · 0.25 m, until the wall's own fd
// under it holds the load with the wall on it, (dw gamma_w + 2 putz) gamma_g ((h + tl) l - tl ll);
// its required length goes by the wall's thickness, with r = fd · 1000 · dw.
TEST(Bearing, ABlockThatIsSizedHoldsWithTheWallOnIt) {
    const struct {
        const char* what;
        std::string item;
        double required, length, height;  ///< m
        double load, resistance;          ///< under the block, kN
    } cases[] = {
        // fd = 1.4733, r = 353.6 kN/m: 173.088 kN need 0.16 + (173.088 - 56.576) / 353.6 =
        // 0.4895 m. At 0.49 m, 0.375 m high, the wall on it, 4.563 · (0.615 · 0.49 - 0.0384) =
        // 1.200 kN, makes 174.29 kN > 173.26 kN; at 0.74 m, 1.73 · 0.29 = 0.502 m, laid as 0.625 m,
        // 4.563 · (0.865 · 0.74 - 0.0384) = 2.746 kN: 175.83 kN <= 261.66 kN.
        {"one unit more",
         "dw='0.24' bl='0.24' ll='0.16' a1='1.5' tl='0.24' hw='2.5' paufg='128.213'", 0.4895, 0.74,
         0.625, 175.833, 261.664},
        // fd = 1.4733, r = 442 kN/m: 216.15 kN need 0.2 + (216.15 - 88.4) / 442 = 0.4890 m. At
        // 0.49 m, 0.375 m high under a bearing 0.5 m deep, the wall weighs 5.535 · (0.875 · 0.49 -
        // 0.1) = 1.820 kN: 217.97 kN > 216.58 kN. At 0.74 m, 0.5 m high, 5.535 · (1.0 · 0.74 -
        // 0.1) = 3.542 kN: 219.69 kN <= 327.08 kN.
        {"under a deep bearing",
         "dw='0.30' bl='0.30' ll='0.20' a1='2.0' tl='0.5' hw='2.75' paufq='144.1'", 0.4890, 0.74,
         0.5, 219.692, 327.08},
    };
    std::vector<std::string> items;
    for (const auto& c : cases) {
        items.push_back(c.item +
                        " lri='0' gamma_w='12' putz='0.25' gamma_g='1.35' "
                        "gamma_q='1.5'><mateEC art='1' fk='2.6'/><mateEC2 art='1' fk='12'/>");
    }
    // 270 kN on fd = 3.4 of the masonry below need a pad of 0.34 m, 0.24 m wide and 0.125 m high,
    // 0.373 kN heavy; on the wall's own fd it carries only 170.08 kN, so a block lies under it.
    // It bears on all 0.365 m of the wall: r = 1.4733 · 365 = 537.77 kN/m, and 270.373 kN need
    // 0.16 + (270.373 - 86.043) / 537.77 = 0.5028 m, not 0.7646 m as with the pad's 0.24 m.
    items.push_back(
        "dw='0.365' bl='0.24' kissen_b_inp='0.24' ll='0.16' a1='1.5' hw='2.75' gamma_w='12' "
        "putz='0.25' paufg='200' gamma_g='1.35' gamma_q='1.5'><mateEC art='1' fk='2.6'/>"
        "<mateEC2 art='1' fk='6'/>");
    const Bearings run(items);
    for (int k = 0; k < static_cast<int>(std::size(cases)); ++k) {
        const auto& c = cases[k];
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(run.Result(k, "kissen"));
        EXPECT_NEAR(run.Number(k, "hoeher", "erf_breite"), c.required, 0.0001);
        EXPECT_NEAR(run.Number(k, "hoeher", "verteilbreite"), c.length, 1e-9);
        EXPECT_NEAR(run.Number(k, "hoeher", "verteilhoehe"), c.height, 1e-9);
        EXPECT_NEAR(run.Number(k, "hoeher", "nedcu"), c.load, 0.001);
        EXPECT_NEAR(run.Number(k, "hoeher", "nrdcu"), c.resistance, 0.001);
        EXPECT_LE(run.Number(k, "hoeher", "ausnutz"), 1.0);
        EXPECT_THAT(run.Section(k), Contains("NEdc < NRdc|Nachweis  erfüllt !"));
    }
    EXPECT_THAT(run.Section(0), Contains("gewählte Verteilungsbreite|[m]|0.740"));
    EXPECT_THAT(run.Section(0), Contains("Tragwiderstand|NRdc|[kN]|261.66"));

    EXPECT_NEAR(run.Number(2, "kissen", "l_gew"), 0.34, 1e-9);
    EXPECT_NEAR(run.Number(2, "hoeher", "erf_breite"), 0.50277, 0.00001);
    EXPECT_NEAR(run.Number(2, "hoeher", "verteilbreite"), 0.74, 1e-9);
    EXPECT_THAT(run.Section(2), Contains("erforderliche Verteilungsbreite|[m]|0.503"));
}

// The sketch draws the block of stronger masonry as high as it is chosen, 0.375 m, not as it is
// required, 1.73 · 0.165 = 0.285 m: its outline, the one unfilled polygon, spans 0.375 · 200
// device units.
TEST(Bearing, TheSketchDrawsTheBlockAtItsChosenHeight) {
    const Bearings run(
        {"dw='0.24' bl='0.24' ll='0.16' a1='1.5' tl='0.24' hw='2.5' lri='0' gamma_w='6' "
         "putz='0.18' paufg='42' paufq='30' gamma_g='1.35' gamma_q='1.5'>"
         "<mateEC art='1' fk='2.6'/><mateEC2 art='1' fk='8.1'/>"});
    EXPECT_NEAR(run.Number(0, "hoeher", "erfhoehe"), 1.73 * 0.165, 1e-9);
    EXPECT_NEAR(run.Number(0, "hoeher", "verteilhoehe"), 0.375, 1e-9);
    std::vector<support::emf::Shape> outlines;
    for (const support::emf::Shape& shape : run.Picture(0).All(support::emf::Kind::Polygon)) {
        if (shape.fill == support::emf::NoColour) outlines.push_back(shape);
    }
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_NEAR(outlines[0].box.Height(), 0.375 * 200, 1.0);
}

// Sizes and weights of a bearing that have no meaning end the job and name the key, as for the
// kind that the module code writes; the same item in another module's job runs. Without a storey
// height, or with the bearing at or below the wall's foot, there is no wall below it to check.
// hw 2.75, tl 0.25, a1 0.5, dw 0.24, bl = ll 0.16, paufg 60, paufq 30 bring 1.35 · 60 + 1.5 · 30 =
// 126 kN on the bearing, which needs a pad of 0.24 · 0.0625 m, 0.46 m from the end. At half storey
// the depth is 1.375 - 0.25 - 0.0625 = 1.0625 m, the load spreads over l = 0.24 + 1.0625 / 1.73 +
// 0.46 = 1.31416 m, and the wall there covers 1.31416 · 1.0625 + 1.07416 · 0.0625 + 1.15416 · 0.25
// = 1.75197 m². With gamma_w 12 it weighs (0.24 · 12 + 2 · 0.25) · 1.35 = 4.563 kN/m², so NEdc =
// 126 + 0.1316 (the pad, 6.5 · 0.24 · 0.0625 · 1.35) + 7.9943 = 134.126 kN. With gamma_w -50 it
// weighed -15.525 kN/m² and took the load down to 98.93 kN, less than the bearing's own.
TEST(Bearing, SizesAndWeightsWithoutMeaningEndTheJob) {
    support::TempFolder folder;
    const auto run = [&](const char* module, const std::string& keys) {
        const std::string job = folder.Write(
            "job.xml", std::string("<job progname=\"KELD\" modulename=\"") + module +
                           "\" version=\"1.0\"><info norm=\"36\" laendercode=\"1\"/>"
                           "<input nPage=\"1\"><pres><gruppe name=\"T1\" dw=\"0.24\" "
                           "bl=\"0.16\" ll=\"0.16\" a1=\"0.5\" paufg=\"60\" paufq=\"30\" "
                           "gamma_g=\"1.35\" gamma_q=\"1.5\" " +
                           keys + "><mateEC fk=\"3.9\"/></gruppe></pres></input></job>");
        return support::RunTolmar({"--out", folder.Path(), job});
    };
    const auto keys = [](const char* hw, const char* tl, const char* gammaW, const char* putz) {
        return std::string("hw=\"") + hw + "\" tl=\"" + tl + "\" gamma_w=\"" + gammaW +
               "\" putz=\"" + putz + "\"";
    };
    const struct {
        std::string keys;
        const char* message;
    } refused[] = {
        {keys("2.75", "-0.1", "12", "0.25"), "Lasttiefe tl in pres \"T1\" darf nicht negativ sein"},
        {keys("0", "0", "12", "0.25"), "Geschosshöhe hw in pres \"T1\" muss größer als 0 sein"},
        {keys("-2.75", "0", "12", "0.25"), "Geschosshöhe hw in pres \"T1\" muss größer als 0 sein"},
        {keys("2.75", "2.75", "12", "0.25"),
         "Lasttiefe tl in pres \"T1\" muss kleiner als die Geschosshöhe hw sein"},
        {keys("2.75", "3", "12", "0.25"),
         "Lasttiefe tl in pres \"T1\" muss kleiner als die Geschosshöhe hw sein"},
        {keys("2.75", "0.25", "-50", "0.25"),
         "Wichte gamma_w in pres \"T1\" darf nicht negativ sein"},
        {keys("2.75", "0.25", "12", "-0.01"),
         "Putzgewicht putz in pres \"T1\" darf nicht negativ sein"},
    };
    for (const auto& [keys, message] : refused) {
        SCOPED_TRACE(keys);
        const support::Outcome outcome = run("M8", keys);
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_THAT(outcome.err, testing::HasSubstr(message));
        const support::Outcome other = run("M9", keys);
        EXPECT_EQ(other.exitCode, 0) << other.err;
    }
    // A bearing just above the foot, and weights of 0, run.
    for (const std::string& runs :
         {keys("2.75", "2.74", "12", "0.25"), keys("2.75", "0.25", "0", "0")}) {
        const support::Outcome outcome = run("M8", runs);
        EXPECT_EQ(outcome.exitCode, 0) << runs << ": " << outcome.err;
    }
    ASSERT_EQ(run("M8", keys("2.75", "0.25", "12", "0.25")).exitCode, 0);
    const kxdom::Document results(support::Read(folder / "job.result.xml"),
                                  folder / "job.result.xml");
    const KXElement gruppe = KXDOM_FindFirstChild(
        KXDOM_FindFirstChild(KXDOM_FindFirstChild(results.Root(), "result"), "pres"), "gruppe");
    EXPECT_NEAR(KXDOM_GetDouble(KXDOM_FindFirstChild(gruppe, "halbe"), "nedc"), 134.126, 1e-3);
}

}  // namespace
