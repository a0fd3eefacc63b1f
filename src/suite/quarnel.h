#pragma once

#include <cstddef>
#include <cstdint>

/// The masonry shear library. docs/masonry-shear.md gives its formulas.
/// A handle that is 0, closed or foreign is harmless: every call on it fails.

using QuarnHandle = std::int32_t;

/// The country code that selects the German annex.
inline constexpr int QUARN_Germany = 1;

/// The masonry of a member.
struct C1Mauerwerk {
    std::int32_t indexKlasse = 0;  ///< strength class of the units
    std::int32_t indexMrt = 0;     ///< mortar
    double fk = 0.0;               ///< characteristic compressive strength, MN/m²
    double fvk0 = 0.0;             ///< initial shear strength, MN/m²
    double fbtcal = 0.0;           ///< tensile strength of the units, MN/m²; 0 when not known
    double reserved1[3] = {};
    double E = 0.0;  ///< modulus of elasticity, MN/m²
    double reserved2 = 0.0;
    std::int32_t indexGrp = 0;  ///< masonry group
    std::int32_t reserved3 = 0;
    double reserved4 = 0.0;
    std::int32_t reserved5 = 0;
    double reserved6 = 0.0;
};

static_assert(sizeof(C1Mauerwerk) == 104);
static_assert(offsetof(C1Mauerwerk, indexMrt) == 4 && offsetof(C1Mauerwerk, fk) == 8);
static_assert(offsetof(C1Mauerwerk, fvk0) == 16 && offsetof(C1Mauerwerk, fbtcal) == 24);
static_assert(offsetof(C1Mauerwerk, E) == 56 && offsetof(C1Mauerwerk, indexGrp) == 72);
static_assert(offsetof(C1Mauerwerk, reserved5) == 88 && offsetof(C1Mauerwerk, reserved6) == 96);

/// The option of a shear check that stands for shear in the plane of the wall.
inline constexpr std::int32_t QUARN_Scheibenschub = 1;

/// One shear check: what goes in, then what comes back.
struct C1MauerwerkSchub {
    double V = 0.0;              ///< design shear force, kN; its sign does not count
    double sigma = 0.0;          ///< normal stress, kN/cm², compression positive
    std::int32_t iMaterial = 0;  ///< the number that QUARN_SetMate gave the masonry
    std::int32_t iOption = 0;    ///< QUARN_Scheibenschub, or any other for shear across the plane;
                                 ///< the formulas are the same for both
    double b = 0.0;              ///< section width, cm
    double h = 0.0;              ///< section height, cm
    double zeta = 0.0;           ///< the depth that carries the shear over the height h
    std::int32_t reserved = 0;

    double tau_vorh = 0.0;   ///< acting shear stress, MN/m²
    double tau_fuge = 0.0;   ///< design strength against joint failure, MN/m²
    double tau_stein = 0.0;  ///< design strength against unit failure, MN/m²; 0 without fbtcal
    double tau_zul = 0.0;    ///< the one of the two that governs, MN/m²
};

static_assert(sizeof(C1MauerwerkSchub) == 88);
static_assert(offsetof(C1MauerwerkSchub, sigma) == 8);
static_assert(offsetof(C1MauerwerkSchub, iMaterial) == 16);
static_assert(offsetof(C1MauerwerkSchub, iOption) == 20);
static_assert(offsetof(C1MauerwerkSchub, b) == 24 && offsetof(C1MauerwerkSchub, h) == 32);
static_assert(offsetof(C1MauerwerkSchub, zeta) == 40 && offsetof(C1MauerwerkSchub, reserved) == 48);
static_assert(offsetof(C1MauerwerkSchub, tau_vorh) == 56);
static_assert(offsetof(C1MauerwerkSchub, tau_fuge) == 64);
static_assert(offsetof(C1MauerwerkSchub, tau_stein) == 72);
static_assert(offsetof(C1MauerwerkSchub, tau_zul) == 80);

/// Starts a calculation to the norm "EC" with the German annex. The checks divide
/// by gammaM; the factors of the accidental situation and of serviceability take no part in them.
/// Gives 0 for another norm or country, or a gammaM that is not positive.
QuarnHandle QUARN_Start(const char* norm, int laenderCode, double gammaM, double gammaMAccidental,
                        double gammaMService);

/// Keeps a copy of the masonry under that number; 1 on success.
int QUARN_SetMate(QuarnHandle handle, int iMaterial, const C1Mauerwerk* mauerwerk);

/// Fills the four results; 1 when they could be computed, whether or not the section holds.
/// Gives 0, and results of 0, when there is no section or no shear strength.
int QUARN_CalcShear(QuarnHandle handle, C1MauerwerkSchub* schub);

void QUARN_Close(QuarnHandle handle);
