/*
 * Deletes the work files and pictures of a job. DiscardTemporaryFiles builds one Cleaner from the
 * job's file prefix and document path and runs it over the fixed work files, then over the items
 * of each kind. Pictures must pass the extension and folder checks of DiscardPicture; they and the
 * prefixed files end in Discard, which spares the document.
 */
#include "run/entry/cleanup.h"

#include <algorithm>
#include <array>
#include <span>

#include "host/host/work_files.h"
#include "output/writer/pictures.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tolmar {
namespace {

// The comparison is in lower case, so "A.PNG" counts as a picture too.
bool HasPictureExtension(const std::string& path) {
    constexpr std::array Extensions = {".emf", ".bmp", ".png", ".jpg", ".jpeg"};
    const std::string name = platform::ToLower(path);
    return std::any_of(Extensions.begin(), Extensions.end(),
                       [&](const char* extension) { return name.ends_with(extension); });
}

// The added dot keeps the result from being empty when a path has no folder part.
std::string FolderOf(const std::string& path) {
    return std::string(platform::Folder(path)) + '.';
}

// The overloads are chosen by the item's base type: lintels and ring beams go to the SBeam one,
// both pressure kinds to the SPressure one. A new kind needs such a base or its own overload.
std::vector<std::string> ResultPictures(const input::SWoel& item) {
    return {item.skizzeresult_system_dateiname};
}

std::vector<std::string> ResultPictures(const input::SBeam& item) {
    return {item.skizzeresult_system_dateiname, item.skizzeresult_bemessung_dateiname};
}

std::vector<std::string> ResultPictures(const input::SBema& item) {
    return {item.skizzeresult_biegung_dateiname, item.skizzeresult_schub_dateiname};
}

std::vector<std::string> ResultPictures(const input::SPressure& item) {
    return {item.skizzeresult_pres_dateiname};
}

class Cleaner {
public:
    explicit Cleaner(const C1QOR& qor)
        : m_prefix(qor.GetFiledpf()), m_document(KXDOM_GetCompleteFileName(qor.GetDoc())) {}

    void DiscardWorkFiles() const {
        // The endings are joined straight to the prefix: "job" gives "job3d.bmp".
        for (const char* ending : {"3d.bmp", "2d.emf", ".txt", ".tmp.txt"}) {
            Discard(m_prefix + ending);
        }
        for (const char* name :
             {workfile::KombRegeln, workfile::GammaPsi, workfile::Rtf, workfile::Preamble}) {
            platform::DeleteWorkFile(name);
        }
    }

    template <typename Item>
    void DiscardPictures(const std::array<Item, MaxItems>& items, int last) const {
        // The last index is -1 for a kind without items, which makes the span empty; 2 takes three
        // items.
        for (const Item& item : std::span(items).first(last + 1)) {
            const ItemPictures files(m_prefix, item);
            DiscardPicture(files.skizze2d);
            DiscardPicture(files.skizze3d);
            for (const std::string& name : ResultPictures(item)) {
                // The name is resolved against the document first, because the folder check
                // compares full locations.
                DiscardPicture(platform::RelativeTo(m_document, name));
            }
        }
    }

private:
    void DiscardPicture(const std::string& path) const {
        // Item names come from the document, so without this test a name could remove some other
        // file from a permitted folder.
        if (!HasPictureExtension(path)) return;
        const std::string folder = FolderOf(path);
        if (platform::IsSameFile(folder, FolderOf(m_prefix)) ||
            platform::IsSameFile(folder, platform::TempDirectory())) {
            Discard(path);
        }
    }

    void Discard(const std::string& path) const {
        // The document may itself lie in a permitted folder or match the prefix plus an ending.
        if (!platform::IsSameFile(path, m_document)) platform::DiscardFile(path);
    }

    std::string m_prefix;
    std::string m_document;
};

}  // namespace

void DiscardTemporaryFiles(const C1QOR& qor, const C1Eingabe& eingabe) {
    const Cleaner cleaner(qor);
    cleaner.DiscardWorkFiles();
    cleaner.DiscardPictures(eingabe.aWoel, eingabe.iLastWoel);
    cleaner.DiscardPictures(eingabe.aFlas, eingabe.iLastFlas);
    cleaner.DiscardPictures(eingabe.aStur, eingabe.iLastStur);
    cleaner.DiscardPictures(eingabe.aRiba, eingabe.iLastRiba);
    cleaner.DiscardPictures(eingabe.aBema, eingabe.iLastBema);
    cleaner.DiscardPictures(eingabe.aPres, eingabe.iLastPres);
    cleaner.DiscardPictures(eingabe.aTfpr, eingabe.iLastTfpr);
}

}  // namespace tolmar
