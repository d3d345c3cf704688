#pragma once
// Whether a small system of linear equalities and inequalities has a solution in
// whole numbers. The outlook asks it whether some scores give a wanted order of
// teams level on points; a rational answer would be wrong there (a head-to-head
// margin moves a goal-difference gap by two at a time).

#include <array>
#include <cstdint>
#include <vector>

namespace IntegerFeasibility {

constexpr int kVariables = 12;

// sum(a[i] * x[i]) + a[kVariables], compared with zero.
using Row = std::array<std::int64_t, kVariables + 1>;

struct System {
    std::vector<Row> equalities;    // row == 0
    std::vector<Row> inequalities;  // row >= 0
};

// Exact for whole-number unknowns (Pugh's omega test): equalities are removed by
// unimodular changes of unknowns, inequalities by Fourier-Motzkin elimination, taken
// only when it is exact, otherwise through the dark shadow and its splinters.
bool solvable(System system);

} // namespace IntegerFeasibility
