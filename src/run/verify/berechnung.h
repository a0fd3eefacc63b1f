#pragma once

#include <array>
#include <optional>
#include <string>

#include "run/input/eingabe.h"
#include "run/verify/masonry_factors.h"
#include "run/verify/older_design.h"
#include "run/verify/results.h"
#include "run/verify/working_values.h"

namespace tolmar {

/// A rectangular section and the design forces on it.
struct SBemessungsfall {
    int iStauchung = 0;            ///< 1 limits the strain of the compression zone to 2 per mille
    int iSchubOption = 0;          ///< masonry shear: 1 in the wall's plane, otherwise across it
    double gammaM = GammaMasonry;  ///< partial factor of masonry, in bending and shear
    double gammaS = GammaSteel;    ///< partial factor of the steel in masonry
    double b = 0.0;                ///< width, cm
    double h = 0.0;                ///< height, cm
    double d1 = 0.0;               ///< edge distance of As1, cm
    double d2 = 0.0;               ///< edge distance of As2, cm
    double sigma = 0.0;      ///< normal stress for the masonry shear, kN/cm², compression positive
    double M = 0.0;          ///< kNm
    double N = 0.0;          ///< kN, tension positive
    double V = 0.0;          ///< kN
    double VAuflager = 0.0;  ///< at the face of the support, kN, which concrete struts carry too
};

/// An arch-action item with its results, as the last verification that used it left them.
struct ArchAction {
    const input::SWoel& item;
    const result::SWoelErg& erg;
};

/// The calculation context of one job. A verification takes the index of an item, fills the result
/// record of the same index and leaves its working values for the writer, which runs next.
/// The int results of the resets and verifications carry no information.
class C1Berechnung : public SWorkingValues {
public:
    using SWoelErg = result::SWoelErg;
    using SSturErg = result::SSturErg;
    using SFlasErg = result::SFlasErg;
    using SRibaErg = result::SRibaErg;
    using SBemaErg = result::SBemaErg;
    using SPresErg = result::SPresErg;
    using STfprErg = result::STfprErg;

    explicit C1Berechnung(C1Eingabe& store) : eingabe(store) {}

    int ResetWoel();
    int ResetStur();
    int ResetFlas();
    int ResetRiba();
    int ResetBema();
    int ResetPres();
    int ResetTfpr();

    /// Arch-action item i, on its own (j and k -1) or over lintel j or flat lintel k (the other
    /// -1), whose record then gets the forces too. With i -1 the member names no item: it carries
    /// only itself.
    int CalcWoel(int i, int j, int k);
    int CalcStur(int i);
    int CalcFlas(int i);
    int CalcRiba(int i);
    int CalcBema(int i);
    int CalcPres(int i);
    int CalcTfpr(int i);

    /// The arch action that loads the member. None under a uniform load, and none when the member
    /// names an item that does not exist.
    std::optional<ArchAction> FindArchAction(const input::SLintel& lintel) const;

    /// Sets flaeche to the area of the load polygon in npoly, polyx and polyy.
    int CalcFlaeche();

    /// The enhancement factor of a bearing of length l at the distance a from the end of the wall.
    static double CalcBeta(double a, double l);

    /// Designs the section to the input store's norm code and leaves the results in the working
    /// values. False when the section does not suffice or could not be designed.
    bool CalcBemessung(const SBemessungsfall& fall, const input::SMateEC& mate);

    // The older design method, which no job uses

    /// The internal moment of `iteration` at the strains eps_mauer and eps_stahl.
    double CalcInnenmoment();

    /// Finds those strains, erf_as and erf_as2 (cm²) for the forces in `iteration`.
    void CalcBiegungMw();

    /// Design `closedForm` with an edge strain of up to 3.5 and 2.0 per mille.
    void CalcBiegungBeton();
    void CalcBiegungMauerwerk();

    /// Designs `shearZone`.
    void CalcSchubbereich();

    /// Fill in `tables`: a table of classes with its whole range, the range that the mortar allows,
    /// and the class of fk0.
    int SetSteinklassen();
    int SetMwKlassen();
    int GetKlassenBereich();
    int GetSteinklasse();

    /// The strength of masonry of that unit class, MN/m²; 0 where the tables have none.
    double GetFk(double steinklasse) const;

    /// Fills `moduli` for a concrete class of the norm generation 0 to 2 and a masonry class.
    int CalcMaterial(int betonklasse, int generation, double mwKlasse);

    C1Eingabe& eingabe;
    std::array<SWoelErg, MaxItems> aWoelErg{};
    std::array<SRibaErg, MaxItems> aRibaErg{};
    std::array<SSturErg, MaxItems> aSturErg{};
    std::array<SFlasErg, MaxItems> aFlasErg{};
    std::array<SBemaErg, MaxItems> aBemaErg{};
    std::array<SPresErg, MaxItems> aPresErg{};
    std::array<STfprErg, MaxItems> aTfprErg{};

    std::string sMoertel;  ///< mortar group for the older method, padded to four characters
    older::SIteration iteration;
    older::SClosedForm closedForm;
    older::SShearZone shearZone;
    older::STables tables;
    older::SModuli moduli;

private:
    /// A lintel or flat lintel with its record.
    struct SMember {
        const input::SLintel* item = nullptr;
        result::SSpanForces* forces = nullptr;
    };

    void ClearWorkingValues();

    /// Lintel j, or else flat lintel k; none when both are -1.
    SMember Member(int j, int k);

    /// The loads and forces under the arch, over the item's own span or over that of a member.
    SWoelErg CalcArchModel(const input::SWoel& item, const input::SLintel* member);

    /// Finds the forces in lintel j or flat lintel k (the other -1), for its record and the working
    /// values. False when the arch-action item that it names does not exist; it then carries only
    /// itself.
    bool CalcLintelForces(int j, int k);
};

}  // namespace tolmar
