#pragma once

#include <optional>
#include <vector>

#include "dolmstad/integration.h"

/// A section with given bars under a normal force and moments about both axes.
namespace dolmstad {

struct Bar {
    Point position;
    double area = 0.0;  ///< cm²
    Steel steel;
    double prestrain = 0.0;

    double StrainUnder(const StrainPlane& strain) const { return strain.At(position) + prestrain; }
};

struct ReinforcedSection {
    Section section;
    Concrete concrete;
    double concretePrestrain = 0.0;
    std::vector<Bar> bars;

    /// From the smallest to the largest strain of the outline.
    Interval EdgeStrains(const StrainPlane& strain) const;

    Forces ConcreteUnder(const StrainPlane& strain) const;

    /// The strains at which the section carries the load; nothing when there are none within the
    /// limits of EN 1992-1-1 figure 6.1.
    std::optional<StrainPlane> Carry(const Forces& load) const;
};

}  // namespace dolmstad
