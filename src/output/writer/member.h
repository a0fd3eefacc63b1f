#pragma once

#include <optional>

#include "output/writer/page.h"
#include "run/verify/berechnung.h"

/// What the sections of arch actions, lintels, flat lintels, ring beams and reinforced masonry
/// print alike.
namespace tolmar {

void PrintSpan(Page& page, const templates::SpanLines& lines, double lw, double la, double syslen);

/// The span with the warning on a lintel that is too long, and on a bearing when one is given, and
/// the gap below.
void PrintLintelSpan(Page& page, const templates::SpanLines& lines, const input::SLintel& lintel,
                     double syslen, const templates::Plain* bearingWarning = nullptr);

/// Width, height and effective depth in cm.
void PrintSection(Page& page, const templates::SectionLines& lines, const input::SMember& member);
void PrintInsulation(Page& page, double dd);

void PrintUniformLoad(Page& page, double permanent, double variable, const input::SItem& factors);

/// The uniform load, or the own weight with wall and floor from the arch action. The point load is
/// left to the caller, as each kind shows it in its own way.
void PrintLintelLoads(Page& page, const templates::ArchLoadLines& lines,
                      const input::SLintel& lintel, const std::optional<ArchAction>& arch);

void PrintSupportForces(Page& page, const result::SSpanForces& span);
void PrintShearForces(Page& page, const result::SSpanForces& span);

/// The concrete or the masonry, whichever was designed, with its strength and the steel.
void PrintMaterial(Page& page, const templates::MaterialLine& line, const input::SMateEC& mate);

/// The design strength that the bending design of a masonry section took, below its material;
/// nothing for concrete. These members design their masonry with γM = 1.5.
void PrintMasonryBendingStrength(Page& page, const templates::StrengthLine& line,
                                 const SWorkingValues& values);

/// The table of the shear design for that force, kN, and the shear at the support where that sets
/// the struts.
void PrintConcreteShear(Page& page, double force, const result::SConcreteShear& shear);

}  // namespace tolmar
