/*
 * Prints the rows that several member sections share: span, cross-section, loads, support forces,
 * material and shear. The caller hands in the template lines for most blocks, so each section
 * keeps its own wording while the choice and order of the rows is made here. No function keeps
 * state; the rows appear in the order of the calls.
 */
#include "output/writer/member.h"

#include "platform/units.h"
#include "run/verify/span.h"

namespace tolmar {

using namespace templates;

void PrintSpan(Page& page, const SpanLines& lines, double lw, double la, double syslen) {
    page.Print(lines.clearWidth, lw);
    page.Print(lines.bearingLength, la);
    page.Print(lines.systemLength, syslen);
}

void PrintLintelSpan(Page& page, const SpanLines& lines, const input::SLintel& lintel,
                     double syslen, const Plain* bearingWarning) {
    PrintSpan(page, lines, lintel.lw, lintel.la, syslen);
    // A span equal to the limit still passes. The two warnings are independent, so both can
    // appear, and neither stops the output.
    if (syslen > MaxLintelSpan) page.Warn(lines.tooLong);
    if (bearingWarning) page.Warn(*bearingWarning);
    page.Gap();
}

void PrintSection(Page& page, const SectionLines& lines, const input::SMember& member) {
    // Lengths are held in m and shown in cm: a width of 0.24 is printed as 24. The keys b, d and h
    // name the input value should it not be a finite number.
    page.PrintInput(lines.width, "b", member.b * units::CmPerM);
    page.PrintInput(lines.height, "d", member.d * units::CmPerM);
    page.PrintInput(lines.effectiveDepth, "h", member.h * units::CmPerM);
}

void PrintInsulation(Page& page, double dd) {
    page.PrintInput(Insulation, "dd", dd * units::CmPerM);
}

void PrintUniformLoad(Page& page, double permanent, double variable, const input::SItem& factors) {
    page.Print(uniform::Load, permanent, variable);
    page.Print(uniform::Factors, factors.gamma_g, factors.gamma_q);
}

void PrintLintelLoads(Page& page, const ArchLoadLines& lines, const input::SLintel& lintel,
                      const std::optional<ArchAction>& arch) {
    // With mg at 0 the lintel's own load values count and a given arch action is ignored.
    if (lintel.mg == 0) {
        PrintUniformLoad(page, lintel.ggk, lintel.gqk, lintel);
        return;
    }
    // The lintel asks for an arch action but none was found: its own weight and a notice naming
    // nrw stand in. The return is needed, since the lines below read through arch.
    if (!arch) {
        page.Print(lines.ownWeight, lintel.OwnWeight());
        page.Print(ArchMissing, lintel.nrw);
        return;
    }
    // The weight that the arch model carried, which includes the plaster.
    page.Print(lines.ownWeight, arch->erg.gm);
    page.Print(lines.source, arch->item.name);
    page.Print(lines.wall, arch->erg.qm);
    if (arch->item.md == 1) {
        page.Print(lines.floor, arch->item.agk, arch->item.aqk);
        page.Print(lines.floorHeight, arch->item.yd);
    }
}

void PrintSupportForces(Page& page, const result::SSpanForces& span) {
    // Index 0 is the left support and 1 the right one, in the shear forces too.
    page.Print(forces::LeftSupport, span.auflager_g[0], span.auflager_q[0]);
    page.Print(forces::RightSupport, span.auflager_g[1], span.auflager_q[1]);
}

void PrintShearForces(Page& page, const result::SSpanForces& span) {
    page.Print(forces::LeftShear, span.quer_d[0]);
    page.Print(forces::RightShear, span.quer_d[1]);
}

void PrintMaterial(Page& page, const MaterialLine& line, const input::SMateEC& mate) {
    if (mate.IsStahlbeton()) {
        page.Print(line, mate.nameBeton, mate.fkBeton, mate.nameStahl);
    } else {
        page.Print(line, mate.nameGrp, mate.fk, mate.nameStahl);
    }
}

void PrintMasonryBendingStrength(Page& page, const StrengthLine& line,
                                 const SWorkingValues& values) {
    if (values.iStahlbeton) return;
    page.Print(line, values.fd_bem, LongTermFactor, GammaMasonry);
}

void PrintConcreteShear(Page& page, double force, const result::SConcreteShear& shear) {
    page.Print(concrete_shear::Head);
    page.Print(concrete_shear::Units);
    page.Print(concrete_shear::Row, force, shear.vrdct, shear.vrdmax, shear.vrdsy, shear.erf_asw,
               shear.vers, shear.smaxl, shear.theta);
    if (shear.StrutAtSupport()) page.Print(concrete_shear::AtSupport, shear.ved_auflager);
}

}  // namespace tolmar
