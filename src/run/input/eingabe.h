#pragma once

#include <array>
#include <optional>
#include <string>

#include "run/input/records.h"
#include "suite/kxdom.h"

namespace tolmar {

class C1QOR;

/// The most items of one kind that a job can hold.
inline constexpr int MaxItems = 20;

/// The values of C1Eingabe::iNormCode that select a design class.
namespace normcode {
inline constexpr int Stahlbeton = 2;  ///< EN 1992
inline constexpr int DIN1045_1 = 3;
inline constexpr int DIN1045 = 8;
inline constexpr int DIN1053 = 11;
inline constexpr int DIN1053Bewehrt = 12;
inline constexpr int Mauerwerk = 13;  ///< reinforced masonry to EN 1996
}  // namespace normcode

/// The input store of one job: the header of the document and its items, in document order.
class C1Eingabe {
public:
    using SMateEC = input::SMateEC;
    using SWoel = input::SWoel;
    using SStur = input::SStur;
    using SFlas = input::SFlas;
    using SRiba = input::SRiba;
    using SBema = input::SBema;
    using SPres = input::SPres;
    using STfpr = input::STfpr;

    explicit C1Eingabe(C1QOR& host) : qor(host) {}

    /// The header, the report settings and the items of every kind. What the job reads once is an
    /// error when the document holds it twice: "info", "input", "rtfFiles", "annotations", "steu",
    /// a kind's element, an item's material, and the arch-action number that a member refers to.
    void ReadDocument();

    /// Reads the header and returns 1. A missing document, root, "info" or "input" is an error,
    /// and so is a second "info" or "input".
    int ReadInfo();

    /// Reads the report settings; 0 when "steu" is missing. A second "steu" is an error.
    int ReadSteu();

    /// Classic host: reads the next line into szZeile; 1 when it opens a chapter.
    int ReadClassicLine();

    /// Each reads the items of a kind and returns the index of the last, -1 when there is none.
    /// More than MaxItems, a second element of the kind and a second material of an item are
    /// errors.
    int ReadWoel();
    int ReadStur();
    int ReadFlas();
    int ReadRiba();
    int ReadBema();
    int ReadPres();
    int ReadTfpr();

    /// Reads the item's "mateEC", or its "mateEC2"; 0, and nothing changed, when it has none.
    static int ReadMate(KXElement gruppe, SMateEC& mate, bool second);

    /// The norm code for a member of this material. An error unless the job is to the Eurocode.
    int GetNorm(const SMateEC& mate) const;

    /// The index of the first arch-action item with that number. A member finds the only one: a
    /// number that more items carry is refused when the document is read.
    std::optional<int> FindWoel(int lfw) const;

    /// The index of the arch-action item that loads the member. None under a uniform load, and none
    /// when the member names an item that does not exist.
    std::optional<int> FindWoel(const input::SLintel& member) const;

    C1QOR& qor;
    std::string szZeile;  ///< classic host: the current input line
    int iNormCode = 0;    ///< set anew before each member design
    int laendercode = 0;
    std::string modulename;  ///< "M4" to "M9" select the kind that is written
    KXElement hRoot = 0;
    KXElement hInput = 0;

    std::string freeText;  ///< for the report's header, at most 75 characters
    int nPage = 0;         ///< the report's first page number
    int skizze2d = 0;      ///< 1: insert the picture skizze2d_datei
    int skizze3d = 0;      ///< 1: insert the picture skizze3d_datei
    std::string skizze2d_datei;
    std::string skizze3d_datei;

    int iLastWoel = -1;  ///< the index of the kind's last item, -1 without one
    int iLastFlas = -1;
    int iLastStur = -1;
    int iLastBema = -1;
    int iLastPres = -1;
    int iLastTfpr = -1;
    int iLastRiba = -1;

    std::array<SWoel, MaxItems> aWoel{};
    std::array<SRiba, MaxItems> aRiba{};
    std::array<SStur, MaxItems> aStur{};
    std::array<SFlas, MaxItems> aFlas{};
    std::array<SPres, MaxItems> aPres{};
    std::array<SBema, MaxItems> aBema{};
    std::array<STfpr, MaxItems> aTfpr{};

    int iVerfahren = 0;        ///< method of C1Berechnung::GetFk; 0 in every job
    double dFestigkeit = 0.0;  ///< strength that GetFk compares; 0 in every job
};

}  // namespace tolmar
