/*
 * Inserts pictures into a report and reads them back from the finished RTF. Emf, Bmp, Png and Jpeg
 * are minimal files built by hand, with just enough structure to give a size. The tests cover
 * scaling into the space offered, the line that replaces an unreadable picture, and the pairing of
 * sketches that arrive first by handle and then by file name. That pairing depends on the order of
 * calls, and a paragraph in between ends it.
 */
#include "gdi/dc.h"
#include "open_report.h"
#include "platform/files.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::SizeIs;

// Writes each number as four bytes, lowest first, whatever the byte order of the machine; -100
// becomes 9C FF FF FF.
std::string Little(std::initializer_list<int> words) {
    std::string bytes;
    for (const int word : words) {
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(word >> shift);
    }
    return bytes;
}

// Just the parts of each format that tell its size, laid out by hand from its definition.

std::string Emf(int width, int height) {
    // The frame runs from -100 to width - 100 and from 50 to height + 50, so its size is right
    // only if the offsets are subtracted. The bounds 0, 0, 9, 9 before it are square and would
    // give wrong proportions.
    return Little({1, 88, 0, 0, 9, 9, -100, 50, width - 100, height + 50}) + " EMF" +
           Little({0x10000, 108, 2, 1, 0, 0, 0, 1000, 1000, 250, 250, 14, 20, 0, 16, 20});
}

/// 4 by 2 pixels of 24 bits, stored from the top.
const std::string BmpHeader = Little({40, 4, -2, 24 << 16 | 1, 0, 0, 0, 0, 0, 0});
// Four pixels of three bytes fill rows of 12 bytes, which need no padding to a multiple of four;
// two rows make 24.
const std::string BmpPixels(24, 'p');
// The pixels start at 57, after 14 bytes of file header, 40 of BmpHeader and the gap of 3, and end
// at 81. A reader that ignores the stored offset would take the gap for pixels.
const std::string Bmp = "BM" + Little({81, 0, 57}) + BmpHeader + "gap" + BmpPixels;

/// 100 by 400 pixels
const std::string Png = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x64\0\0\x01\x90.........IEND...."s;

/// 400 by 100 pixels, after a Huffman table whose marker looks like a start of frame
const std::string Jpeg =
    "\xFF\xD8\xFF\xC4\0\x07.....\xFF\xC2\0\x0B\x08\0\x64\x01\x90....\xFF\xDA..\xFF\xD9"s;

auto Shown(const std::string& kind, double width, double height, const std::string& bytes) {
    return testing::FieldsAre(kind, testing::DoubleNear(width, 0.01),
                              testing::DoubleNear(height, 0.01), bytes);
}

using Pictures = OpenReport;

TEST_F(Pictures, AreEmbeddedInTrueProportionsWhateverTheirName) {
    const std::string wide = Emf(4000, 1000);
    for (const std::string& bytes : {wide, Bmp, Png, Jpeg}) {
        // The same .bmp name holds a different format each time, so the kind must come from the
        // content, and the content must be taken before the next round overwrites it.
        folder.Write("bilder/a.bmp", bytes);
        EXPECT_EQ(QORRTFX_InsertPicture("bilder/a.bmp", 0, 16.0, 10.0), 1);
    }
    // An absurd size is held to a width of 16.5, so a picture of 4 to 1 becomes 4.125 high.
    QORRTFX_InsertPicture((folder / "bilder/a.bmp").c_str(), 0, 1e300, 1e300);
    EXPECT_THAT(
        support::RtfPictures(Finish()),
        ElementsAre(Shown("emfblip", 16, 4, wide), Shown("dibitmap", 16, 8, BmpHeader + BmpPixels),
                    Shown("pngblip", 2.5, 10, Png), Shown("jpegblip", 16, 4, Jpeg),
                    Shown("jpegblip", 16.5, 4.125, Jpeg)));
}

