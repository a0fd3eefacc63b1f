#include "dolmstad/two_layers.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "dolmstad/root.h"
#include "platform/units.h"

namespace dolmstad {
namespace {

/// The share of the load that counts as rounding noise.
constexpr double Noise = 1e-9;

/// The share of the load by which a design may miss equilibrium.
constexpr double Imbalance = 1e-6;

/// The strain planes at failure, EN 1992-1-1 figure 6.1, as one path. From 0 to 1 they turn about
/// As1 at its limit, from 1 to 2 about the top edge, and from 2 to 3 about the point C until the
/// compression is uniform. The force of the concrete grows all the way.
class FailurePath {
public:
    static constexpr double End = 3.0;

    explicit FailurePath(const TwoLayerSection& member) {
        const auto [base, top] = member.section.heights;
        const double steel = member.steel.epsLimit;
        const double concrete = -member.concrete.epsLimit;
        m_corners = {StrainPlane::Through(member.z1, steel, top, 0.0),
                     StrainPlane::Through(member.z1, steel, top, concrete),
                     StrainPlane::Through(base, 0.0, top, concrete),
                     StrainPlane{-member.concrete.UniformLimit()}};
    }

    StrainPlane At(double t) const {
        const std::size_t leg = t < 1.0 ? 0 : t < 2.0 ? 1 : 2;
        return m_corners[leg].Toward(m_corners[leg + 1], t - static_cast<double>(leg));
    }

private:
    std::array<StrainPlane, 4> m_corners;
};

class Designer {
public:
    Designer(const TwoLayerSection& member, const Forces& load)
        : m_member(member), m_load(load), m_path(member) {}

    std::optional<TwoLayerDesign> Design() const {
        if (m_load.N == 0.0 && m_load.My == 0.0) return TwoLayerDesign{};
        const double Ms = m_load.MomentAbout(m_member.z1);
        if (m_load.N > 0.0 && Ms <= 0.0) return ByLeverRule({m_member.steel.epsLimit});
        if (const auto unreinforced = WithoutSteel()) return unreinforced;

        const double t = FindRoot(0.0, DuctilityLimit(), [&](double at) {
            return ConcreteAt(at).MomentAbout(m_member.z1) - Ms;
        });
        const bool needsTensionSteel = Remainder(m_path.At(t)).F1 >= 0.0;
        return ByLeverRule(m_path.At(needsTensionSteel ? t : WithoutTensionSteel(t)));
    }

private:
    /// What the concrete leaves to the two layers, kN.
    struct LayerForces {
        double F1 = 0.0;
        double F2 = 0.0;
    };

    Forces ConcreteUnder(const StrainPlane& strain) const {
        return ConcreteForces(m_member.section, m_member.concrete, strain);
    }

    Forces ConcreteAt(double t) const { return ConcreteUnder(m_path.At(t)); }

    /// The size of the load as a force, kN; never 0, so that a vanishing load is no special case.
    double LoadScale() const {
        return std::abs(m_load.N) + m_load.My / m_member.section.heights.Length() + 1.0;
    }

    bool IsNoise(double force) const { return std::abs(force) <= Noise * LoadScale(); }

    /// Where on the path x/d reaches its limit.
    double DuctilityLimit() const {
        const double top = m_member.section.heights.to;
        const double neutralAxis = top - MaxCompressionZone * (top - m_member.z1);
        return FindRoot(0.0, 2.0, [&](double t) { return -m_path.At(t).AtHeight(neutralAxis); });
    }

    /// Where the compression zone has grown so far that As1 is relieved; the end of the path when
    /// As1 has to help with the compression.
    double WithoutTensionSteel(double from) const {
        return FindRoot(from, FailurePath::End, [&](double t) {
            return m_load.MomentAbout(m_member.z2) - ConcreteAt(t).MomentAbout(m_member.z2);
        });
    }

    LayerForces Remainder(const StrainPlane& strain) const {
        const Forces concrete = ConcreteUnder(strain);
        const double N = m_load.N - concrete.N;
        const double Ms = m_load.MomentAbout(m_member.z1) - concrete.MomentAbout(m_member.z1);
        if (IsNoise(Ms / m_member.section.heights.Length())) return {N, 0.0};
        const double F2 = -Ms / (m_member.z2 - m_member.z1);
        return {N - F2, F2};
    }

    /// Nothing when the layer's strain has the wrong sign for the force.
    std::optional<double> AreaFor(double force, double eps) const {
        if (IsNoise(force)) return 0.0;
        const double area = force / (units::KNcm2PerNmm2 * m_member.steel.Stress(eps));
        if (!AllPositive({area})) return std::nullopt;
        return area;
    }

    /// The steel that takes the remainder at these strains.
    std::optional<TwoLayerDesign> ByLeverRule(const StrainPlane& strain) const {
        const LayerForces forces = Remainder(strain);
        const auto As1 = AreaFor(forces.F1, strain.AtHeight(m_member.z1));
        const auto As2 = AreaFor(forces.F2, strain.AtHeight(m_member.z2));
        const bool layersCross = m_member.z2 <= m_member.z1;
        if (!As1 || !As2 || (layersCross && *As2 > 0.0)) return std::nullopt;
        return IfBalanced({*As1, *As2, strain});
    }

    /// The strains of the plain section, when it carries the load.
    std::optional<TwoLayerDesign> WithoutSteel() const {
        if (m_load.N >= 0.0 || m_load.N < ConcreteAt(FailurePath::End).N) return std::nullopt;
        const double t =
            FindRoot(0.0, FailurePath::End, [&](double at) { return m_load.N - ConcreteAt(at).N; });
        if (ConcreteAt(t).My < m_load.My && m_load.My > 0.0) return std::nullopt;

        const double top = m_member.section.heights.to;
        const auto carryingN = [&](double kappa) {
            const auto plane = [&](double epsTop) {
                return StrainPlane{epsTop + kappa * top, kappa};
            };
            return plane(FindRoot(-m_member.concrete.epsLimit, 0.0, [&](double epsTop) {
                return ConcreteUnder(plane(epsTop)).N - m_load.N;
            }));
        };
        const double kappa = FindRoot(0.0, m_path.At(t).kappaY, [&](double candidate) {
            return ConcreteUnder(carryingN(candidate)).My - m_load.My;
        });
        return IfBalanced({0.0, 0.0, carryingN(kappa)});
    }

    /// The last word on every design, however it was found.
    std::optional<TwoLayerDesign> IfBalanced(const TwoLayerDesign& design) const {
        Forces inner = ConcreteUnder(design.strain);
        for (const auto& [As, z] :
             {std::pair{design.As1, m_member.z1}, {design.As2, m_member.z2}}) {
            inner.Add({0.0, z}, As, m_member.steel.Stress(design.strain.AtHeight(z)));
        }
        const double missing = std::abs(inner.N - m_load.N) +
                               std::abs(inner.My - m_load.My) / m_member.section.heights.Length();
        if (!(missing <= Imbalance * LoadScale())) return std::nullopt;
        return design;
    }

    const TwoLayerSection& m_member;
    Forces m_load;
    FailurePath m_path;
};

}  // namespace

std::optional<TwoLayerDesign> DesignLayers(const TwoLayerSection& member, const Forces& load) {
    return Designer(member, load).Design();
}

}  // namespace dolmstad
