/*
 * Names the host's picture files and inserts pictures into the report, fitted into one common box.
 */
#include "output/writer/pictures.h"

#include "suite/qorrtfx.h"

namespace tolmar {
namespace {

// The box that a picture is fitted into, cm.
constexpr double PictureWidth = 16.0;
constexpr double PictureHeight = 10.0;

}  // namespace

// A prefix "job" and an item "P1" give "job_P12d.emf" and "job_P13d.bmp".
ItemPictures::ItemPictures(const std::string& workFilePrefix, const input::SItem& item)
    : skizze2d(workFilePrefix + '_' + item.name + "2d.emf"),
      skizze3d(workFilePrefix + '_' + item.name + "3d.bmp") {}

void InsertPicture(int onOff, const std::string& fileName) {
    if (onOff == 1) QORRTFX_InsertPicture(fileName.c_str(), 0, PictureWidth, PictureHeight);
}

void InsertSteuPicture(int onOff, const std::string& fileName, const char* key) {
    // Only a picture that is switched on without a file name gets the notice; when switched off,
    // InsertPicture does nothing.
    if (onOff != 1 || !fileName.empty()) return InsertPicture(onOff, fileName);
    const std::string notice =
        std::string("[Bild fehlt: input/steu, Schlüssel \"") + key + "\" nennt keine Datei]";
    QORRTFX_WriteParagraph(QorrtfxStyle::Body, notice.c_str());
}

}  // namespace tolmar
