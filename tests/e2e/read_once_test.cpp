// What the program reads once it reads whole, through the built program: a second of it is
// refused, and items that share a name keep their own exports.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "kxdom/host.h"
#include "platform/text.h"
#include "support/files.h"
#include "support/process.h"
#include "support/session.h"

namespace {

using support::Job;
using support::Outcome;
using support::Read;
using testing::ElementsAre;
using testing::HasSubstr;

/// A concrete lintel of 24/24 cm over 1.80 m, with these further keys.
std::string Lintel(const std::string& keys = "") {
    // The further keys land inside the opening tag of gruppe, so they must be attributes that are
    // not set here already, since XML forbids the same attribute twice. The blank after "<mateEC"
    // matters too: a case below finds the material by exactly that text.
    return R"(<gruppe name="Fenster EG" lns="1" lw="1.8" la="0.3" b="0.24" d="0.24" h="0.20"
        ggk="15" gqk="6.5" gamma_g="1.35" gamma_q="1.5" )" +
           keys + R"(><mateEC art="0" nameBeton="C20/25" fkBeton="20" nameStahl="B500A"
        fkStahl="500"/></gruppe>)";
}

// GoogleTest builds a new fixture for each test, so the folder and the outputs in it are shared by
// the runs of one test but not between tests.
class ReadOnce : public testing::Test {
protected:
    // Each call overwrites job.xml. No --out is given, and the outputs are then read from beside
    // the job file.
    Outcome Run(const std::string& xml) const {
        return support::RunTolmar({folder.Write("job.xml", xml)});
    }

    // Both outputs in one string, so that a single comparison notices a change in either.
    std::string Outputs() const {
        return Read(folder / "job.result.xml") + Read(folder / "job.rtf");
    }

    support::TempFolder folder;
};

TEST_F(ReadOnce, ASecondOfWhatIsReadOnceEndsTheJobAndTheEarlierOutputsStay) {
    const std::string good = Job("M5", "<stur>" + Lintel() + "</stur>");
    // Each variant starts from the good job, so a case holds just its own fault. A pattern that
    // does not occur would leave the job valid, and the expected exit code 1 would then fail.
    const auto changed = [&](const char* from, const std::string& to) {
        return platform::ReplaceAll(good, from, to);
    };
    // Two arches with different names but the same lfw. The lintel's nrw="1" matches both, so the
    // reference is ambiguous.
    const std::string arches = R"(<woel>
        <gruppe name="W1" lfw="1" lw="1.8" gamma_g="1.35" gamma_q="1.5"/>
        <gruppe name="W2" lfw="1" lw="1.8" gamma_g="1.35" gamma_q="1.5"/></woel>)";
    // Each job is paired with the message that must follow "In xml-Eingabedatei ". In the last
    // case the single mateEC beside two mateEC2 is not what is reported: nodes are counted by
    // their own name.
    const std::pair<std::string, const char*> cases[] = {
        {changed("</input>", "</input><input/>"), "mehr als ein input-Knoten vorhanden"},
        {changed("<input ", "<info norm=\"36\"/><input "), "mehr als ein info-Knoten vorhanden"},
        {changed("</input>", "</input><rtfFiles/><rtfFiles/>"),
         "mehr als ein rtfFiles-Knoten vorhanden"},
        {changed("<stur>", "<annotations var='a'/><annotations resu='b'/><stur>"),
         "mehr als ein annotations-Knoten im input-Knoten vorhanden"},
        {changed("<stur>", "<steu/><steu skizze2d='1'/><stur>"),
         "mehr als ein steu-Knoten im input-Knoten vorhanden"},
        // An empty kind in front of the real one would drop every lintel.
        {changed("<stur>", "<stur/><stur>"), "mehr als ein stur-Knoten im input-Knoten vorhanden"},
        // A masonry material in front of the concrete would design the lintel as masonry.
        {changed("<mateEC ", R"(<mateEC art="1" fk="0.1"/><mateEC )"),
         "mehr als ein mateEC-Knoten in der 1. Gruppe (Fenster EG) im stur-Knoten vorhanden"},
        {Job("M5", arches + "<stur>" + Lintel(R"(mg="1" nrw="1" gw="25")") + "</stur>"),
         "mehr als eine Gruppe mit lfw=1 im woel-Knoten vorhanden, auf die nrw der 1. Gruppe "
         "(Fenster EG) im stur-Knoten verweist"},
        {Job("M8",
             R"(<pres><gruppe name="Auflager" gamma_g="1.35" gamma_q="1.5"><mateEC/><mateEC2 fk="5"/><mateEC2/></gruppe>
             </pres>)"),
         "mehr als ein mateEC2-Knoten in der 1. Gruppe (Auflager) im pres-Knoten vorhanden"}};

    // The good run comes first because its outputs are the yardstick for every refused run after
    // it.
    ASSERT_EQ(Run(good).exitCode, 0);
    const std::string earlier = Outputs();
    for (const auto& [xml, message] : cases) {
        const Outcome outcome = Run(xml);
        EXPECT_EQ(outcome.exitCode, 1) << message;
        EXPECT_THAT(outcome.err, HasSubstr(std::string("In xml-Eingabedatei ") + message));
        // A refused job must neither rewrite nor empty the results of the last good one.
        EXPECT_EQ(Outputs(), earlier) << message;
    }
    // No further file may be left behind by the refused runs either.
    EXPECT_THAT(folder.Names(), ElementsAre("job.result.xml", "job.rtf", "job.xml"));
}

