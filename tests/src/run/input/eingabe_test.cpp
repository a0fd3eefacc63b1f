/*
 * Checks how the input store takes over a job document: which values land in which field, what is
 * corrected silently and what ends the job with an error. Most cases compose a small XML text from
 * Element, Item and Kind, let ReadJob read it at construction, and then compare fields of its
 * eingabe or the text that ErrorOf returns, which is empty when nothing was refused. Item supplies
 * valid partial factors and a later key overrides an earlier one, so a case names only what
 * differs. The last test reads a line-based file instead of XML.
 */
#include <gmock/gmock.h>

#include <climits>
#include <map>

#include "src/run/input/job.h"
#include "support/errors.h"

namespace tolmar::test {
namespace {

using support::Job;
using testing::AllOf;
using testing::HasSubstr;

std::string Repeat(std::string_view text, int count) {
    std::string result;
    for (int i = 0; i < count; ++i) result += text;
    return result;
}

std::string Header(std::string_view info, std::string_view input = "") {
    return Element("job", "modulename=M5", Element("info", info) + Element("input", input));
}

TEST(Input, TheHostsNormBecomesTheNormCode) {
    // With norm=30, laendercode=3 raises the code from 5 to 8. The last case would overflow an int
    // if 5 were added to 2147483647, so the result has to stop at INT_MAX.
    const struct {
        const char* info;
        int code;
    } cases[] = {{"norm=36 laendercode=1", 38}, {"norm=12", 4},
                 {"norm=30 laendercode=3", 8},  {"norm=30", 5},
                 {"norm=2147483647", INT_MAX},  {"norm=30 laendercode=2147483647", INT_MAX}};
    for (const auto& [info, code] : cases) {
        EXPECT_EQ(ReadJob(Header(info)).eingabe.iNormCode, code) << info;
    }
}

TEST(Input, AMissingMainElementIsNamed) {
    EXPECT_EQ(support::ErrorOf([] { ReadJob("<job><input/></job>"); }),
              "In xml-Eingabedatei info-Knoten nicht vorhanden");
    EXPECT_EQ(support::ErrorOf([] { ReadJob("<job><info/></job>"); }),
              "In xml-Eingabedatei input-Knoten nicht vorhanden");

    // The document is read completely first; then only the handle is exchanged and ReadInfo called
    // again. A handle of 0 counts as no document, while -7, which belongs to none, is reported as
    // a missing root.
    ReadJob job(Job("M5", ""));
    job.qor.hDoc = 0;
    EXPECT_EQ(support::ErrorOf([&] { job.eingabe.ReadInfo(); }),
              "xml-Eingabedatei nicht vorhanden");
    job.qor.hDoc = -7;
    EXPECT_EQ(support::ErrorOf([&] { job.eingabe.ReadInfo(); }),
              "In xml-Eingabedatei root-Knoten nicht vorhanden");
}

TEST(Input, AnElementReadOnceIsReadWhole) {
    const std::string steu =
        Element("steu", "skizze2d=1 skizze3d=2 skizze2d_datei=a skizze3d_datei=b");
    const std::string woel = Kind("woel", Item("lfw=1"));
    // The note between the two items takes no slot: the second gruppe lands in aStur[1] although
    // it is the third child. The iLast fields hold the index of the last item, not the number of
    // items, so two items give 1.
    const std::string stur = Kind("stur", Item("lns=7") + "<note/>" + Item("lns=3"));
    const ReadJob once(Job("M5", steu + woel + stur));
    EXPECT_EQ(std::tie(once.eingabe.skizze2d, once.eingabe.skizze3d), std::tuple(1, 2));
    EXPECT_EQ(once.eingabe.skizze2d_datei + once.eingabe.skizze3d_datei, "ab");
    EXPECT_EQ(once.eingabe.iLastWoel, 0);
    EXPECT_EQ(once.eingabe.iLastStur, 1);
    EXPECT_EQ(once.eingabe.aStur[1].lns, 3);
}

TEST(Input, WhatTheJobReadsOnceIsRefusedWhenItIsThereTwice) {
    const std::string info = Element("info", "norm=36");
    const std::string input = Element("input", "", Kind("stur", Item("name=S")));
    // Takes the children as they stand, so that info, input and rtfFiles can be doubled directly
    // below the job element.
    const auto root = [](const std::string& children) {
        return Element("job", "modulename=M5", children);
    };
    // Item would already add one mateEC and one mateEC2, so the doubled materials need a plain
    // gruppe. These carry no partial factors, which M5 refuses for stur as well; the expected text
    // shows that the doubled material is reported first.
    const auto gruppe = [](const std::string& keys, const std::string& materials) {
        return Element("gruppe", keys, materials);
    };
    const std::string mate = Element("mateEC", "art=0");
    const std::string mate2 = Element("mateEC2", "");
    // Two arches share the number 4. That alone is no error; it becomes one when a member with mg
    // other than 0 points to it by nrw. In the flas case the first item has mg=0 and is passed
    // over, so the message names the second group. Groups count from 1, and a name follows in
    // brackets only if there is one.
    const std::string arches = Kind("woel", Item("lfw=1") + Item("lfw=4") + Item("lfw=4"));
    const struct {
        std::string xml;
        const char* error;
    } cases[] = {
        {root(info + info + input), "In xml-Eingabedatei mehr als ein info-Knoten vorhanden"},
        {root(info + input + input), "In xml-Eingabedatei mehr als ein input-Knoten vorhanden"},
        {root(info + "<rtfFiles/>" + input + "<rtfFiles/>"),
         "In xml-Eingabedatei mehr als ein rtfFiles-Knoten vorhanden"},
        {Job("M5", "<annotations var='a'/><annotations resu='b'/>"),
         "In xml-Eingabedatei mehr als ein annotations-Knoten im input-Knoten vorhanden"},
        {Job("M5", "<steu/><steu skizze2d='1'/>"),
         "In xml-Eingabedatei mehr als ein steu-Knoten im input-Knoten vorhanden"},
        // A material in front of the real one would design the member from it.
        {Job("M5", Kind("stur", Item("name=A") + gruppe("name=Fenster", mate + mate))),
         "In xml-Eingabedatei mehr als ein mateEC-Knoten in der 2. Gruppe (Fenster) im "
         "stur-Knoten vorhanden"},
        {Job("M5", Kind("pres", gruppe("", mate + mate2 + mate2))),
         "In xml-Eingabedatei mehr als ein mateEC2-Knoten in der 1. Gruppe im pres-Knoten "
         "vorhanden"},
        {Job("M5", Kind("tfpr", gruppe("name=T", mate + mate))),
         "In xml-Eingabedatei mehr als ein mateEC-Knoten in der 1. Gruppe (T) im tfpr-Knoten "
         "vorhanden"},
        {Job("M5", arches + Kind("stur", Item("name=S mg=1 nrw=4"))),
         "In xml-Eingabedatei mehr als eine Gruppe mit lfw=4 im woel-Knoten vorhanden, auf die "
         "nrw der 1. Gruppe (S) im stur-Knoten verweist"},
        {Job("M5", arches + Kind("flas", Item("mg=0 nrw=4") + Item("mg=2 nrw=4"))),
         "In xml-Eingabedatei mehr als eine Gruppe mit lfw=4 im woel-Knoten vorhanden, auf die "
         "nrw der 2. Gruppe im flas-Knoten verweist"},
    };
    for (const auto& refused : cases) {
        EXPECT_EQ(support::ErrorOf([&] { ReadJob{refused.xml}; }), refused.error) << refused.xml;
    }
    for (const char* tag : {"woel", "stur", "flas", "riba", "bema", "pres", "tfpr"}) {
        const std::string kind = Kind(tag, Item(""));
        EXPECT_EQ(support::ErrorOf([&] { ReadJob(Job("M5", kind + kind)); }),
                  platform::Format(
                      "In xml-Eingabedatei mehr als ein %s-Knoten im input-Knoten vorhanden", tag));
    }
}

TEST(Input, WhatTheJobDoesNotReadMayBeThereTwice) {
    const std::string mate = Element("mateEC", "art=1");
    // The plain gruppe elements here carry valid factors, so only the doubled element could cause
    // a refusal. The nrw=7 matches no arch at all, and that is no reading error either.
    const std::string twice[] = {
        // An arch action has no material, and only a bearing a second one.
        Job("M5", Kind("woel", Element("gruppe", "gamma_g=1.35 gamma_q=1.5 lfw=1", mate + mate))),
        Job("M5", Kind("stur", Element("gruppe", "gamma_g=1.35 gamma_q=1.5",
                                       mate + "<mateEC2/><mateEC2/>"))),
        // A number that no member under arch action names is never looked up.
        Job("M5", Kind("woel", Item("lfw=4") + Item("lfw=4") + Item("lfw=0") + Item("lfw=0")) +
                      Kind("stur", Item("mg=0 nrw=4") + Item("mg=1 nrw=7"))),
        // The run replaces these.
        platform::ReplaceAll(Job("M5", ""), "</input>",
                             "</input><result/><result/><exports/><exports/>"),
    };
    for (const std::string& xml : twice) {
        // The braces matter: ReadJob(xml) as a statement would declare a variable named xml
        // instead of reading the text.
        EXPECT_EQ(support::ErrorOf([&] { ReadJob{xml}; }), "") << xml;
    }
}

TEST(Input, TwentyItemsFitAndOneMoreEndsTheJob) {
    for (const char* tag : {"woel", "stur", "flas", "riba", "bema", "pres", "tfpr"}) {
        // The limit holds per kind and also for kinds that do not belong to module M5. The error
        // has to name both the kind and the limit, so that the user knows which element is too
        // long.
        const auto read = [&](int count) {
            return support::ErrorOf(
                [&] { ReadJob(Job("M5", Kind(tag, Repeat(Item(""), count)))); });
        };
        EXPECT_EQ(read(20), "");
        EXPECT_THAT(read(21), AllOf(HasSubstr(tag), HasSubstr("20")));
    }
}

TEST(Input, TextsAreCutByCharactersNotBytes) {
    // In UTF-8 an ä takes two bytes, so a cut after 43 bytes would leave 21 letters and half of
    // another. With 80 characters the text is longer than the largest limit checked here, 75, so
    // each limit really cuts.
    const std::string text = Repeat("ä", 80);
    const std::string item =
        Item("name=" + text + " mat=" + text + " posname=" + text + " kissen_name=" + text,
             "nameGrp=" + text);
    {
        const ReadJob job(Job("M5", Kind("woel", item) + Kind("stur", item) + Kind("pres", item) +
                                        Kind("tfpr", item)));
        const C1Eingabe& in = job.eingabe;
        EXPECT_EQ(in.aWoel[0].name, Repeat("ä", 43));
        EXPECT_EQ(in.aTfpr[0].name, Repeat("ä", 43));
        EXPECT_EQ(in.aStur[0].name, Repeat("ä", 34));
        EXPECT_EQ(in.aStur[0].mat, Repeat("ä", 34));
        EXPECT_EQ(in.aPres[0].name, Repeat("ä", 34));
        EXPECT_EQ(in.aPres[0].kissen_name, Repeat("ä", 34));
        EXPECT_EQ(in.aPres[0].posname, Repeat("ä", 33));
        // The name of the material group is not cut: all 80 characters arrive.
        EXPECT_EQ(in.aPres[0].mateEC.nameGrp, text);
    }
    EXPECT_EQ(ReadJob(Header("", "freeText=" + text)).eingabe.freeText, Repeat("ä", 75));
}

// A factor of 0 or below would take the load off or turn it round, and one below 1.0 would count
// an action below its characteristic value. The flat lintel's own factors replace what is given,
// so it refuses nothing.
TEST(Input, APartialFactorOfAnActionIsAtLeastOne) {
    // Each kind in the job whose module code writes it; an arch action is always written. A
    // bearing needs a storey height besides.
    const std::map<std::string, const char*> codes = {
        {"woel", "M5"}, {"flas", "M4"}, {"stur", "M5"}, {"riba", "M6"},
        {"bema", "M7"}, {"pres", "M8"}, {"tfpr", "M9"}};
    // The valid item A stands in front, so the check must reach the second item and name B, not
    // the first one. The keys under test come last and thereby override the factors that Item
    // supplies.
    const auto error = [&](const char* tag, const std::string& keys) {
        const std::string base = tag == std::string("pres") ? "hw=2.5 " : "";
        return support::ErrorOf([&] {
            ReadJob(Job(codes.at(tag),
                        Kind(tag, Item(base + "name=A") + Item(base + "name=B " + keys))));
        });
    };
    // An empty value, as in gamma_g="", is refused with the same message as 0; it does not fall
    // back to a usual factor.
    const struct {
        const char* keys;
        const char* key;
    } refused[] = {{"gamma_g=0", "gamma_g"},
                   {"gamma_g=-1.35", "gamma_g"},
                   {"gamma_q=-0.1", "gamma_q"},
                   {"gamma_g=", "gamma_g"},
                   {"gamma_q=", "gamma_q"}};
    const auto belowOne = [](const char* key, const char* tag) {
        return std::string("Teilsicherheitsbeiwert ") + key + " in " + tag +
               " \"B\" darf nicht kleiner als 1.0 sein";
    };
    for (const char* tag : {"woel", "stur", "riba", "bema", "pres", "tfpr"}) {
        for (const auto& [keys, key] : refused) {
            EXPECT_EQ(error(tag, keys), std::string("Teilsicherheitsbeiwert ") + key + " in " +
                                            tag + " \"B\" muss größer als 0 sein")
                << tag << " " << keys;
        }
        // The limit is checked for each factor on its own: a gamma_q of 3 does not make up for a
        // gamma_g of 0.99. Exactly 1 is allowed.
        EXPECT_EQ(error(tag, "gamma_g=0.99 gamma_q=3"), belowOne("gamma_g", tag));
        EXPECT_EQ(error(tag, "gamma_g=1 gamma_q=0.99"), belowOne("gamma_q", tag));
        EXPECT_EQ(error(tag, "gamma_g=1 gamma_q=1"), "") << tag;
        for (const char* key : {"gamma_g", "gamma_q"}) {
            const std::string other = key == std::string("gamma_g") ? "gamma_q" : "gamma_g";
            // Written out by hand, because Item would fill in the factor that has to be missing.
            const std::string missing = "<gruppe name=\"B\" " + other + "=\"1.5\"/>";
            EXPECT_THAT(support::ErrorOf([&] { ReadJob(Job(codes.at(tag), Kind(tag, missing))); }),
                        HasSubstr(std::string(key) + " in " + tag))
                << "missing";
        }
    }
    // A kind that the module code does not write reaches no output with its factors.
    for (const char* tag : {"stur", "riba", "bema", "pres", "tfpr"}) {
        EXPECT_EQ(support::ErrorOf([&] {
                      ReadJob(Job("M4", Kind(tag, "<gruppe name=\"B\" gamma_g=\"-1\"/>")));
                  }),
                  "")
            << tag;
    }
    EXPECT_EQ(error("flas", "gamma_g=-1 gamma_q=0"), "");
    // In the accidental situation gamma_q carries the combination factor and may be small; the
    // accidental factor counts where the accidental load acts, with the code 1.
    EXPECT_THAT(error("tfpr", "kae=1 gamma_a=0"), HasSubstr("gamma_a in tfpr \"B\""));
    EXPECT_EQ(error("tfpr", "kae=1 gamma_a=0.99"), belowOne("gamma_a", "tfpr"));
    // With kae=1 a gamma_q of 0.01 passes, although 0.99 is refused without kae. Only the lower
    // limit of 1.0 is lifted: with kae=2, a gamma_q of 0 is still an error.
    EXPECT_EQ(error("tfpr", "kae=1 gamma_a=1 gamma_q=0.01"), "");
    EXPECT_EQ(error("tfpr", "kae=2 gamma_q=0.3"), "") << "the accidental load acts with 1 only";
    EXPECT_THAT(error("tfpr", "kae=2 gamma_q=0"), HasSubstr("gamma_q in tfpr \"B\" muss"));
    // The material factors of 0 or below read as 1.5 and 1.15; above 0 they are at least 1.0.
    EXPECT_EQ(error("bema", "gamma_m=0.99"), belowOne("gamma_m", "bema"));
    EXPECT_EQ(error("bema", "gamma_m=1.5 gamma_s=0.5"), belowOne("gamma_s", "bema"));
    EXPECT_EQ(error("bema", "gamma_m=0 gamma_s=-1"), "");
    EXPECT_EQ(error("bema", "gamma_m=1 gamma_s=1"), "");
}

TEST(Input, TheReadersCorrectWhatTheKindDoesNotAllow) {
    // The two stur items are written as raw XML because Element splits its keys at spaces and
    // would lose the space in " KS".
    const ReadJob job(Job(
        "M5",
        Kind(
            "stur",
            R"(<gruppe mat=" KS" gamma_g="1" gamma_q="1"/><gruppe mat="KS " gamma_g="1" gamma_q="1"/>)") +
            Kind("flas", Item("gamma_g=1 gamma_q=1 dd=0.05")) + Kind("riba", Item("dd=0.05")) +
            Kind("bema", Item("gamma_m=0 gamma_s=-1") + Item("gamma_m=1.2 gamma_s=1")) +
            Kind("pres", Item("ll=0 dw=0.24 lri=1", "fk=3", "fk=5")) +
            Kind("tfpr", Item("berart=1 kkw=-2.9 ll=0 dw=0.24"))));
    const C1Eingabe& in = job.eingabe;
    // A leading space makes the reader put its default text in place of the material, while a
    // trailing space is kept.
    EXPECT_EQ(in.aStur[0].mat, "Mauerwerk");
    EXPECT_EQ(in.aStur[1].mat, "KS ");
    // The given factors of 1 are replaced by 1.35 and 1.5 for the flat lintel, valid or not. Its
    // dd is set to 0 as well, whereas the riba item keeps the same 0.05.
    EXPECT_EQ(std::tie(in.aFlas[0].gamma_g, in.aFlas[0].gamma_q), std::tuple(1.35, 1.5));
    EXPECT_EQ(std::tie(in.aFlas[0].dd, in.aRiba[0].dd), std::tuple(0.0, 0.05));
    EXPECT_EQ(std::tie(in.aBema[0].gamma_m, in.aBema[0].gamma_s), std::tuple(1.5, 1.15));
    EXPECT_EQ(std::tie(in.aBema[1].gamma_m, in.aBema[1].gamma_s), std::tuple(1.2, 1.0));
    // The bema element sets this code, although the job is one for M5.
    EXPECT_EQ(in.iNormCode, 12);
    // A length ll of 0 takes over the width dw, here 0.24, but only for pres; the tfpr item with
    // the same keys keeps its 0.
    EXPECT_EQ(std::tie(in.aPres[0].ll, in.aPres[0].iLriCode), std::tuple(0.24, 3));
    EXPECT_EQ(std::tie(in.aPres[0].mateEC.fk, in.aPres[0].mateEC2.fk), std::tuple(3.0, 5.0));
    // The fraction of kkw is cut off towards zero, so -2.9 becomes -2; rounding down or to the
    // nearest number would give -3.
    EXPECT_EQ(std::tie(in.aTfpr[0].berart, in.aTfpr[0].kkw, in.aTfpr[0].ll),
              std::tuple(0, -2, 0.0));
    // The corrections happen silently; a message here would mean that the reader had complained
    // about one of them.
    EXPECT_THAT(job.session.messages.shown, testing::IsEmpty());
}

TEST(Input, AReinforcedMasonryElementSetsItsNormCodeEvenWithoutItems) {
    // The element itself decides, not its items: an empty bema gives 12, and without one the code
    // stays 38 even in an M7 job. An index of -1 stands for no item.
    const struct {
        const char* bema;
        int code;
    } cases[] = {{"<bema/>", 12}, {"<bema><note/></bema>", 12}, {"", 38}};
    for (const auto& [bema, code] : cases) {
        const ReadJob job(Job("M7", bema));
        EXPECT_EQ(job.eingabe.iNormCode, code) << bema;
        EXPECT_EQ(job.eingabe.iLastBema, -1) << bema;
    }
}

TEST(Input, TheMaterialSelectsTheDesignButOnlyUnderTheEurocode) {
    // GetNorm returns 2 for art 0 and 2, and 13 for art 1 and 5. With norm=35 it throws before any
    // material counts, even for a default one.
    for (const auto& [art, code] : {std::pair{0, 2}, {1, 13}, {2, 2}, {5, 13}}) {
        EXPECT_EQ(ReadJob(Header("norm=36")).eingabe.GetNorm({.art = art}), code) << art;
    }
    EXPECT_EQ(support::ErrorOf([] { ReadJob(Header("norm=35")).eingabe.GetNorm({}); }),
              "In diesem Modul nur Berechnung nach EC möglich");
}

TEST(Input, AMemberFindsTheArchOfItsNumber) {
    const ReadJob job(
        Job("M5", Kind("woel", Item("lfw=9") + Item("lfw=4") + Item("lfw=5")) +
                      Kind("stur", Item("mg=1 nrw=4") + Item("mg=0 nrw=4") + Item("mg=1 nrw=0"))));
    const C1Eingabe& in = job.eingabe;
    // The result is the position among the arches, not their number: 4 stands second, so the index
    // is 1. The second member names the same arch but has mg=0, so it gets none. For nrw=0 the
    // search must not run on into the unused slots behind the three arches.
    EXPECT_EQ(in.FindWoel(in.aStur[0]), 1);
    EXPECT_EQ(in.FindWoel(in.aStur[1]), std::nullopt);
    EXPECT_EQ(in.FindWoel(in.aStur[2]), std::nullopt) << "an empty slot is no item";
}

TEST(Input, OnlyAClassicChapterLineReadsAsOne) {
    // The session is needed only for its folder; the lines come from the file that the host opens.
    support::Session session("<job/>");
    C1QOR host(nullptr);
    host.OpenIn(session.folder.Write("in", "SY Sturz\n1.25\n"));
    C1Eingabe eingabe(host);
    // A chapter line returns 1 and stays in szZeile without its line break. Data and the end of
    // the file both return 0, so a caller cannot tell these two apart by the result.
    EXPECT_EQ(eingabe.ReadClassicLine(), 1);
    EXPECT_EQ(eingabe.szZeile, "SY Sturz");
    EXPECT_EQ(eingabe.ReadClassicLine(), 0) << "data";
    EXPECT_EQ(eingabe.ReadClassicLine(), 0) << "the end";
}

}  // namespace
}  // namespace tolmar::test
