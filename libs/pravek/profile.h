#pragma once

#include <optional>

#include "suite/pravek.h"

/// A profile and its section values, as the steel library reads them from a project.
/// All in cm; y runs to the right along the flanges, z down along the web.
namespace pravek {

/// The numbers are the profile codes of the drawings.
enum class Shape { I = 2, Angle = 21, Box = 41, Tube = 51 };

/// The nominal dimensions. An angle stands like an L.
struct Profile {
    Shape shape = Shape::I;
    double h = 0.0;   ///< height; the outer diameter of a tube
    double b = 0.0;   ///< width; the outer diameter of a tube
    double tw = 0.0;  ///< thickness of the web, the wall or the legs
    double tf = 0.0;  ///< thickness of the flanges; equals tw in all shapes but the I
    double r = 0.0;   ///< root radius; the inner radius of a box's corners
    double r2 = 0.0;  ///< radius of an angle's toes; the outer radius of a box's corners

    bool IsHollow() const { return shape == Shape::Box || shape == Shape::Tube; }
};

struct Section : Profile {
    double A = 0.0;     ///< cm²
    double ys = 0.0;    ///< centroid from the left edge
    double zs = 0.0;    ///< centroid from the top edge
    double Iy = 0.0;    ///< cm⁴
    double Iz = 0.0;    ///< cm⁴
    double Iyz = 0.0;   ///< integral of y z dA, cm⁴
    double Wy = 0.0;    ///< elastic modulus at the farther edge, cm³
    double Wz = 0.0;    ///< likewise
    double Wply = 0.0;  ///< plastic modulus, cm³; 0 for an angle
    double Wplz = 0.0;  ///< likewise
    double It = 0.0;    ///< torsion constant, cm⁴
    double Wt = 0.0;    ///< torsion modulus, cm³
    double Iw = 0.0;    ///< warping constant, cm⁶; 0 but for the I
    double Avy = 0.0;   ///< shear area, EN 1993-1-1, 6.2.6 (3), cm²
    double Avz = 0.0;   ///< likewise
};

/// Nothing when the dimensions do not fit together.
std::optional<Section> Calculate(const Profile& profile);

/// What PRV_PRO_Calculate has left in the project; nothing when it has not run or has failed.
std::optional<Section> SectionOf(PrvProject project);

}  // namespace pravek
