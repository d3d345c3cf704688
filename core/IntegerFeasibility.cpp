#include "core/IntegerFeasibility.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>

namespace IntegerFeasibility {
namespace {

constexpr int C = kVariables;  // index of the constant term

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

std::int64_t coefficientGcd(const Row &r)
{
    std::int64_t g = 0;
    for (int i = 0; i < C && g != 1; ++i)
        if (r[i] != 0)
            g = std::gcd(g, std::abs(r[i]));
    return g;
}

// Divides by the coefficients' gcd (rounding an inequality's constant down, which is
// exact for whole numbers). False when the row alone is contradictory; `empty` when
// it has no unknown left and holds.
bool normalise(Row &r, bool equality, bool &empty)
{
    const std::int64_t g = coefficientGcd(r);
    empty = g == 0;
    if (g == 0)
        return equality ? r[C] == 0 : r[C] >= 0;
    if (g == 1)
        return true;
    if (equality && r[C] % g != 0)
        return false;
    for (int i = 0; i < C; ++i)
        r[i] /= g;
    r[C] = equality ? r[C] / g : floorDiv(r[C], g);
    return true;
}

bool normaliseAll(std::vector<Row> &rows, bool equality)
{
    std::size_t out = 0;
    for (Row &r : rows) {
        bool empty = false;
        if (!normalise(r, equality, empty))
            return false;
        if (!empty)
            rows[out++] = r;
    }
    rows.resize(out);
    return true;
}

// Adds k times `from` to `to`.
void addMultiple(Row &to, const Row &from, std::int64_t k)
{
    for (int i = 0; i <= C; ++i)
        to[i] += k * from[i];
}

bool solveInequalities(std::vector<Row> rows);

// Removes every equality: a unit coefficient lets its unknown be substituted; without
// one, replacing x_k by x_k - q x_j (unimodular, so whole solutions map to whole
// solutions) runs Euclid's algorithm on the coefficients until one is a unit.
bool solveSystem(System s)
{
    if (!normaliseAll(s.equalities, true) || !normaliseAll(s.inequalities, false))
        return false;
    while (!s.equalities.empty()) {
        Row e = s.equalities.back();
        int k = -1;
        for (int i = 0; i < C; ++i)
            if (e[i] != 0 && (k < 0 || std::abs(e[i]) < std::abs(e[k])))
                k = i;
        if (std::abs(e[k]) != 1) {
            for (int j = 0; j < C; ++j) {
                if (j == k || e[j] == 0)
                    continue;
                const std::int64_t q = floorDiv(e[j], e[k]);
                auto change = [&](Row &r) { r[j] -= q * r[k]; };
                for (Row &r : s.equalities) change(r);
                for (Row &r : s.inequalities) change(r);
            }
            if (!normaliseAll(s.equalities, true))
                return false;
            continue;
        }
        s.equalities.pop_back();
        auto eliminate = [&](Row &r) {
            if (r[k] != 0)
                addMultiple(r, e, -r[k] * e[k]);
        };
        for (Row &r : s.equalities) eliminate(r);
        for (Row &r : s.inequalities) eliminate(r);
        if (!normaliseAll(s.equalities, true) || !normaliseAll(s.inequalities, false))
            return false;
    }
    return solveInequalities(std::move(s.inequalities));
}

// The rows without unknown v plus every combination of a lower and an upper bound
// on v, each combination's constant lowered by `slack(a, b)`.
template <typename Slack>
std::vector<Row> shadow(const std::vector<Row> &rows, int v, Slack slack)
{
    std::vector<Row> out;
    for (const Row &r : rows)
        if (r[v] == 0)
            out.push_back(r);
    for (const Row &lo : rows) {
        if (lo[v] <= 0)
            continue;
        for (const Row &up : rows) {
            if (up[v] >= 0)
                continue;
            const std::int64_t a = lo[v], b = -up[v];
            Row r{};
            for (int i = 0; i <= C; ++i)
                r[i] = b * lo[i] + a * up[i];
            r[C] -= slack(a, b);
            out.push_back(r);
        }
    }
    return out;
}

bool sameCoefficients(const Row &a, const Row &b) { return std::equal(a.begin(), a.begin() + C, b.begin()); }

// Of rows with the same coefficients only the tightest (smallest constant) matters;
// a row and its opposite contradict each other when their constants sum below zero.
bool tidy(std::vector<Row> &rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end(), sameCoefficients), rows.end());
    for (const Row &r : rows) {
        Row opposite{};
        for (int i = 0; i < C; ++i)
            opposite[i] = -r[i];
        opposite[C] = INT64_MIN;
        const auto it = std::lower_bound(rows.begin(), rows.end(), opposite);
        if (it != rows.end() && sameCoefficients(*it, opposite) && r[C] + (*it)[C] < 0)
            return false;
    }
    return true;
}

bool solveInequalities(std::vector<Row> rows)
{
    if (!normaliseAll(rows, false) || !tidy(rows))
        return false;
    if (rows.empty())
        return true;
    // An unknown bounded on one side only can always be pushed far enough to satisfy
    // every row it is in; those rows go.
    for (int v = 0; v < C; ++v) {
        bool lower = false, upper = false;
        for (const Row &r : rows) {
            lower |= r[v] > 0;
            upper |= r[v] < 0;
        }
        if (lower != upper) {
            std::erase_if(rows, [v](const Row &r) { return r[v] != 0; });
            return solveInequalities(std::move(rows));
        }
    }
    // Prefer an unknown whose elimination is exact: every pair has a unit coefficient.
    int best = -1;
    bool bestExact = false;
    std::int64_t bestPairs = 0;
    for (int v = 0; v < C; ++v) {
        std::int64_t lowers = 0, uppers = 0;
        bool exact = true;
        for (const Row &lo : rows)
            for (const Row &up : rows)
                if (lo[v] > 0 && up[v] < 0 && lo[v] != 1 && up[v] != -1)
                    exact = false;
        for (const Row &r : rows) {
            lowers += r[v] > 0;
            uppers += r[v] < 0;
        }
        if (lowers == 0)
            continue;
        const std::int64_t pairs = lowers * uppers;
        if (best < 0 || (exact && !bestExact) || (exact == bestExact && pairs < bestPairs)) {
            best = v;
            bestExact = exact;
            bestPairs = pairs;
        }
    }
    const int v = best;
    if (bestExact)
        return solveInequalities(shadow(rows, v, [](std::int64_t, std::int64_t) { return std::int64_t(0); }));
    if (!solveInequalities(shadow(rows, v, [](std::int64_t, std::int64_t) { return std::int64_t(0); })))
        return false;
    if (solveInequalities(shadow(rows, v, [](std::int64_t a, std::int64_t b) { return (a - 1) * (b - 1); })))
        return true;
    // Solutions outside the dark shadow lie close to some lower bound: a x = bound + i.
    std::int64_t maxUpper = 0;
    for (const Row &r : rows)
        maxUpper = std::max(maxUpper, -r[v]);
    for (const Row &lo : rows) {
        if (lo[v] <= 0)
            continue;
        const std::int64_t a = lo[v];
        const std::int64_t last = floorDiv(a * maxUpper - a - maxUpper, maxUpper);
        for (std::int64_t i = 0; i <= last; ++i) {
            System s;
            s.inequalities = rows;
            Row e = lo;
            e[C] -= i;
            s.equalities.push_back(e);
            if (solveSystem(std::move(s)))
                return true;
        }
    }
    return false;
}

} // namespace

bool solvable(System system) { return solveSystem(std::move(system)); }

} // namespace IntegerFeasibility
