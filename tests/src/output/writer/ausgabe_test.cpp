/*
 * Writes small jobs, built from the sample items, through Written under a module name and checks
 * both outcomes: the printed rows, read through lines, Labels and Count, and the result tree, read
 * through Element and Number. The tests cover which kinds of item a module writes, the order of
 * annotations and pictures, text that contains markers or gets longer in translation, and the load
 * rows of an arch. The translation catalogue is set outside the job, so the test that changes it
 * must also put it back.
 */
#include "items.h"
#include "lingrel/host.h"

namespace tolmar {
namespace {

using namespace items;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The same changes go to all seven kinds, so one attribute string can set a switch on each of them
// at once.
std::string OneOfEach(std::string_view changes = {}) {
    return Woel(changes) + Stur(changes) + Flas(changes) + Riba(changes) + Bema(changes) +
           Pres(changes) + Tfpr(changes);
}

TEST(Ausgabe, ModuleNameSelectsOneKindBesideTheArchActions) {
    // The last three select nothing beside the arch: the name must match exactly, including its
    // case and without a trailing blank.
    const std::pair<const char*, std::string> cases[] = {
        {"M4", "flas"}, {"M5", "stur"}, {"M6", "riba"}, {"M7", "bema"}, {"M8", "pres"},
        {"M9", "tfpr"}, {"M3", ""},     {"m7", ""},     {"M7 ", ""}};
    for (const auto& [module, selected] : cases) {
        SCOPED_TRACE(module);
        const Written job(module, OneOfEach());
        // The arch is numbered by its lfw of 7 and the other samples by 4, so a mixed-up number
        // would show.
        EXPECT_EQ(job.Number("result/woel/gruppe", "nr"), 7);
        for (const std::string tag : {"flas", "stur", "riba", "bema", "pres", "tfpr"}) {
            EXPECT_EQ(job.Element("result/" + tag) != 0, tag == selected) << tag;
        }
        if (!selected.empty()) {
            EXPECT_EQ(job.Number("result/" + selected + "/gruppe", "nr"), 4);
        }
        // The norm stands in each item's title: once for the arch, once more for the selected
        // kind.
        EXPECT_EQ(job.Count("(nach DIN EN 1996"), selected.empty() ? 1 : 2);
    }
}

TEST(Ausgabe, ItemsOfAKindShareOneElementAndOneAnnotation) {
    // The beam is in the job, but M3 does not select it, so its annotation must stay out as well.
    const Written job("M3", R"(<annotations var="Vorab" woel="Zu den Wänden" stur="Nicht gewählt"/>
        <woel><gruppe name="A" lfw="9" lw="1" gamma_g="1" gamma_q="1"/>
              <gruppe name="B" lfw="2" lw="1" gamma_g="1" gamma_q="1"/></woel>)" +
                                Stur());

    EXPECT_THAT(job.Labels("Vorab", "Systemwerte"),
                ElementsAre("Vorab", "Zu den Wänden", StartsWith("Gewölbewirkung A ")));
    EXPECT_EQ(job.Count("Zu den Wänden"), 1);
    EXPECT_EQ(job.Count("Nicht gewählt"), 0);