TEST_F(Pictures, OneThatIsMissingOrCutShortLeavesALineWithItsName) {
    const auto expectLine = [](const std::string& file) {
        // The file name contains a brace and a backslash, which must appear as text and not act as
        // RTF.
        EXPECT_EQ(QORRTFX_InsertPicture(file.c_str(), 0, 16.0, 10.0), 0);
        EXPECT_THAT(Lines(), ElementsAre("[Bild fehlt oder ist nicht lesbar: {\\b.png]"));
    };
    expectLine("/nowhere/{\\b.png");
    // A width of 0 gives no proportions to scale by.
    expectLine(folder.Write("{\\b.png", Emf(0, 1000)));
    for (const std::string& bytes : {Emf(10, 10), Bmp, Png, Jpeg}) {
        // Tries prefixes from the empty file up to six bytes short of the whole.
        for (std::size_t size = 0; size + 5 < bytes.size(); ++size) {
            expectLine(folder.Write("{\\b.png", bytes.substr(0, size)));
        }
    }
}

TEST_F(Pictures, ASketchThatArrivesByHandleAndByNameAppearsOnce) {
    for (int item = 0; item < 2; ++item) {
        CMetaFileDC device;
        device.CreateEnhanced(platform::WorkFile("ws00.emf"));
        device.Rectangle({0, 0, 4000, 1000});
        const HENHMETAFILE sketch = device.CloseEnhanced();
        EXPECT_EQ(QORRTFX_InsertMetafile(sketch, 5.0, 6.0), 1);
        // The picture must outlive its handle, which is invalid from here on, as the 0 two lines
        // below confirms.
        DeleteEnhMetaFile(sketch);
        EXPECT_EQ(QORRTFX_InsertSketch("ws00.emf", 0, 5.0, 6.0, 11.0), 1);
        EXPECT_EQ(QORRTFX_InsertMetafile(sketch, 5.0, 6.0), 0);
    }
    const auto pictures = support::RtfPictures(Finish());
    // Each round yields one picture although both rounds draw the same thing. The call by name
    // decides the size, hence 11 instead of 5.
    ASSERT_THAT(pictures, SizeIs(2));
    EXPECT_NEAR(pictures[1].width, 11.0, 0.01);
}

TEST_F(Pictures, ASketchThatCouldNotBeMadeIsMissingThoughAnOlderFileHasItsName) {
    platform::WriteFile(platform::WorkFile("ws40.emf"), Emf(4000, 1000));
    // The failure by handle carries over to the call by name that follows, which must not fall
    // back on the old file. The two leave one line, under the file's name.
    EXPECT_EQ(QORRTFX_InsertMetafile(0, 5.0, 6.0), 0);
    EXPECT_EQ(QORRTFX_InsertSketch("ws40.emf", 0, 5.0, 6.0, 11.0), 0);
    EXPECT_EQ(QORRTFX_InsertMetafile(0, 5.0, 6.0), 0);
    // The paragraph ends the pairing: the second failure gets its own line as "Skizze", and the
    // later call by name shows the file again.
    QORRTFX_WriteParagraph(0, "Text");
    EXPECT_EQ(QORRTFX_InsertSketch("ws40.emf", 0, 5.0, 6.0, 11.0), 1);
    EXPECT_EQ(support::RtfText(Finish()),
              "[Bild fehlt oder ist nicht lesbar: ws40.emf]\n"
              "[Bild fehlt oder ist nicht lesbar: Skizze]\nText\n[picture]\n");
}

TEST_F(Pictures, SketchesThatDifferAllAppearInTheirPlaces) {
    const std::string wide = Emf(4000, 1000);
    const std::string high = Emf(1000, 2000);
    platform::WriteFile(platform::WorkFile("wide.emf"), wide);
    platform::WriteFile(platform::WorkFile("high.emf"), high);
    QORRTFX_InsertMetafileFile("wide.emf", 1, 5.0, 6.0);
    QORRTFX_InsertSketch("high.emf", 0, 5.0, 6.0, 11.0);
    QORRTFX_InsertMetafileFile("wide.emf", 1, 5.0, 6.0);
    QORRTFX_WriteParagraph(0, "Text");
    // Same content as the last sketch, but text stands between them, so it is no repetition.
    QORRTFX_InsertSketch("wide.emf", 0, 5.0, 6.0, 11.0);

    const std::string rtf = Finish();
    EXPECT_EQ(support::RtfText(rtf), "[picture]\n[picture]\n[picture]\nText\n[picture]\n");
    EXPECT_THAT(support::RtfPictures(rtf),
                ElementsAre(Shown("emfblip", 5, 1.25, wide), Shown("emfblip", 3, 6, high),
                            Shown("emfblip", 5, 1.25, wide), Shown("emfblip", 11, 2.75, wide)));
}

}  // namespace
