#include "dolmstad/biaxial.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "dolmstad/root.h"
#include "platform/units.h"

namespace dolmstad {
namespace {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

double Dot(const Vector& a, const Vector& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Vector Cross(const Vector& a, const Vector& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Length(const Vector& a) {
    return std::sqrt(Dot(a, a));
}

/// a + factor b
Vector Plus(const Vector& a, double factor, const Vector& b) {
    return {a[0] + factor * b[0], a[1] + factor * b[1], a[2] + factor * b[2]};
}

/// Cramer's rule for a matrix given by its columns.
Vector Solve(const Matrix& m, const Vector& right) {
    const double determinant = Dot(m[0], Cross(m[1], m[2]));
    return {Dot(right, Cross(m[1], m[2])) / determinant,
            Dot(right, Cross(m[2], m[0])) / determinant,
            Dot(right, Cross(m[0], m[1])) / determinant};
}

/// Newton's method on the strain plane. No stress falls with its strain, so the potential energy
/// is convex: going downhill along each direction as far as it goes leads to the equilibrium if
/// there is one, and to ever larger strains if not.
///
/// The unknowns are three strains and the equations three forces, the curvatures and moments being
/// scaled by the size of the section.
class Equilibrium {
public:
    Equilibrium(const ReinforcedSection& member, const Forces& load)
        : m_member(member),
          m_height(member.section.heights.Length()),
          m_width(member.section.widths.Length()),
          m_load(Scaled(load)),
          m_crushing(units::KNcm2PerNmm2 * member.concrete.fcd * member.section.area) {}

    std::optional<StrainPlane> Find() const {
        constexpr int MaxSteps = 100;
        constexpr double HopelessStrain = 1000.0;
        const double tolerance = 1e-8 * Length(m_load) + 1e-12 * m_crushing;

        Vector x{};
        for (int step = 0; step < MaxSteps && Length(x) < HopelessStrain; ++step) {
            const Vector imbalance = Imbalance(x);
            if (Length(imbalance) <= tolerance) return PlaneOf(x);
            x = Downhill(x, NewtonStep(x, imbalance));
        }
        return std::nullopt;
    }

private:
    StrainPlane PlaneOf(const Vector& x) const { return {x[0], x[1] / m_height, x[2] / m_width}; }
    Vector Scaled(const Forces& f) const { return {f.N, f.My / m_height, f.Mz / m_width}; }

    /// The inner forces less the load: the gradient of the energy.
    Vector Imbalance(const Vector& x) const {
        const StrainPlane strain = PlaneOf(x);
        Forces inner = m_member.ConcreteUnder(strain);
        for (const Bar& bar : m_member.bars) {
            inner.Add(bar.position, bar.area, bar.steel.Stress(bar.StrainUnder(strain)));
        }
        return Plus(Scaled(inner), -1.0, m_load);
    }

    /// A trace of stiffness is added, because a cracked section whose steel yields has none.
    Vector NewtonStep(const Vector& x, const Vector& imbalance) const {
        const double nudge = 1e-7 * Length(x) + 1e-10;
        Matrix stiffness{};
        for (std::size_t i = 0; i < x.size(); ++i) {
            Vector nudged = x;
            nudged[i] += nudge;
            stiffness[i] = Plus({}, 1.0 / nudge, Plus(Imbalance(nudged), -1.0, imbalance));
            stiffness[i][i] += 1e-8 * m_crushing;
        }
        const Vector step = Solve(stiffness, Plus({}, -1.0, imbalance));
        if (Dot(step, imbalance) < 0.0) return step;
        return Plus({}, -1.0 / m_crushing, imbalance);
    }

    /// The lowest point along a step that is first cut to a sensible length.
    Vector Downhill(const Vector& x, const Vector& step) const {
        const double longest = std::min(1.0, (Length(x) + 1.0) / Length(step));
        const double share = FindRoot(
            0.0, longest, [&](double s) { return Dot(step, Imbalance(Plus(x, s, step))); }, 1e-4);
        return Plus(x, share, step);
    }

    const ReinforcedSection& m_member;
    double m_height = 0.0;
    double m_width = 0.0;
    Vector m_load{};
    double m_crushing = 0.0;  ///< what the concrete alone carries in compression, kN
};

bool WithinLimits(const ReinforcedSection& member, const StrainPlane& strain) {
    const Concrete& concrete = member.concrete;
    const Interval edges = member.EdgeStrains(strain);
    const double atPointC =
        std::lerp(edges.to, edges.from, concrete.UniformLimit() / concrete.epsLimit);
    const auto holds = [&](const Bar& bar) {
        return bar.area == 0.0 || bar.StrainUnder(strain) <= bar.steel.epsLimit;
    };
    return edges.from >= -concrete.epsLimit && atPointC >= -concrete.UniformLimit() &&
           std::all_of(member.bars.begin(), member.bars.end(), holds);
}

}  // namespace

Interval ReinforcedSection::EdgeStrains(const StrainPlane& strain) const {
    Interval range{strain.eps0, strain.eps0};
    for (const Point& corner : section.outline) range.Include(strain.At(corner));
    return {range.from + concretePrestrain, range.to + concretePrestrain};
}

Forces ReinforcedSection::ConcreteUnder(const StrainPlane& strain) const {
    return ConcreteForces(section, concrete,
                          {strain.eps0 + concretePrestrain, strain.kappaY, strain.kappaZ});
}

std::optional<StrainPlane> ReinforcedSection::Carry(const Forces& load) const {
    const auto strain = Equilibrium(*this, load).Find();
    return strain && WithinLimits(*this, *strain) ? strain : std::nullopt;
}

}  // namespace dolmstad