    const KXElement second = KXDOM_FindNextChild(job.Element("result/woel/gruppe"), "gruppe");
    EXPECT_EQ(KXDOM_GetInt(second, "nr"), 2);
    EXPECT_STREQ(KXDOM_GetString(second, "bez"), "B");
    // Both arches are groups of one woel element; a second such element would mean that it was
    // opened once per item.
    EXPECT_EQ(KXDOM_FindNextChild(job.Element("result/woel"), "woel"), 0);
}

// None of the files exists, so each picture leaves a line with its name.
TEST(Ausgabe, PicturesAppearInOrderWhenTheirSwitchIsOne) {
    // Returns the picture names in the order of their rows, each followed by a blank, so that one
    // string comparison covers presence, order and repetition.
    const auto pictures = [](const char* module, const std::string& value) {
        std::string switches = "name='X' skizze2d='" + value + "' skizze3d='" + value + "'";
        for (const std::string key : {"system", "bemessung", "biegung", "schub", "pres"}) {
            // Every item gets all five result switches, so the expected lists also show which of
            // them a kind ignores.
            switches += " skizzeresult_" + key + "='" + value + "' skizzeresult_" + key +
                        "_dateiname='" + key + ".png'";
        }
        std::string found;
        for (const std::string& line : Written(module, OneOfEach(switches)).lines) {
            for (const std::string name : {"job_X2d.emf", "job_X3d.bmp", "system.png", "pres.png",
                                           "bemessung.png", "biegung.png", "schub.png"}) {
                if (line.find(name) != std::string::npos) found += name + " ";
            }
        }
        return found;
    };
    const std::pair<const char*, const char*> cases[] = {{"M4", "system.png bemessung.png "},
                                                         {"M5", "system.png bemessung.png "},
                                                         {"M6", "system.png bemessung.png "},
                                                         {"M7", "biegung.png schub.png "},
                                                         {"M8", "pres.png "},
                                                         {"M9", "pres.png "}};
    const std::string host = "job_X2d.emf job_X3d.bmp ";
    // The arch ignores the bemessung switch although it is on, and its pictures precede those of
    // the selected kind.
    const std::string ofTheArch = host + "system.png ";
    for (const auto& [module, results] : cases) {
        EXPECT_EQ(pictures(module, "1"), ofTheArch + host + results) << module;
        // A switch counts only when it is 1, not for just any value other than 0.
        EXPECT_EQ(pictures(module, "2"), "") << module;
    }
}

TEST(Ausgabe, NameWithMarkersIsPrintedAsTyped) {
    // The beam's nrw of 7 refers to the arch's lfw of 7, which brings the arch's name into the
    // beam's load rows.
    const Written job("M5", Woel(R"(name='a|b #Z 2 %s {\b}')") + Stur("mg='1' nrw='7'"));
    EXPECT_THAT(job.lines, Contains(R"(aus Gewölbewirkung|a|b #Z 2 %s {\b})"));
}

// The row's number stands at its end, so a line that a translation lengthens keeps it whole.
TEST(Ausgabe, LineThatATranslationLengthensKeepsItsRow) {
    struct Catalogue {
        Catalogue() {
            lingrel::SetCatalogue(
                "[Ferlan_o_Tolm]\nTeilsicherheits-Lastbeiwerte => "
                "Teilsicherheitsbeiwerte der ständigen und der veränderlichen "
                "Einwirkungen\n");
        }
        // Runs even if the test is left early, so later tests find no translation.
        ~Catalogue() { lingrel::SetCatalogue(""); }
    } catalogue;
    const Written job("M3", Woel());
    EXPECT_THAT(job.lines, Contains("Teilsicherheitsbeiwerte der ständigen und der veränderlichen "
                                    "Einwirkungen|γg|=|1.350|||γq|=|1.500||"));
}

TEST(WriteWoel, WithoutValuesOnlyTitlesAndFactorsRemain) {
    const Written job("M3", Woel());
    EXPECT_THAT(job.lines, ElementsAre("Gewölbewirkung W (nach DIN EN 1996 (EC6))", "Systemwerte",
                                       "Belastung", HasSubstr("1.350|||γq|=|1.500")));
    // The span reaches the result tree although no printed row shows it here.
    EXPECT_DOUBLE_EQ(job.Number("result/woel/gruppe/system", "syslen"), 2.0);
}

TEST(WriteWoel, PointLoadAboveTheArchIsListedButLoadsNothing) {
    // With ye at 0.8 the point load acts, so its width and its distance from the left follow the
    // masonry and slab loads.
    const Written acting("M3", Woel("mp='1' md='1' me='1'"));
    EXPECT_THAT(acting.Labels("Belastung", "Schnittgrößen"),
                ElementsAre("Belastung", "Teilsicherheits-Lastbeiwerte", "aus Mauerwerk",
                            "aus DeckenAuflagerlast", "Einflussbreite", "aus Einzellast",
                            "Einflussbreite", "Abstand von links"));

    // Raising ye from 0.8 to 3 puts the load above the arch: its input row with 4.00 stays, its
    // row among the actions goes. A putz of 0 likewise drops the plaster row.
    const Written above("M3", Woel("mp='1' me='1' ye='3' putz='0'"));
    EXPECT_EQ(above.Count("Einzellast|Egk|=|4.00"), 1);
    EXPECT_EQ(above.Count("aus Einzellast"), 0);
    EXPECT_EQ(above.Count("Putzgewicht"), 0);
}

}  // namespace
}  // namespace tolmar
