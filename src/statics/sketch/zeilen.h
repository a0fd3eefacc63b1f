#pragma once

#include <vector>

namespace tolmar {

/// Something that takes up a stretch of the system in one row of a drawing.
struct SZeilenEintrag {
    int key = 0;            ///< what it is, in the drawing's own numbers
    int top = 0;            ///< the row: its distance from the system line, logical units
    double position = 0.0;  ///< m
    double length = 0.0;    ///< m
};

/// By row, then by position: -1, 0 or 1.
int CompareZeilenEintrag(const SZeilenEintrag& a, const SZeilenEintrag& b);
void SortZeilen(std::vector<SZeilenEintrag>& entries);

/// The loads of one row of figures, which one chain of dimensions locates.
struct SMassZeile {
    struct Stretch {
        float position = 0.0F;  ///< m
        float length = 0.0F;    ///< m; 0 for a load that acts at a point
    };

    int level = 0;     ///< the number of its chain, from 1
    int top = 0;       ///< distance of its figures from their base line, logical units
    bool draw = true;  ///< false when it shares the chain of an earlier row
    std::vector<Stretch> stretches;
};

/// The rows of the entries from the base line outward. Rows that are alike share a level.
std::vector<SMassZeile> FormMassZeilen(std::vector<SZeilenEintrag> entries);

}  // namespace tolmar
