/*
 * Parses XML texts into a Document, checks what is refused and what is written back, and reads and
 * changes elements through the KXDOM functions. Malformed or oversized text throws an Error that
 * names the place or the limit. Values that cannot be read do not throw: the functions return 0
 * and the document gathers a message for Problems. Elements are numbers that stand for a node of a
 * living document, so the last test tries numbers whose node is gone or never was.
 */
#include "suite/kxdom.h"

#include <gmock/gmock.h>

#include <cmath>

#include "kxdom/host.h"
#include "platform/files.h"
#include "support/files.h"

namespace kxdom {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Yields the message or the word "accepted", so one table can hold both refused and accepted
// texts.
std::string Refusal(std::string_view xml) {
    try {
        const Document document(xml, "job.xml");
        return "accepted";
    } catch (const Error& error) {
        return error.what();
    }
}

TEST(Document, MalformedXmlIsRefusedWithLineAndColumn) {
    // Columns count characters, not bytes: the "&" after "Tür " is the 11th character but the 12th
    // byte. CR LF is one line break. A repeated attribute is reported at its second name, an
    // unknown encoding at the start of its value.
    const std::pair<std::string, const char*> cases[] = {
        {"", "Zeile 1, Spalte 1"},
        {"<a>\r\n <b>\r\n</a>", "Zeile 3, Spalte 3"},
        {"<a x='1'\n ä='1' x='2'/>", "Zeile 2, Spalte 8"},
        {"<a x='Tür & Tor'/>", "Zeile 1, Spalte 11"},
        {"<a>&nbsp;</a>", "Zeile 1, Spalte 4"},
        {"<a x='&#0;'/>", "Zeile 1, Spalte 7"},
        {"<a x='<'/>", "Zeile 1, Spalte 7"},
        {"<a/>\n<b/>", "Zeile 2, Spalte 2"},
        {"<a/>\nx", "Zeile 2, Spalte 1"},
        {"<a><!-- - -- --></a>", "Zeile 1, Spalte 8"},
        {"<a x='T\xFCr'/>", "Zeile 1, Spalte 8"},
        {"<a>\x01</a>", "Zeile 1, Spalte 4"},
        {"<a m²='1'/>", "Zeile 1, Spalte 4"},
        {"<?xml version='1.0' encoding='KOI8-R'?><a/>", "Zeile 1, Spalte 31"},
        {"<a>x]]></a>", "Zeile 1, Spalte 5"},
        {"<!DOCTYPE a>\n<!DOCTYPE a><a/>", "Zeile 2, Spalte 11"},
        {"<?xml encoding='UTF-8'?><a/>", "Zeile 1, Spalte 3"},
        {"<?XML version='1.0'?><a/>", "Zeile 1, Spalte 3"},
        {"<a/><?xml version='1.0'?>", "Zeile 1, Spalte 7"}};
    for (const auto& [xml, place] : cases) EXPECT_THAT(Refusal(xml), HasSubstr(place)) << xml;
}

TEST(Document, EndlessNestingIsRefused) {
    std::string xml;
    for (const char* tag : {"<a>", "</a>"}) {
        // First all opening tags, then all closing ones. 20000 elements are within the limit for
        // their number, so it is the depth that is refused.
        for (int i = 0; i < 20000; ++i) xml += tag;
    }
    EXPECT_THAT(Refusal(xml), HasSubstr("zu tief"));
}

std::string Repeated(std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// The limits hold to the byte and to the element; a closing tag is no element.
TEST(Document, ADocumentBeyondItsLimitsIsRefusedBeforeItIsParsed) {
    // The tags take 3 + 4 = 7 bytes, so the text has exactly MaxBytes, and one more space is too
    // much.
    const std::string filled = "<a>" + std::string(MaxBytes - 7, ' ') + "</a>";
    // The root counts as well: 49999 times b and a make the 50000 that are allowed. The last case
    // has a single element, but the count is taken from each "<" in the raw text, also inside a
    // comment.
    const std::pair<std::string, const char*> cases[] = {
        {filled, "accepted"},
        {filled + ' ', "größer als 2 MiB (2097152 Bytes)"},
        {"<a>" + Repeated("<b></b>", MaxElements - 1) + "</a>", "accepted"},
        {"<a>" + Repeated("<b/>", MaxElements) + "</a>", "mehr als 50000 Elemente"},
        {"<a><!--" + Repeated("<", MaxElements) + "--></a>", "mehr als 50000 Elemente"}};
    for (const auto& [xml, verdict] : cases) {
        EXPECT_THAT(Refusal(xml), HasSubstr(verdict)) << xml.size();
    }
}

// Measure finds, without writing, what Serialize writes: bytes, and the "<" that open something.
TEST(Document, MeasureCountsWhatSerializeWouldWrite) {
    const std::string documents[] = {
        R"(<!-- oben --><a k="&lt;&amp;&quot;&#10;"><?info pi?><p>ein <b>x</b> <i>y</i></p>)"
        "<c><![CDATA[<roh>]]></c><t>a&#xD;b]]&gt;\r\n</t></a>",
        "<?xml version='1.0' encoding='ISO-8859-1'?><job x='\"T\xFCr\"'><input/></job>",
        "<job>\r\n<input/><result><a/><b>t</b></result>x<exports/></job>"};
    for (const std::string& xml : documents) {
        const Document document(xml, "job.xml");
        const std::string written = document.Serialize();
        const Extent extent = document.Measure();
        EXPECT_EQ(extent.bytes, written.size()) << xml;
        // Every "</" holds one "<", so the difference leaves those that open something: elements,
        // declaration, comments, instructions, CDATA and the "<roh>" inside it. In other text and
        // in attributes "<" is written as &lt; and does not count.
        const int openings = support::Count(written, "<") - support::Count(written, "</");
        EXPECT_EQ(extent.elements, static_cast<std::size_t>(openings)) << xml;
    }

    const Document job("<job><input/><result><a/><b/></result><exports><c/></exports></job>",
                       "job.xml");
    const std::string bare = Document("<job><input/></job>", "job.xml").Serialize();
    // The named children are left out with all they contain, so the size is that of the same job
    // without them.
    const Extent kept = job.Measure({"result", "exports"});
    EXPECT_EQ(kept.bytes, bare.size());
    EXPECT_EQ(kept.elements, 3U) << "the declaration, job and input";
}

TEST(Document, EveryEncodingIsWrittenAsUtf8) {
    const std::pair<const char*, std::string> cases[] = {
        {"<a x='Tür €'/>", "Tür €"},
        {"\xEF\xBB\xBF<a x='T&#252;r &#x20AC;'/>", "Tür €"},
        {"<?xml version='1.0' encoding='ISO-8859-1'?><a x='T\xFCr'/>", "Tür"},
        {"<?xml version='1.0' encoding='Windows-1252'?><a x='T\xFCr \x80'/>", "Tür €"}};
    // A byte order mark and character references are resolved too; 80 is the euro sign in
    // Windows-1252. The output names UTF-8 whatever the input declared.
    for (const auto& [xml, value] : cases) {
        EXPECT_EQ(Document(xml, "job.xml").Serialize(),
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a x=\"" + value + "\" />\n");
    }
}

TEST(Document, CommentsAndUnknownContentSurvive) {
    // The line feed in k and the carriage return in t have to be written as references again. As
    // plain characters the next parser would turn them into a space and a line feed.
    const Document first(R"(<!-- oben --><a k="&lt;&amp;&quot;&#10;"><?info pi?>
        <p>ein <b>x</b> <i>y</i></p><c><![CDATA[<roh>]]></c><t>a&#xD;b]]&gt;</t></a>)",
                         "job.xml");
    const std::string written = first.Serialize();
    EXPECT_THAT(written, AllOf(HasSubstr("<!-- oben -->"), HasSubstr("<?info pi?>"),
                               HasSubstr("<p>ein <b>x</b> <i>y</i></p>"),
                               HasSubstr("<![CDATA[<roh>]]>"), HasSubstr("<t>a&#13;b]]&gt;</t>")));
    // An instruction is kept in the text but is no element, so the search passes over it.
    EXPECT_EQ(KXDOM_FindFirstChild(first.Root(), "info"), 0);

    const Document second(written, "job.xml");
    EXPECT_STREQ(KXDOM_GetString(second.Root(), "k"), "<&\"\n");
    EXPECT_EQ(second.Serialize(), written);
}

TEST(Values, DoublesReadBackExactly) {
    // 0.1 + 0.2 needs 17 digits to read back as the same double, and 2.2250738585072014e-308 is
    // the smallest normal one.
    for (const double value : {0.1 + 0.2, 1.0 / 3.0, -1e300, 2.2250738585072014e-308, 1e22}) {
        const Document written("<a/>", "job.xml");
        KXDOM_SetDouble(written.Root(), "v", value);
        const Document read(written.Serialize(), "job.xml");
        EXPECT_EQ(KXDOM_GetDouble(read.Root(), "v"), value);
    }
}

TEST(Values, MissingAndEmptyKeysAreZero) {
    const Document document("<a e='' b=' ' p=' +2.0 ' t='Größe'/>", "job.xml");
    for (const char* key : {"e", "b", "missing"}) EXPECT_EQ(KXDOM_GetInt(document.Root(), key), 0);
    // Blanks around the number, a plus sign and a fraction of zero are accepted for a whole
    // number.
    EXPECT_EQ(KXDOM_GetInt(document.Root(), "p"), 2);
    std::string text;
    // The limit counts characters: "Grö" is 3 characters but 4 bytes.
    KXDOM_GetStringP(document.Root(), "t", text, 3);
    EXPECT_EQ(text, "Grö");
    EXPECT_THAT(document.Problems(), IsEmpty());
}

TEST(Values, WhatIsNoNumberIsToldOnceWithElementAndKey) {
    // 2.5 is a number but not a whole one, 3e9 exceeds the 2147483647 of an int, and 1e999 exceeds
    // a double.
    for (const std::string value :
         {"12,5", "x", "nan", "inf", "1e999", "0x10", "1 2", "2.5", "3e9"}) {
        const Document document("<a><g/><g name='Tür' n='" + value + "'/></a>", "job.xml");
        const KXElement item = KXDOM_FindNextChild(KXDOM_FindFirstChild(document.Root(), "g"), "g");
        EXPECT_EQ(KXDOM_GetInt(item, "n"), 0);
        // A second read of the same bad value must not add a second message.
        KXDOM_GetInt(item, "n");
        EXPECT_THAT(document.Problems(),
                    ElementsAre(HasSubstr("a/g[2] \"Tür\", Schlüssel \"n\": \"" + value)));
    }
    const Document document("<a/>", "job.xml");
    // XML text has no number for infinity, so the value is refused and reported under its key.
    EXPECT_EQ(KXDOM_SetDouble(document.Root(), "m", INFINITY), 0);
    EXPECT_THAT(document.Problems(), ElementsAre(HasSubstr("Schlüssel \"m\"")));
}

TEST(Values, BinaryDataIsBase64) {
    // White space is skipped: eight characters and one "=" make 6 - 1 = 5 bytes. The "!" spoils
    // the whole value, which then has length 0.
    const Document document("<a ok='Zm9v\n YmE=' bad='Zm9v!'/>", "job.xml");  // RFC 4648: "fooba"
    EXPECT_EQ(KXDOM_GetBinDataLength(document.Root(), "ok"), 5);
    ASSERT_EQ(KXDOM_LoadFileFromAttr(document.Root(), "ok", "data.bin"), 1);
    EXPECT_EQ(support::Read(platform::TempDirectory() + "data.bin"), "fooba");
    EXPECT_EQ(KXDOM_GetBinDataLength(document.Root(), "bad"), 0);
    EXPECT_THAT(document.Problems(), ElementsAre(HasSubstr("Base64")));
}

TEST(Handles, StaleAndForeignOnesAreHarmless) {
    // The temporary document is gone at the end of this statement, and the number outlives it.
    const KXElement ofClosedDocument = Document("<a v='1'/>", "job.xml").Root();
    const Document document("<a v='1'><b><c v='1'/></b></a>", "job.xml");
    const KXElement b = KXDOM_FindFirstChild(document.Root(), "b");
    const KXElement c = KXDOM_FindFirstChild(b, "c");
    // Deleting b takes its child c along, so both numbers are dead from here on.
    KXDOM_DeleteElement(b);
    KXDOM_SetInt(KXDOM_AddChildElement(document.Root(), "new"), "v", 1);  // may reuse the memory
    const std::string before = document.Serialize();

    // The document's own handle is in the list because it stands for no element, just as the root
    // is no document further down.
    for (const KXElement dead : {0, -7, 123456789, ofClosedDocument, document.Handle(), b, c}) {
        EXPECT_EQ(KXDOM_GetInt(dead, "v"), 0);
        EXPECT_EQ(KXDOM_SetInt(dead, "v", 2), 0);
        EXPECT_EQ(KXDOM_AddChildElement(dead, "x"), 0);
        KXDOM_DeleteElement(dead);
    }
    EXPECT_EQ(KXDOM_GetRootElement(document.Root()), 0);
    EXPECT_EQ(document.Serialize(), before);
}

}  // namespace
}  // namespace kxdom
