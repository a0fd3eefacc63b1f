#pragma once

#include <string_view>

/// The lines of the string table by name. A line knows the block that it is loaded with and the
/// types of its fields, so a wrong value does not compile.
namespace tolmar::templates {

/// Consecutive lines that are loaded together, because a row takes its columns from one above it.
struct Block {
    int first = 0;  ///< string id
    int count = 0;

    bool operator==(const Block&) const = default;
};

template <class... Fields>
struct Line {
    Block block;
    int id = 0;
};

using Text = std::string_view;
using Plain = Line<>;
using Named = Line<Text>;
using Value = Line<double>;
using Pair = Line<double, double>;

/// The block of a line that stands alone.
template <class... Fields>
constexpr Line<Fields...> Single(int id) {
    return {{id, 1}, id};
}

// Titles

inline constexpr Named WoelHeading = Single<Text>(337);
inline constexpr Named FlasHeading = Single<Text>(335);
inline constexpr Named SturHeading = Single<Text>(59);
inline constexpr Named RibaHeading = Single<Text>(111);
inline constexpr Named BemaHeading = Single<Text>(338);
inline constexpr Named PresHeading = Single<Text>(336);
inline constexpr Plain SystemTitle = Single(1);
inline constexpr Plain SystemSubtitle = Single(340);
inline constexpr Plain GeometryTitle = Single(413);
inline constexpr Plain LoadsTitle = Single(25);
inline constexpr Plain DesignTitle = Single(99);
/// The titles of the two bending designs of a member with moments of both signs.
inline constexpr Block BendingBySign{590, 2};
inline constexpr Plain PositiveBendingTitle{BendingBySign, 590};
inline constexpr Plain NegativeBendingTitle{BendingBySign, 591};

// Warnings

inline constexpr Plain SectionInsufficient = Single(213);
inline constexpr Plain ShearNotFulfilled = Single(486);
inline constexpr Line<int> ArchMissing = Single<int>(552);

// Members over an opening and ring beams

/// The table holds these four lines twice, with different columns.
struct SpanLines {
    Block block;
    Value clearWidth{block, block.first};
    Value bearingLength{block, block.first + 1};
    Value systemLength{block, block.first + 2};
    Plain tooLong{block, block.first + 3};
};
inline constexpr SpanLines Span{{4, 4}};
inline constexpr SpanLines LintelSpan{{71, 4}};

/// Likewise these.
struct SectionLines {
    Block block;
    Value width{block, block.first};
    Value height{block, block.first + 1};
    Value effectiveDepth{block, block.first + 2};
};
inline constexpr SectionLines BeamSection{{78, 4}};
inline constexpr SectionLines BemaSection{{467, 3}};
inline constexpr Value Insulation{BeamSection.block, 81};

namespace uniform {
inline constexpr Block Lines{84, 2};
inline constexpr Pair Load{Lines, 84};
inline constexpr Pair Factors{Lines, 85};
}  // namespace uniform

/// What lintel and flat lintel take over from an arch action; each has a block of its own.
struct ArchLoadLines {
    Value ownWeight;
    Block block;
    Named source{block, block.first};
    Value wall{block, block.first + 1};
    Pair floor{block, block.first + 2};
    Value floorHeight{block, block.first + 3};
};

namespace forces {
inline constexpr Block Lines{40, 7};
inline constexpr Plain Title{Lines, 40};
inline constexpr Value Moment{Lines, 41};
inline constexpr Value MomentPosition{Lines, 42};
inline constexpr Pair LeftSupport{Lines, 43};
inline constexpr Pair RightSupport{Lines, 44};
inline constexpr Value LeftShear{Lines, 45};
inline constexpr Value RightShear{Lines, 46};
}  // namespace forces

namespace design_forces {
inline constexpr Block Lines{103, 5};
inline constexpr Value Moment{Lines, 103};
inline constexpr Pair LeftSupport{Lines, 104};
inline constexpr Value Shear{Lines, 105};
inline constexpr Value MomentPosition{Lines, 106};
inline constexpr Pair RightSupport{Lines, 107};
}  // namespace design_forces

/// Material, its strength and the steel.
using MaterialLine = Line<Text, double, Text>;
inline constexpr MaterialLine MaterialWithFck = Single<Text, double, Text>(376);
inline constexpr MaterialLine MaterialWithFk = Single<Text, double, Text>(534);
/// Below a masonry's fk: its design strength in bending, the long-term factor and the partial one,
/// in the columns of the material line above.
using StrengthLine = Line<double, double, double>;
inline constexpr StrengthLine StrengthBelowFck = Single<double, double, double>(651);
inline constexpr StrengthLine StrengthBelowFk = Single<double, double, double>(654);

namespace concrete_shear {
inline constexpr Block Lines{531, 3};
inline constexpr Plain Head{Lines, 531};
inline constexpr Plain Units{Lines, 532};
inline constexpr Line<double, double, double, double, double, double, double, double> Row{Lines,
                                                                                          533};
/// The shear at the support, kN, where it sets the struts.
inline constexpr Value AtSupport = Single<double>(593);
}  // namespace concrete_shear

/// A point load between the face of a support and its check section.
namespace near_support {
/// The support, A or B, the distance av, m, and beta.
inline constexpr Line<Text, double, double> Load = Single<Text, double, double>(640);
/// The reduced shear at the face, kN, and the stirrups that carry it, cm².
inline constexpr Pair Stirrups = Single<double, double>(641);
/// The length of their zone from the face, m.
inline constexpr Value Zone = Single<double>(642);
/// The reduced shear at the face, kN, and the masonry's shear stress there, MN/m².
inline constexpr Pair MasonryStress = Single<double, double>(643);
inline constexpr Plain Anchorage = Single(644);
}  // namespace near_support

namespace woel {
inline constexpr Block Input{12, 10};
inline constexpr Value WallThickness{Input, 12};
inline constexpr Value UnitWeight{Input, 13};
inline constexpr Value Plaster{Input, 14};
inline constexpr Value FloorPermanent{Input, 15};
inline constexpr Value FloorVariable{Input, 16};
inline constexpr Value FloorHeight{Input, 17};
inline constexpr Value PointPermanent{Input, 18};
inline constexpr Value PointVariable{Input, 19};
inline constexpr Value PointOffset{Input, 20};
inline constexpr Value PointHeight{Input, 21};

inline constexpr Block Loads{25, 11};
inline constexpr Plain Title{Loads, 25};
inline constexpr Value FromWall{Loads, 29};
inline constexpr Pair FromFloor{Loads, 30};
inline constexpr Value LoadedLength{Loads, 31};
inline constexpr Pair FromPointLoad{Loads, 32};
inline constexpr Value LoadStart{Loads, 33};
/// The wall that a point load brings down, where it and the load act in opposite directions.
inline constexpr Value WallOverPointLoad = Single<double>(630);
inline constexpr Pair Factors{Loads, 34};
}  // namespace woel

namespace stur {
inline constexpr ArchLoadLines Arch{Single<double>(55), {89, 7}};
inline constexpr Pair PointLoad{Arch.block, 93};
inline constexpr Value PointOffset{Arch.block, 94};
inline constexpr Value PointHeight{Arch.block, 95};

inline constexpr Block Bending{529, 2};
inline constexpr Value TensionSteel{Bending, 529};
inline constexpr Value CompressionSteel{Bending, 530};
/// The moment of each design of a lintel with moments of both signs, with the face that it pulls.
inline constexpr Block MomentBySign{620, 2};
inline constexpr Value PositiveMoment{MomentBySign, 620};
inline constexpr Value NegativeMoment{MomentBySign, 621};

inline constexpr Block Shear{394, 3};
inline constexpr Value JointFailure{Shear, 394};
inline constexpr Value UnitFailure{Shear, 395};
inline constexpr Pair ShearStresses{Shear, 396};
}  // namespace stur

namespace flas {
inline constexpr ArchLoadLines Arch{Single<double>(379), {226, 7}};
inline constexpr Pair FromPointLoad{Arch.block, 230};
inline constexpr Pair LoadExtent{Arch.block, 231};
/// As woel::WallOverPointLoad.
inline constexpr Value WallOverPointLoad = Single<double>(631);

inline constexpr Line<Text, Text> Materials = Single<Text, Text>(188);
inline constexpr Pair Strengths = Single<double, double>(186);
inline constexpr Line<double, double, double> DesignStrength = Single<double, double, double>(652);
inline constexpr Plain StrainLimit{{195, 6}, 200};
inline constexpr Value Steel = Single<double>(201);

inline constexpr Block Shear{205, 6};
inline constexpr Line<double, Text, Text> Slenderness{Shear, 205};
/// The resistance, the relation and the support force that it is compared with.
inline constexpr Line<double, Text, double> AllowedForce{Shear, 206};
inline constexpr Line<double, Text, double> LimitForce{Shear, 207};
inline constexpr Value AllowedDepth{Shear, 209};
inline constexpr Value AllowedStress{Shear, 210};

inline constexpr Plain BearingTooShort = Single(592);
}  // namespace flas

namespace riba {
inline constexpr Block Loads{113, 6};
inline constexpr Value VelocityPressure{Loads, 113};
inline constexpr Value LoadedHeight{Loads, 114};
inline constexpr Value WindPressure{Loads, 115};
inline constexpr Value WindSuction{Loads, 116};
inline constexpr Pair VerticalLoad{Loads, 117};
inline constexpr Pair HorizontalLoad{Loads, 118};

inline constexpr Block DesignLoads{122, 5};
inline constexpr Value FromPressure{DesignLoads, 122};
inline constexpr Value FromSuction{DesignLoads, 123};
inline constexpr Value TotalFromLeft{DesignLoads, 124};
inline constexpr Value TotalFromRight{DesignLoads, 125};
inline constexpr Value FromVerticalLoad{DesignLoads, 126};

inline constexpr Value TieForce = Single<double>(128);
inline constexpr Value Steel = Single<double>(371);
inline constexpr Pair ShearStresses = Single<double, double>(378);
inline constexpr Plain ShearNotCarried = Single(380);
/// Why the shear of a ring anchor counts on no compression.
inline constexpr Plain ShearWithoutFriction = Single(653);
}  // namespace riba

namespace bema {
inline constexpr Block Material{217, 6};
inline constexpr Plain MaterialTitle{Material, 217};
inline constexpr Line<Text, double, double> Masonry{Material, 218};
inline constexpr Value InPlaneJointStrength{Material, 219};
inline constexpr Value OutOfPlaneStrength{Material, 220};
inline constexpr Line<Text, double, double> Steel{Material, 221};
inline constexpr Value InPlaneUnitStrength{Material, 222};
/// The design strength in bending with the long-term factor, below fk.
inline constexpr Pair DesignStrength = Single<double, double>(650);

inline constexpr Block Forces{463, 4};
inline constexpr Plain ForcesTitle{Forces, 463};
inline constexpr Value NormalForce{Forces, 464};
inline constexpr Value Moment{Forces, 465};
inline constexpr Value ShearForce{Forces, 466};

inline constexpr Block Bending{470, 6};
inline constexpr Plain BendingTitle{Bending, 470};
inline constexpr Value MasonryStrain{Bending, 471};
inline constexpr Value SteelStrain{Bending, 472};
inline constexpr Value TensionSteel{Bending, 473};
inline constexpr Value CompressionSteel{Bending, 474};
/// The normal force and moment of the design that needs As2, where they are not those shown.
inline constexpr Value CompressionSteelNormalForce = Single<double>(594);
inline constexpr Value CompressionSteelMoment = Single<double>(595);

inline constexpr Block Shear{478, 7};
inline constexpr Plain InPlaneTitle{Shear, 478};
inline constexpr Plain OutOfPlaneTitle{Shear, 479};
inline constexpr Value ActingStress{Shear, 480};
inline constexpr Value JointFailure{Shear, 481};
inline constexpr Value UnitFailure{Shear, 482};
inline constexpr Value AllowedStress{Shear, 483};
}  // namespace bema

namespace tfpr {
inline constexpr Block Head{130, 5};
inline constexpr Named Heading{Head, 130};
inline constexpr Plain RecipeVerification{Head, 131};
inline constexpr Plain RecipeDesign{Head, 132};
inline constexpr Plain TestedVerification{Head, 133};
inline constexpr Plain TestedDesign{Head, 134};

inline constexpr Block System{136, 10};
inline constexpr Plain Title{System, 136};
inline constexpr Plain LoadInPlane{System, 137};
inline constexpr Plain LoadAcrossPlane{System, 138};
inline constexpr Value LoadLength{System, 140};
inline constexpr Value LoadWidth{System, 141};
inline constexpr Value EdgeDistance{System, 142};
inline constexpr Value Eccentricity{System, 143};
inline constexpr Value WallThickness{System, 144};
inline constexpr Plain Geometry{System, 145};

inline constexpr Block Conditions{149, 6};
inline constexpr Plain ConditionsTitle{Conditions, 149};
inline constexpr Value Area{Conditions, 150};
inline constexpr Plain AreaFulfilled{Conditions, 151};
inline constexpr Plain AreaTooLarge{Conditions, 152};
inline constexpr Plain EccentricityFulfilled{Conditions, 153};
inline constexpr Plain EccentricityTooLarge{Conditions, 154};

inline constexpr Block Loads{158, 6};
inline constexpr Plain Loading{Loads, 158};
inline constexpr Pair Permanent{Loads, 161};
inline constexpr Pair Variable{Loads, 162};
inline constexpr Pair Accidental{Loads, 163};
/// An accidental action that relieves, as entered; it is not counted.
inline constexpr Value RelievingAccidental = Single<double>(604);

inline constexpr Block Material{167, 7};
inline constexpr Plain MaterialTitle{Material, 167};
inline constexpr Named StrengthClass{Material, 168};
inline constexpr Named Mortar{Material, 170};
inline constexpr Named Units{Material, 171};
inline constexpr Value Strength{Material, 172};

inline constexpr Block Check{175, 10};
inline constexpr Plain CheckTitle{Check, 175};
inline constexpr Line<double, double, double> Stress{Check, 176};
inline constexpr Value DesignStrength{Check, 177};
inline constexpr Value BetaFromEdgeDistance{Check, 178};
inline constexpr Value LongTermFactor{Check, 179};
inline constexpr Plain BetaAcrossPlane{Check, 180};
inline constexpr Value WithStrength{Check, 181};
inline constexpr Value WithSafetyFactor{Check, 182};
inline constexpr Plain Passed{Check, 183};
inline constexpr Plain Failed{Check, 184};
inline constexpr Value BetaNotAllowed = Single<double>(553);

inline constexpr Block Forces{550, 2};
inline constexpr Value DesignLoad{Forces, 550};
inline constexpr Value Resistance{Forces, 551};
/// The wall's thickness, m, where the loaded area is wider.
inline constexpr Value WiderThanWall = Single<double>(563);
}  // namespace tfpr

namespace pres {
inline constexpr Block Wall{401, 10};
inline constexpr Plain OneSided{Wall, 401};
inline constexpr Plain TwoSided{Wall, 402};
inline constexpr Plain MaterialTitle{Wall, 403};
inline constexpr Named StrengthClass{Wall, 404};
inline constexpr Named Mortar{Wall, 405};
inline constexpr Named Units{Wall, 406};
inline constexpr Value UnitWeight{Wall, 409};
inline constexpr Value Plaster{Wall, 410};

inline constexpr Block Geometry{236, 7};
inline constexpr Plain Title{Geometry, 236};
inline constexpr Value WallHeight{Geometry, 237};
inline constexpr Value WallThickness{Geometry, 238};
inline constexpr Value LoadWidth{Geometry, 239};
inline constexpr Value LoadLength{Geometry, 240};
inline constexpr Value LoadDepth{Geometry, 241};
inline constexpr Value EdgeDistance{Geometry, 242};

inline constexpr Block Strength{245, 6};
inline constexpr Value CharacteristicStrength{Strength, 245};
inline constexpr Value LongTermFactor{Strength, 246};
inline constexpr Value SafetyFactor{Strength, 247};
inline constexpr Value DesignStrength{Strength, 250};

inline constexpr Block Loads{419, 9};
inline constexpr Plain Loading{Loads, 419};
inline constexpr Line<Text, Text> FromWoel{Loads, 420};
inline constexpr Line<Text, Text> FromFlas{Loads, 421};
inline constexpr Line<Text, Text> FromStur{Loads, 422};
inline constexpr Pair PointLoad{Loads, 423};
inline constexpr Line<Text, double, double> LineLoad{Loads, 424};
inline constexpr Plain Continuous{Loads, 425};
inline constexpr Pair Factors{Loads, 426};
inline constexpr Value DesignLoad{Loads, 427};
/// The partial factor of a permanent load that relieves, beside the factors above.
inline constexpr Value RelievingFactor = Single<double>(565);

inline constexpr Block Check{543, 4};
inline constexpr Plain CheckTitle{Check, 543};
inline constexpr Value Resistance{Check, 544};
inline constexpr Value Beta{Check, 545};
inline constexpr Line<Text, Text> Verdict{Check, 546};
/// Why the factor is 1: the loaded area, m², is larger than 2 t², m².
inline constexpr Pair NoEnhancement = Single<double, double>(561);
/// The wall's thickness, m, where the loaded area is wider.
inline constexpr Value WiderThanWall = Single<double>(563);
/// A relieving line load that runs on over the bearing is not taken off the bearing's load.
inline constexpr Plain RelievingLineLoadKept = Single(611);
/// The bearing on stronger masonry without a pad: its stress against fd of that masonry.
inline constexpr Plain OnStrongerTitle = Single(612);
inline constexpr Value OnStrongerStress = Single<double>(613);
}  // namespace pres

namespace pad {
inline constexpr Block Lines{259, 8};
inline constexpr Named Required{Lines, 259};
inline constexpr Value RequiredLength{Lines, 260};
inline constexpr Value Height{Lines, 261};
inline constexpr Value Width{Lines, 262};
inline constexpr Value Length{Lines, 263};
inline constexpr Plain CheckTitle{Lines, 264};
inline constexpr Value Stress{Lines, 265};
/// The wall's thickness, m, where the pad is wider.
inline constexpr Value WiderThanWall = Single<double>(564);
/// The shares of the load under the pad, kN.
inline constexpr Value FromBearing = Single<double>(605);
inline constexpr Value OwnWeight = Single<double>(606);
inline constexpr Value LineLoadBesideBearing = Single<double>(607);
}  // namespace pad

namespace stronger {
inline constexpr Block Material{434, 6};
inline constexpr Plain Title{Material, 434};
inline constexpr Named Mortar{Material, 435};
inline constexpr Named StrengthClass{Material, 436};
inline constexpr Named Units{Material, 437};

inline constexpr Block Region{440, 10};
inline constexpr Plain RegionTitle{Region, 440};
inline constexpr Value RequiredWidth{Region, 441};
inline constexpr Value Width{Region, 442};
inline constexpr Value RequiredHeight{Region, 443};
inline constexpr Value Weight{Region, 444};
inline constexpr Value Stress{Region, 446};
inline constexpr Plain CheckTitle{Region, 448};
inline constexpr Value Height{{494, 11}, 504};
/// The shares of the load under the block, kN.
inline constexpr Value FromAbove = Single<double>(608);
inline constexpr Value FromBearing = Single<double>(605);
inline constexpr Value LineLoadOver = Single<double>(609);
inline constexpr Value WallWeight = Single<double>(610);
}  // namespace stronger

namespace half_storey {
inline constexpr Block Lines{515, 14};
inline constexpr Plain Title{Lines, 515};
/// How the wall is held, with the rho2 that this gives.
inline constexpr Value Assumption{Lines, 516};
inline constexpr Value SpreadWidth{Lines, 517};
inline constexpr Value Depth{Lines, 518};
inline constexpr Value WallWeight{Lines, 519};
inline constexpr Value LineLoad{Lines, 520};
inline constexpr Value PointLoad{Lines, 521};
inline constexpr Value TotalLoad{Lines, 522};
inline constexpr Value Stress{Lines, 523};
inline constexpr Plain Passed{Lines, 524};
inline constexpr Plain Failed{Lines, 525};
inline constexpr Value Reduction{Lines, 526};
inline constexpr Value AllowedStress{Lines, 527};
inline constexpr Value PadWeight{Lines, 528};
/// Half the storey lies within the bearing and its pad: the wall is checked at their foot.
inline constexpr Plain TitleAtBearingsFoot = Single(600);
inline constexpr Plain TitleAtPadsFoot = Single(601);
/// Where half the storey height, m, lies, and how the check at the foot goes.
inline constexpr Value AtFootBecause = Single<double>(602);
/// A wall more slender than 27, with its slenderness, is not verified; the conclusion says so.
inline constexpr Value TooSlender = Single<double>(566);
inline constexpr Plain TooSlenderFailed = Single(567);
/// The same, where the slenderness, as text, needs more digits to show that it exceeds 27.
inline constexpr Named TooSlenderBarely = Single<Text>(603);
}  // namespace half_storey

}  // namespace tolmar::templates
