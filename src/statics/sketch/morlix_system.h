#pragma once

/// The flat interface to the beam systems of the open sketch; docs/statics.md shows it at work.
/// The first argument is the system, from 1 to the n of MORLIX_Init. The result is 0 for any other
/// number and while no sketch is open, and otherwise 1 unless a call says so, even when the system
/// refuses an entry. A null text is empty.
namespace tolmar {

// Describing a system. Positions and lengths are in m.

/// Node j, 1 to 99, in any order; the arguments are the fields of C1Feld. The farthest node gives
/// the system its length, so the nodes come before bedding and hinges.
int MORLIX_SetFeld(int k, int j, const char* name, float dX, int iTypV, int iTypM, int iTypH,
                   float dWert2, float dStuetzeOben, float dStuetzeUnten, float dWert5,
                   float dWert6, int iStuetzeObenTyp, int iStuetzeUntenTyp, float dCZ, float dCM);

/// A region of elastic bedding, and a hinge.
int MORLIX_AddBereich(int k, float start, float length, float value);
int MORLIX_AddPosition(int k, float position);

/// The kinds of MORLIX_AddLast.
namespace lastart {
inline constexpr int Normalkraft = 0;
inline constexpr int Trapez = 1;
inline constexpr int Einzel = 2;
inline constexpr int Moment = 3;
inline constexpr int Temperatur = 4;
inline constexpr int Senkung = 5;
}  // namespace lastart

/// A load at a from the start of span `Feld`, or of the system for span 0, over the length b. Only
/// normal forces and line loads have a second value. A settlement belongs to node `Feld`.
/// The load case `Lf` (2 unless it is 1 to 99) gets the name, and is variable when `variable` is 1.
/// Returns 0, and adds nothing, when neither value exceeds 0.0001.
int MORLIX_AddLast(int k, int kind, int Feld, float a, float b, float value1, float value2,
                   int variable, int Lf, const char* caseName, const char* text, int Typ);

/// Cross-section j, 1 to 49, from xa to xe; the arguments are the fields of C1Quer, and `values`
/// holds the section values 0 to 78. Control characters in the name are blanked in place.
/// Returns 0 when the design type does not have that shape.
int MORLIX_SetQuerschnitt(int k, int j, float xa, float xe, char* name, int Bemetyp, int iQuer,
                          int iProf, int ProfAchse, const float* values, float hz, float d1y,
                          float d2y, float d1z, float d2z);

/// The next point of state line 1 or 2, from left to right. A jump is two points at one x.
int MORLIX_AddZustandsPunkt(int k, int line, float x, float Z);

/// Makes (x0, y0) the origin of the sketch's lines and shapes. The systems do not follow it.
int MORLIX_SetPlotXY(float x0, float y0);

// Drawing a system between (x1, y1) and (x2, y2), in drawing units. An error of the plot ends the
// first two drawings quietly; the third passes it on.

/// The system in the display mode, see `modus`, under the loads that SLastbild describes.
int MORLIX_PlotLasten(int k, float x1, float y1, float x2, float y2, int mode, int kind,
                      int dimensions, bool scaled, bool perCase);

/// Mode 1 and 3: the cross-sections along the system, see SQuerschnittsbild. Any other mode: the
/// first cross-section alone, as large as the page.
int MORLIX_PlotSystem(int k, float x1, float y1, float x2, float y2, int mode, int unused,
                      bool keepOrder);

/// The system with simple supports and those of its state lines whose `draw` is not 0. Fill and
/// label code are those of SLinienStil. Two lines share one scale and, when both are filled, the
/// area between them, unless both `draw` are 1 and the lines are equal.
int MORLIX_PlotZustandsLinie(int k, float x1, float y1, float x2, float y2, int draw1, int draw2,
                             int fill1, int fill2, int code1, int code2, bool showSign);

}  // namespace tolmar
