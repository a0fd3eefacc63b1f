/*
 * Compares calculated section values with published tables and feeds the profile reader odd,
 * faulty and impossible input. Load takes the route of a calling program: open the data base,
 * fetch a profile into a project, calculate, then read the section. The test of whole series goes
 * to ReadDatabase and Calculate directly, so that the file is parsed once for all sizes.
 * Dimensions are given in millimetres, results in powers of centimetres.
 */
#include "suite/pravek.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/text.h"
#include "pravek/database.h"
#include "support/files.h"

namespace pravek {
namespace {

const std::string Shipped = support::SourceFile("data/profiles.txt");

// Returns nothing if the profile is not found or cannot be calculated. The result of opening is
// passed on unchecked, so a data base that stays closed must make the lookup fail as well.
std::optional<Section> Load(const std::string& path, const char* name) {
    const PrvProject project = PRV_PRO_Create();
    const bool found =
        PRV_DB_GetProject(PRV_DB_Open(path.c_str(), PRV_ReadOnly), name, project) > -1;
    const bool calculated = PRV_PRO_Calculate(project) > 0;
    // A profile may be found and still not be calculable, but a calculation must not succeed for
    // one that was not found.
    EXPECT_TRUE(found || !calculated);
    EXPECT_EQ(calculated, SectionOf(project).has_value());
    return SectionOf(project);
}

/// The tables give three or four digits.
void ExpectAsPublished(double value, double published) {
    // The tolerance is relative: 142 may stand for 141.5 to 142.5, which is 0.35 % either way. A
    // published 0, as for Iw of the hollow sections, leaves no tolerance and demands exactly 0.
    EXPECT_NEAR(value, published, 0.004 * published);
}

// Tables of rolled sections, and of EN 10210-2 for the hollow ones.
TEST(Profiles, SymmetricSectionsHaveTheirPublishedValues) {
    const struct {
        const char* name;
        double A, Iy, Iz, Wy, Wply, Wplz, It, Iw, Avz;
    } cases[] = {
        {"IPE\\IPE 200", 28.5, 1943, 142, 194, 221, 44.6, 6.98, 12990, 14.0},
        {"IPE\\IPE 600", 156, 92080, 3387, 3069, 3512, 486, 165, 2846000, 83.8},
        {"HEA\\HEA 300", 112.5, 18260, 6310, 1260, 1383, 641, 85.2, 1200000, 37.3},
        {"HEB\\HEB 200", 78.1, 5696, 2003, 570, 642.5, 305.8, 59.3, 171100, 24.8},
        {"RHP\\RHP 200x100x8", 44.8, 2234, 739, 223, 282, 172, 1804, 0, 29.9},
        {"RO\\RO 168.3x8", 40.3, 1297, 1297, 154, 206, 206, 2595, 0, 25.7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Section s = Load(Shipped, c.name).value();
        ExpectAsPublished(s.A, c.A);
        ExpectAsPublished(s.Iy, c.Iy);
        ExpectAsPublished(s.Iz, c.Iz);
        ExpectAsPublished(s.Wy, c.Wy);
        ExpectAsPublished(s.Wply, c.Wply);
        ExpectAsPublished(s.Wplz, c.Wplz);
        ExpectAsPublished(s.It, c.It);
        ExpectAsPublished(s.Iw, c.Iw);
        ExpectAsPublished(s.Avz, c.Avz);
    }
    ExpectAsPublished(Load(Shipped, "RHP\\RHP 200x100x8").value().Wt, 251);
}

// EN 10056-1.
TEST(Profiles, AnAngleHasItsPublishedCentroidAndPrincipalValues) {
    const Section s = Load(Shipped, "L\\L 100x100x10").value();
    ExpectAsPublished(s.A, 19.2);
    ExpectAsPublished(s.ys, 2.82);
    // zs counts from the opposite edge to the one the table uses, hence the difference from h.
    // With equal legs both distances are 2.82.
    ExpectAsPublished(s.h - s.zs, 2.82);
    ExpectAsPublished(s.Wy, 24.6);
    // With equal legs Iy equals Iz and the principal axes lie at 45°, so the principal values are
    // Iy plus and minus Iyz. 280 and 73.0 correspond to an Iy of 176.5 and an Iyz of 103.5, which
    // must come out positive.
    ExpectAsPublished(s.Iy + s.Iyz, 280);
    ExpectAsPublished(s.Iz - s.Iyz, 73.0);
}

// The published Iy of every size: a slip in any dimension of the data base shows in it.
TEST(Profiles, EveryShippedIProfileHasItsPublishedStiffness) {
    const std::vector<int> wide = {100, 120, 140, 160, 180, 200, 220, 240, 260, 280,
                                   300, 320, 340, 360, 400, 450, 500, 550, 600};
    const struct {
        const char* group;
        std::vector<int> sizes;
        std::vector<double> Iy;
    } series[] = {
        {"IPE",
         {80, 100, 120, 140, 160, 180, 200, 220, 240, 270, 300, 330, 360, 400, 450, 500, 550, 600},
         {80.14, 171.0, 317.8, 541.2, 869.3, 1317, 1943, 2772, 3892, 5790, 8356, 11770, 16270,
          23130, 33740, 48200, 67120, 92080}},
        {"HEA",
         wide,
         {349.2, 606.2, 1033, 1673, 2510, 3692, 5410, 7763, 10450, 13670, 18260, 22930, 27690,
          33090, 45070, 63720, 86970, 111900, 141200}},
        {"HEB",
         wide,
         {449.5, 864.4, 1509, 2492, 3831, 5696, 8091, 11260, 14920, 19270, 25170, 30820, 36660,
          43190, 57680, 79890, 107200, 136700, 171000}},
    };
    const Database database = ReadDatabase(Shipped).value();
    // The sizes and the stiffnesses are matched by position, so a size added to one list needs its
    // value at the same place in the other. For HEA and HEB the sizes are shared.
    for (const auto& [group, sizes, Iy] : series) {
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const std::string name = platform::Format("%s\\%s %d", group, group, sizes[i]);
            // Eight times closer than ExpectAsPublished: IPE 200 may differ from 1943 by less than
            // 1.
            EXPECT_NEAR(Calculate(database.at(name)).value().Iy, Iy.at(i), 0.0005 * Iy.at(i))
                << name;
        }
    }
    // Profiles outside the three series have no published value here, but they must at least be
    // calculable.
    for (const auto& [name, profile] : database) EXPECT_TRUE(Calculate(profile)) << name;
}

TEST(ProfileDatabase, IsFoundWithBackslashesAndInAnyCase) {
    const support::TempFolder folder;
    // Packs a byte order mark, CRLF line ends, blanks inside the brackets, tabs and trailing
    // comments into one file that must still be read.
    const std::string path = folder.Write(
        "Daten/Träger.TXT", "\xEF\xBB\xBF# own\r\n[ A ]\r\nR 1\t= tube\t100 10 # wall\r\n");
    // Neither the folder nor the file is spelled this way on disk, so on a case-sensitive file
    // system the path has to be searched for, not just opened.
    const std::string spelled = platform::ReplaceAll(platform::ToLower(path), "/", "\\");
    // A diameter of 100 mm and a wall of 10 mm give radii of 5 and 4 cm, hence 25 - 16.
    EXPECT_NEAR(Load(spelled, "A\\R 1").value().A, M_PI * (25.0 - 16.0), 1e-9);
    EXPECT_FALSE(Load(path, "B\\R 1"));
    EXPECT_EQ(PRV_DB_Open((path + "x").c_str(), PRV_ReadOnly), PRV_NotOpen);
}

TEST(ProfileDatabase, OneFaultyLineKeepsItClosed) {
    const support::TempFolder folder;
    // Too few dimensions, too many, a decimal comma, an unknown shape, no equals sign, nothing
    // after it, and a name used twice. The valid profile before them must not be enough to open
    // the file.
    for (const char* line : {"P = tube 100", "P = tube 100 5 5", "P = tube 100 5,5",
                             "P = cone 100 5", "P tube 100 5", "P =", "good = tube 90 5"}) {
        const std::string path = folder.Write("db", std::string("[G]\ngood = tube 100 5\n") + line);
        EXPECT_EQ(PRV_DB_Open(path.c_str(), PRV_ReadOnly), PRV_NotOpen) << line;
    }
}

TEST(ProfileDatabase, ImpossibleDimensionsGiveNoSection) {
    const support::TempFolder folder;
    // The wall of 60 exceeds the tube's radius of 50, and 1e300 squared is beyond a double. Such
    // values must end in no section, not in a negative, infinite or NaN one.
    for (const char* shape : {"tube 100 60", "tube 100 -5", "tube 1e300 5", "I 100 50 5 60 0",
                              "I 100 20 5 5 10", "box 100 100 5 0 40", "angle 50 5 5 0 0"}) {
        EXPECT_FALSE(Load(folder.Write("db", std::string("[G]\nP = ") + shape), "G\\P")) << shape;
    }
}

}  // namespace
}  // namespace pravek
