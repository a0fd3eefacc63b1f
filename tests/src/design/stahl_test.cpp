/*
 * Runs C1BemessungStahl from profile names to utilisations. The fixture keeps one design object:
 * Load reads a single profile from the shipped data, Offer sets up a list for the search, and
 * Check runs the switched-on checks and leaves their results in the fixture. A profile has to be
 * loaded before Check can pass. The later tests look at what stays in the object between calls:
 * cached profiles, governing load cases and the place in the list.
 */
#include "design/stahl/stahl.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "host/exception/exception.h"
#include "host/host/qor.h"
#include "support/session.h"

// Expected values are published section values, or hand calculations with them and the default
// material: fy / gammaM = 240 / 1.1 = 218.2 N/mm².
namespace tolmar {
namespace {

using SKraefte = C1BemessungStahl::SKraefte;
using testing::StrEq;
using testing::ThrowsMessage;

const std::string Shipped = support::SourceFile("data/profiles.txt");

// The tolerance is 0.4 % of the expected value, so an expected 0 must be met exactly.
void ExpectClose(double value, double expected) {
    EXPECT_NEAR(value, expected, 0.004 * std::abs(expected));
}

class Stahl : public testing::Test {
protected:
    Stahl() { stahl.Quer.Bemetyp = 2; }

    int Load(const std::string& name) {
        stahl.Quer.DBPath = Shipped;
        // The group is the part of the name before the first space, "IPE" for "IPE 200".
        stahl.Quer.Gruppe = name.substr(0, name.find(' '));
        stahl.Quer.Name = name;
        return stahl.CalcQuerByTyp();
    }

    /// Switches to design mode with a list of IPE sizes and loads the first.
    int Offer(const std::vector<int>& sizes, const std::string& path = Shipped) {
        std::string list;
        for (const int size : sizes) {
            list += "<profData DBPath='" + path + "' profName='IPE " + std::to_string(size) + "'/>";
        }
        // Kept in the fixture because hProfData refers into the document, which must therefore
        // live as long as the search. A further call replaces it and takes a new handle.
        document.emplace("<list>" + list + "</list>", "list.xml");
        stahl.Quer.hProfData = KXDOM_FindFirstChild(document->Root(), "profData");
        stahl.Quer.Gruppe = "IPE";
        stahl.Quer.Nachweis = 2;
        // The position in the list counts from 1.
        stahl.Quer.ProfNr = 1;
        return stahl.CalcQuer();
    }

    int Check(const SKraefte& F) {
        return stahl.CalcNachweis(F, 0, elast, plast, knick, kipp, quotient, max);
    }

    std::optional<kxdom::Document> document;
    C1BemessungStahl stahl;
    BrvElastErgebnis elast;
    BrvPlastErgebnis plast;
    BrvKnickErgebnis knick;
    BrvKippErgebnis kipp;
    // A start value no check should produce, so a result left unwritten shows.
    double quotient = -1.0;
    double max = -1.0;
};

TEST_F(Stahl, AProfileFillsTheSectionValuesThatTheDrawingsAndChecksRead) {
    const struct {
        const char* name;
        int iProf;
        std::map<int, double> values;
    } cases[] = {
        // clang-format off
        {"IPE 200", 2, {{10, 10}, {11, 10}, {12, 20}, {13, 0.85}, {14, 0.85}, {15, 0.56}, {27, 1.2},
                        {1, 28.5}, {17, 10}, {18, 5}, {20, 6.98}, {29, 0},
                        {30, 1943}, {31, 142}, {32, 194}, {34, 28.5},
                        {36, 621.4}, {37, 48.14}, {38, 9.73}, {39, 176.4}, {40, 214.1}}},
        {"RHP 200x100x8", 41, {{10, 10}, {11, 10}, {12, 20}, {13, 0.8}, {14, 0.8}, {15, 0.8}}},
        {"RO 168.3x8", 51, {{10, 0}, {11, 0}, {12, 16.83}, {13, 0}, {14, 0}, {15, 0.8}}},
        {"L 100x50x8", 21, {{10, 0}, {11, 5}, {12, 10},
                            {17, 3.60}, {18, 1.13}, {29, 0.258}, {32, 18.2}, {33, 32.3}}},
        // clang-format on
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Load(c.name), 0);
        EXPECT_EQ(stahl.Quer.iProf, c.iProf);
        // The keys are indexes into Werte; lengths there are in cm, as 20 for the height of IPE
        // 200 shows.
        for (const auto& [k, value] : c.values) {
            SCOPED_TRACE(std::string(c.name) + ", value " + std::to_string(k));
            ExpectClose(stahl.Quer.Werte[k], value);
        }
    }

