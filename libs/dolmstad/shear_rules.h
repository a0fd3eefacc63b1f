#pragma once

/// The formulas of EN 1992-1-1, 6.2 and 9.2.2 with the German annex, for vertical stirrups.
/// Lengths are in cm, forces in kN, stresses in N/mm² and stirrups in cm²/m.
namespace dolmstad {

struct Web {
    double b = 0.0;  ///< smallest width between the chords
    double h = 0.0;  ///< overall height
    double d = 0.0;  ///< effective depth
    double z = 0.0;  ///< lever arm
};

struct WebMaterial {
    double fck = 0.0;
    double gammaC = 0.0;
    double fyk = 0.0;
    double gammaS = 0.0;

    /// (3.15) with the annex's alpha_cc.
    double Fcd() const { return 0.85 * fck / gammaC; }
    double Fywd() const { return fyk / gammaS; }
};

/// 6.2.3 (1); c is the edge distance of the compressed layer.
double ShearLeverArm(double d, double c);

/// sigma_cp of 6.2.2 (1). Tension is positive in N, but compression in the result.
double AxialStress(double N, double area, const WebMaterial& material);

/// rho_l of 6.2.2 (1), as a fraction.
double TensionSteelRatio(const Web& web, double As1);

/// VRd,c, (6.2a) and (6.2b) with vmin of (6.3aDE) and (6.3bDE).
double ResistanceWithoutStirrups(const Web& web, const WebMaterial& material, double rho,
                                 double sigmaCp);

/// VRd,cc, (6.7bDE).
double CrackFriction(const Web& web, const WebMaterial& material, double sigmaCp);

/// The largest cot theta that (6.7aDE) allows.
double FlattestStrut(double V, double VRdcc, const WebMaterial& material, double sigmaCp);

/// VRd,max, (6.9) with nu_1 = 0.75.
double StrutResistance(const Web& web, const WebMaterial& material, double cotTheta);

/// The cot theta at which (6.9) gives V; 1 when no angle does, infinite for no force.
double StrutAngleFor(const Web& web, const WebMaterial& material, double V);

/// VRd,s of 1 cm²/m, (6.8).
double ResistancePerStirrupArea(const Web& web, const WebMaterial& material, double cotTheta);

/// (9.4) with (9.5aDE).
double MinimumStirrups(const Web& web, const WebMaterial& material);

/// a_l, (9.2).
double TensionShift(const Web& web, double cotTheta);

/// The row of table NA.9.1, from 1 to 3.
int SpacingRow(double V, double VRdmax);

/// s_l,max of table NA.9.1. Its relief for beams under 20 cm is not taken.
double LargestSpacing(const Web& web, double fck, int row);

}  // namespace dolmstad
