#pragma once

#include <array>
#include <string>

#include "design/beton.h"

/// How a concrete design object fills the records of the section library.
namespace tolmar {

SBiegeCalcEin MakeBiegeCalcEin(const C1BemessungBeton& design, const C1BiegeLast& last);
SMasqueEin MakeMasqueEin(const C1BemessungBeton& design, const SMasqueLast& last);
SSchubCalcEin MakeSchubCalcEin(const C1BemessungBeton& design, const C1SchubLast& last);

/// Section values 1 to 9.
std::array<float, 9> ShapeValues(const C1BemessungBeton& design);

/// A rectangle whose third value is 1 is a strip of a wall.
bool IsWall(const C1Quer& quer);

/// The names under which the messages of a library call are kept; null where a norm has none.
struct CallNames {
    const char* din1045 = nullptr;
    const char* din1045_1 = nullptr;
    const char* sia = nullptr;
    const char* sc = nullptr;
    const char* ec2 = nullptr;
};

/// Sets the message of a return code; without a name for the norm the text stays.
void SetMessage(std::string& text, const CallNames& names, int iNorm, int code);

/// Makes the library call, and in the designing mode repeats it with a start value that is 0.1
/// higher for as long as the answer asks for that and the start value stays below the limit.
template <class Call>
SMasqueAus CallMasqueWithRetries(SMasqueEin ein, Call&& call) {
    constexpr int MaxRetries = 1000;  // enough for any limit up to 100 %
    const float limit = ein.iNorm == DolmstadNorm::DIN1045 ? 1.5F : ein.rhoGrenze;
    SMasqueAus aus;
    call(ein, aus);
    if (ein.iModus != biegemodus::Symmetrisch) return aus;
    for (int retry = 0; aus.iRet == DolmstadCode::TryAgain && retry < MaxRetries; ++retry) {
        ein.rhoStart += 0.1F;
        if (!(limit > ein.rhoStart)) break;
        call(ein, aus);
    }
    return aus;
}

}  // namespace tolmar