    C1Quer q = stahl.Quer;
    q.Gruppe = "HEB";
    q.Name = "HEB 200";
    // This overload works on the section passed in, so the results are read from q.
    EXPECT_EQ(stahl.CalcQuer(q), 0);
    ExpectClose(q.A, 78.1);
    ExpectClose(q.Iy, 5696);
    ExpectClose(q.Iz, 2003);
    ExpectClose(q.Wy, 570);
    ExpectClose(q.Wz, 200);
    EXPECT_EQ(stahl.GetEModul(), 210000.0);
    EXPECT_EQ(stahl.GetWichte(), 78.5);

    // Index 40, the highest in the table above, no longer exists, and the calculation must throw
    // instead of writing past the end.
    stahl.Quer.Werte.resize(40);
    EXPECT_THROW(stahl.CalcQuer(), std::out_of_range);
}

TEST_F(Stahl, OnlyTheVerySameProfileComesFromTheCache) {
    Load("IPE 240");
    const int first = stahl.Quer.hStahl;
    Load("IPE 330");  // the same sum of characters
    ExpectClose(stahl.Quer.GetHoehe(), 33.0);
    Load("IPE 240");
    // The same handle shows that the first profile was reused. The counter still rises with each
    // of the three loads, cached or not, while the file itself has one entry.
    EXPECT_EQ(stahl.Quer.hStahl, first);
    EXPECT_EQ(stahl.nQuerGeladen, 3);
    EXPECT_EQ(stahl.mapDB.size(), 1U);

    // The safety factor is part of what identifies a cached profile, so changing it gives a new
    // handle.
    stahl.gammaM[1] = 1.0;
    Load("IPE 240");
    EXPECT_NE(stahl.Quer.hStahl, first);

    const support::TempFolder folder;
    folder.Write("ab", "[ab]\nP = tube 100 5\n[ba]\nP = tube 200 5");
    folder.Write("ba", "[ab]\nP = tube 300 5");
    stahl.Quer.Name = "P";
    // File and group names use the same two letters, so a key that merely sums or joins them would
    // confuse ab/ba with ba/ab. The tubes of 100, 200 and 300 mm tell which entry was really read.
    for (const auto& [file, group, diameter] :
         {std::tuple{"ab", "ab", 10.0}, {"ab", "ba", 20.0}, {"ba", "ab", 30.0}}) {
        stahl.Quer.DBPath = folder / file;
        stahl.Quer.Gruppe = group;
        stahl.CalcQuer();
        EXPECT_EQ(stahl.Quer.GetHoehe(), diameter);
    }
}

TEST_F(Stahl, AnUnknownProfileIsAnErrorAndLeavesNothingToCheck) {
    Load("IPE 200");
    EXPECT_THAT([&] { Load("IPE 201"); },
                ThrowsMessage<C1Exception>(StrEq("Profil IPE\\IPE 201 konnte in Datenbank " +
                                                 Shipped + " nicht geöffnet werden")));
    EXPECT_EQ(stahl.mapProfile.size(), 1U);
    // The values of the last good profile remain readable, but Check returns 0, so they cannot
    // pass for the profile that was asked for.
    ExpectClose(stahl.Quer.A, 28.5);
    stahl.bElast = true;
    EXPECT_EQ(Check({.My = 1}), 0);
}

TEST_F(Stahl, OnlyTheChecksThatAreSwitchedOnCount) {
    Load("IPE 200");
    const SKraefte F{.My = 45, .vorh1 = 1, .vorh2 = 5, .zul1 = 4, .zul2 = 0};
    // With no check switched on the member passes and the maximum is 0, although this moment is
    // too much for the elastic check below.
    EXPECT_EQ(Check(F), 1);
    EXPECT_EQ(max, 0.0);

    stahl.bQuotient = stahl.bPlast = true;
    EXPECT_EQ(Check(F), 1);
    // Only 1 / 4 counts: the limit zul2 of 0 means there is no second limit, not a division by
    // zero.
    EXPECT_EQ(quotient, 0.25);
    ExpectClose(max, 45 / 48.14);

    stahl.bElast = true;
    EXPECT_EQ(Check(F), 0);
    // The elastic resistance is 194.3 · 21.82 / 100 = 42.40 kNm, so 45 fails here though it stays
    // below the plastic 48.14.
    ExpectClose(max, 45 / 42.40);

    // A deflection beyond its limit fails the member, though every check of the library holds.
    stahl.bElast = false;
    EXPECT_EQ(Check({.My = 10, .vorh1 = 5, .zul1 = 4}), 0);
    EXPECT_EQ(max, 1.25);
    // A deflection equal to its limit still passes.
    EXPECT_EQ(Check({.My = 10, .vorh2 = 4, .zul2 = 4}), 1);
}

TEST_F(Stahl, ATurnedProfileCarriesTheTurnedLoadAlike) {
    const auto utilisations = [&] {
        // Returns copies, so the values of the upright profile outlast the next Check.
        return std::tuple(elast.ausnutzung, plast.ausnutzung, knick.ausnutzung, kipp.ausnutzung);
    };
    Load("HEB 200");
    stahl.bElast = stahl.bPlast = stahl.bKnick = stahl.bKipp = true;
    stahl.iKnicklinieY = 4;
    stahl.adKnick = {6, 3, 0.9, 0.6};
    stahl.m_KippDaten = {false, 6, 3, 0.9, 0.6};
    Check({.N = -300, .My = 40, .Mz = 5, .Vz = 200, .Vy = 10});
    const auto upright = utilisations();
    ExpectClose(elast.tau, 200 * 321.3 / (5696 * 0.9));

    stahl.Quer.ProfAchse = 2;
    // Turning the profile exchanges the y and z entries of lengths and factors, just as the
    // moments and shear forces below change places. The utilisations must then agree exactly, not
    // just closely.
    stahl.adKnick = {3, 6, 0.6, 0.9};
    stahl.m_KippDaten = {false, 3, 6, 0.6, 0.9};
    Check({.N = -300, .My = 5, .Mz = 40, .Vz = 10, .Vy = 200});
    EXPECT_EQ(utilisations(), upright);
    EXPECT_EQ(stahl.GetKnicklinie(1), 'd');
    EXPECT_EQ(stahl.GetKnicklinie(2), 'c');
    EXPECT_EQ(stahl.GetKnicklinie(3), 'a');
}

TEST_F(Stahl, TheFirstOfTheWorstLoadCasesGovernsAndCanBePutAside) {
    Load("IPE 200");
    stahl.bElast = stahl.bKnick = stahl.bKipp = true;
    const auto governing = [&] {
        return std::tuple(stahl.m_Elast.adF.My, stahl.m_Knick.adF.My, stahl.m_Kipp.adF.My,
                          stahl.m_Knick.bFehler, stahl.m_Kipp.bFehler);
    };
    // 20 and -20 are equally bad, and the earlier one stays: only a worse case replaces the stored
    // one, so 15 changes nothing either.
    for (const double My : {10.0, 20.0, -20.0, 15.0}) Check({.My = My});
    EXPECT_EQ(governing(), std::tuple(20, 20, 20, false, false));

    stahl.ResSave();
    Check({.My = 90});
    EXPECT_EQ(governing(), std::tuple(90, 90, 90, true, true));
    // Clears the running results but not the saved ones, which is why the small moment of 5 can
    // govern now and the 20 comes back below.
    stahl.ResClear();
    Check({.My = 5});
    EXPECT_EQ(governing(), std::tuple(5, 5, 5, false, false));
    stahl.ResRestore();
    EXPECT_EQ(governing(), std::tuple(20, 20, 20, false, false));
    ExpectClose(stahl.m_Elast.Ergebnis.ausnutzung, 20 / 42.40);

    for (const char* hollow : {"RHP 200x100x8", "RO 168.3x8"}) {
        Load(hollow);
        EXPECT_EQ(Check({.My = 5}), 1);
        // For hollow sections bFehler is set for this check, yet the overall result remains 1.
        EXPECT_TRUE(stahl.m_Kipp.bFehler);
    }
}

// IPE 200 has Euler loads of 4474 kN about y and 327.9 kN about z over 3 m.
TEST_F(Stahl, MomentsGrowTowardTheEulerLoadAndTheCheckFailsBeyondIt) {
    Load("IPE 200");
    stahl.bKipp = true;
    stahl.m_KippDaten = {.bVergroessern = true, .sKy = 3, .sKz = 3};
    EXPECT_EQ(Check({.N = -50, .My = 5, .Mz = 1}), 1);
    ExpectClose(stahl.m_Kipp.adF.My, 5 / (1 - 50 / 4474.0));
    // The weak axis grows far more: 1 / (1 - 50 / 327.9) = 1.18 against 1.011 about y.
    ExpectClose(stahl.m_Kipp.adF.Mz, 1 / (1 - 50 / 327.9));

    // The factor goes by the magnitude. Under tension nothing else would stop the check.
    for (const double N : {-330.0, 600.0}) {
        stahl.ResClear();
        EXPECT_EQ(Check({.N = N, .My = 1, .Mz = 0.1}), 0);
        EXPECT_GT(max, 1.0);
        EXPECT_TRUE(stahl.m_Kipp.bFehler);
    }
}

TEST_F(Stahl, ACompositeSectionBendsAboutTheCommonCentroid) {
    Load("IPE 200");
    stahl.Quer.zsVerbund = 8.0;
    stahl.Quer.hz = 2.0;
    stahl.Quer.IVerbund = 4000.0;
    stahl.SpannECalc({.N = -57, .My = 20, .Mz = 1}, 0, elast);
    // The profile stands from 2 to 22 cm and the common centroid lies at 8, so the top edge is 14
    // away and governs. Moments are in kNcm; 28.5 is the section modulus about z in the second
    // term and the area in the third.
    ExpectClose(elast.sigma, 2000 * 14 / 4000.0 + 100 / 28.5 + 57 / 28.5);
    // Without shear the equivalent stress is the normal stress itself.
    EXPECT_EQ(elast.sigmaV, elast.sigma);

    Load("L 100x50x8");
    EXPECT_THROW(stahl.SpannECalc({.My = 1}, 0, elast), C1Exception);
    // Neither direct call of SpannECalc is recorded as a governing case; the refused angle leaves
    // nothing behind either.
    EXPECT_EQ(stahl.m_Elast.adF.My, 0.0);
}

TEST_F(Stahl, TheSearchStopsAtTheFirstProfileThatHolds) {
    stahl.bElast = true;
    ASSERT_EQ(Offer({200, 220, 240, 270}), 0);
    EXPECT_EQ(Check({.My = 60}), 1);  // needs Wy = 275; IPE 220 has 252
    EXPECT_EQ(stahl.Quer.Name, "IPE 240");
    EXPECT_EQ(stahl.Quer.ProfNr, 3);
    ExpectClose(stahl.m_Elast.Ergebnis.ausnutzung, 275 / 324.3);

    // No profile in the list can carry this, and 100 reports that the search found none.
    EXPECT_EQ(Check({.My = 600}), 100);
    stahl.Quer.ProfNr = 0;
    // A position before the first entry is reported by the return value 3.
    EXPECT_EQ(stahl.CalcQuer(), 3);
}

TEST_F(Stahl, EveryProfileOfTheSearchGetsTheModulus) {
    stahl.bKnick = true;
    // A quarter of the modulus halves the reference slenderness of 92.93, hence the factor 2
    // below. IPE 80 fails first, so the result belongs to the second profile and shows that the
    // changed modulus reached it as well.
    stahl.E /= 4.0;
    stahl.adKnick.sKz = 2.0;
    Offer({80, 200});
    EXPECT_EQ(Check({.N = -100}), 1);
    ExpectClose(knick.lambdaZ, 2 * 200 / (2.236 * 92.93));
}

TEST_F(Stahl, ASearchThatGivesUpDoesNotPass) {
    stahl.bQuotient = true;
    // 120 entries of the same size. The deflection is twice its limit whatever the profile, so the
    // search stops at the 100th entry, before the end of the list.
    Offer(std::vector(120, 200));
    EXPECT_EQ(Check({.vorh1 = 2, .zul1 = 1}), 100);
    EXPECT_EQ(stahl.Quer.ProfNr, 100);
}

TEST_F(Stahl, ADeflectionThatIsNoNumberDoesNotPass) {
    stahl.bQuotient = true;
    // Comparisons with NaN are false, so a plain test for "greater than the limit" would let it
    // through. Both deflections are tried, each with a new list.
    for (const SKraefte& F : {SKraefte{.vorh1 = NAN, .zul1 = 1}, {.vorh2 = NAN, .zul2 = 1}}) {
        Offer({200, 220});
        EXPECT_EQ(Check(F), 100);
        EXPECT_GT(max, 1.0);
    }
}

TEST_F(Stahl, AListFromAnotherMachineFindsTheHostsCommonData) {
    const support::Session session(support::Job("M5", ""));
    C1QOR host("", "", session.document.Handle(), nullptr, false, false);
    // The drive paths in the list differ in folder and in case; the profile is found through this
    // folder instead.
    host.PfadQOR = support::SourceFile("data");
    stahl.pQOR = &host;
    for (const char* path : {"C:\\QOR\\Profiles.txt", "D:\\Qor-Src\\PROFILES.TXT"}) {
        EXPECT_EQ(Offer({200}, path), 0);
    }
    // The cache has one entry for each path as written, even though both lead to the same data.
    EXPECT_EQ(stahl.mapDB.size(), 2U);
}

}  // namespace
}  // namespace tolmar