/// The item folders of a kind under exports, each with its four support loads in kN.
std::vector<std::pair<std::string, std::vector<double>>> Exports(const kxdom::Document& result,
                                                                 const char* kind) {
    // Items come back in document order as a list of pairs, not a map, so two folders with the
    // same desc would both show up.
    const KXElement exports = KXDOM_FindFirstChild(result.Root(), "exports");
    const KXElement folder = KXDOM_FindFirstChildWithAttr(exports, "desc", kind);
    std::vector<std::pair<std::string, std::vector<double>>> items;
    for (KXElement item = KXDOM_FindFirstChild(folder, "folder"); item != 0;
         item = KXDOM_FindNextChild(item, "folder")) {
        std::vector<double> loads;
        // This order fixes that of the expected loads: the arch with its load left of mid-span
        // gives 30, 6 at support a and 10, 2 at support b.
        for (const char* key : {"agk", "aqk", "bgk", "bqk"}) {
            loads.push_back(
                KXDOM_GetDouble(KXDOM_FindFirstChildWithAttr(item, "varName", key), "val"));
        }
        items.emplace_back(KXDOM_GetString(item, "desc"), loads);
    }
    return items;
}

TEST_F(ReadOnce, ItemsOfOneNameKeepTheirOwnSupportLoads) {
    // Spans of 4 m without bearing length, loads by hand as simple beams:
    // arch: 40 + 8 kN at 1 m from mid-span, left 3/4 and right 1/4 of it, or mirrored;
    // lintel and flat lintel: ggk · 4 / 2 and gqk · 4 / 2 at each support;
    // ring beam: 1.35 hlg · 4 / 2, and the wind 0.8 · 1 · 2.5 · 1.5 = 3 kN/m · 4 / 2 = 6 kN.
    const struct {
        // The node's name in the input; its folder under exports goes by another name, given next.
        const char* tag;
        const char* folder;
        const char* keys;
        std::string first, second;
        // In the order agk, aqk, bgk, bqk.
        std::vector<double> firstLoads, secondLoads;
    } kinds[] = {
        {"woel",
         "gewoelbe",
         R"(lw="4" me="1" egk="40" eqk="8" ye="0.2")",
         R"(xe="-1")",
         R"(xe="1")",
         {30, 6, 10, 2},
         {10, 2, 30, 6}},
        {"stur",
         "sturz",
         R"(lw="4")",
         R"(ggk="10" gqk="3")",
         R"(ggk="4" gqk="1")",
         {20, 6, 20, 6},
         {8, 2, 8, 2}},
        {"flas",
         "flachsturz",
         R"(lw="4")",
         R"(ggk="5" gqk="1")",
         R"(ggk="3" gqk="2")",
         {10, 2, 10, 2},
         {6, 4, 6, 4}},
        {"riba",
         "ringbalken",
         R"(lw="4" q="1" bh="2.5" gamma_g="1.35" gamma_q="1.5")",
         R"(hlg="2")",
         R"(hlg="4")",
         {5.4, 6, 5.4, 6},
         {10.8, 6, 10.8, 6}},
    };
    std::string input;
    for (const auto& kind : kinds) {
        const auto item = [&](const char* name, const std::string& keys) {
            // The ring beam's keys bring their own factors; adding them again would repeat an
            // attribute.
            const char* factors =
                std::string_view(kind.keys).find("gamma_g") == std::string_view::npos
                    ? R"(gamma_g="1.35" gamma_q="1.5" )"
                    : "";
            return "<gruppe name=\"" + std::string(name) + "\" " + factors + kind.keys + " " +
                   keys + "/>";
        };
        // The two items named "Pos 1" carry different loads, so one overwriting the other would
        // show. "Pos 2" repeats the first item's keys under a name of its own.
        input += std::string("<") + kind.tag + ">" + item("Pos 1", kind.first) +
                 item("Pos 1", kind.second) + item("Pos 2", kind.first) + "</" + kind.tag + ">";
    }
    // All four kinds share one job, which also shows that names are numbered per kind: "Pos 1"
    // starts without a suffix in each folder.
    const Outcome outcome = Run(Job("M9", input));
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;

    const kxdom::Document result(Read(folder / "job.result.xml"), "job.result.xml");
    // Pointwise also requires equal lengths; the tolerance absorbs rounding in products such as
    // 1.35 · 2 · 4 / 2 = 5.4.
    const auto are = [](const std::vector<double>& loads) {
        return testing::Pointwise(testing::DoubleNear(1e-9), loads);
    };
    for (const auto& kind : kinds) {
        // Exactly three folders in input order: the repeated name gets " (2)", the others stay as
        // written.
        EXPECT_THAT(Exports(result, kind.folder),
                    ElementsAre(testing::Pair("Pos 1", are(kind.firstLoads)),
                                testing::Pair("Pos 1 (2)", are(kind.secondLoads)),
                                testing::Pair("Pos 2", are(kind.firstLoads))))
            << kind.tag;
    }
}

}  // namespace
