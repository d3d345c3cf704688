#include "core/OutlookSearch.h"

#include "core/IntegerFeasibility.h"
#include "core/ScoreCell.h"
#include "core/TournamentData.h"

#include <algorithm>

// Why this is exact. A pattern (win, draw or loss in each unplayed match) fixes the
// points. Only teams level on points are then ordered by goal difference and goals
// for, and where those are level too, by the exchange loop of the table, whose result
// depends on nothing but the comparisons. So for every way of ordering each level
// group lexicographically (goal difference classes, then goals-for classes inside
// them) the exchange loop is run on those ranks, and the order is kept if whole-number
// scores can produce it: with margin d = 1 + u (u >= 0) for each win and s >= 0 goals
// for the loser (both teams in a draw), goal differences and goals for are linear in
// u and s, the ranks become equalities and "at least one more" inequalities, and
// IntegerFeasibility answers exactly (no bound on the margins is assumed).

namespace {

using IntegerFeasibility::Row;
constexpr int kConst = IntegerFeasibility::kVariables;

// The exchange loop of the table, on (points, difference rank, goals-for rank).
std::array<int, 4> exchangeOrder(const std::array<std::int64_t, 4> &points, const std::array<int, 4> &d,
                                 const std::array<int, 4> &g)
{
    std::array<int, 4> list{0, 1, 2, 3};
    auto beats = [&](int q, int p) {
        if (points[q] != points[p])
            return points[q] > points[p];
        if (d[q] != d[p])
            return d[q] > d[p];
        return g[q] > g[p];
    };
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (beats(list[j], list[i]))
                std::swap(list[i], list[j]);
    return list;
}

// Every lexicographic weak order of n members as (difference rank, goals-for rank)
// pairs, ranks counted from 0 without gaps.
struct Ranks {
    std::array<int, 4> d, g;
};
const std::vector<Ranks> &lexicographicOrders(int n)
{
    static const std::array<std::vector<Ranks>, 5> all = [] {
        std::array<std::vector<Ranks>, 5> out;
        for (int n = 1; n <= 4; ++n) {
            int total = 1;
            for (int i = 0; i < n; ++i)
                total *= n * n;
            for (int code = 0; code < total; ++code) {
                Ranks r{};
                int c = code;
                for (int i = 0; i < n; ++i) {
                    r.d[i] = c % n;
                    r.g[i] = (c / n) % n;
                    c /= n * n;
                }
                bool gapless = true;
                for (int v = 0; v < n && gapless; ++v) {
                    const bool used = std::count(r.d.begin(), r.d.begin() + n, v) > 0;
                    if (v > 0 && used && std::count(r.d.begin(), r.d.begin() + n, v - 1) == 0)
                        gapless = false;
                    for (int w = 1; w < n && used; ++w) {
                        bool has = false, before = false;
                        for (int i = 0; i < n; ++i) {
                            has |= r.d[i] == v && r.g[i] == w;
                            before |= r.d[i] == v && r.g[i] == w - 1;
                        }
                        if (has && !before)
                            gapless = false;
                    }
                }
                if (r.d[0] >= 0 && std::count(r.d.begin(), r.d.begin() + n, 0) > 0 && gapless)
                    out[n].push_back(r);
            }
        }
        return out;
    }();
    return all[n];
}

} // namespace

OutlookFacts OutlookFacts::fromCells(char group, const std::array<QString, 12> &cells)
{
    OutlookFacts facts;
    for (const GroupMatch &m : TournamentData::matchesOfGroup(group)) {
        const QString &a = cells[m.homeCell];
        const QString &b = cells[m.awayCell];
        const int home = m.homePosition - 1, away = m.awayPosition - 1;
        if (a.isEmpty() || b.isEmpty() || !ScoreCell::isValidGroupCell(a) || !ScoreCell::isValidGroupCell(b)) {
            facts.unplayed.push_back({home, away});
            continue;
        }
        const auto x = std::int64_t(ScoreCell::value(a));
        const auto y = std::int64_t(ScoreCell::value(b));
        facts.points[home] += x > y ? 3 : x == y ? 1 : 0;
        facts.points[away] += y > x ? 3 : x == y ? 1 : 0;
        facts.difference[home] += x - y;
        facts.difference[away] += y - x;
        facts.goalsFor[home] += x;
        facts.goalsFor[away] += y;
    }
    return facts;
}

OutlookSearch::OutlookSearch(const OutlookFacts &facts) : m_facts(facts)
{
    for (std::size_t i = 0; i < facts.unplayed.size(); ++i)
        m_patternCount *= 3;
    m_memo.assign(m_patternCount, -1);
}

Result OutlookSearch::result(int pattern, int match) const
{
    for (int i = 0; i < match; ++i)
        pattern /= 3;
    return Result(pattern % 3);
}

bool OutlookSearch::isFirst(std::uint16_t p, int t) { return (p >> (t * 4)) & 0xF; }
bool OutlookSearch::inTopTwo(std::uint16_t p, int t)
{
    for (int o = 0; o < 4; ++o)
        if ((p >> (t * 4 + o) & 1) || (p >> (o * 4 + t) & 1))
            return true;
    return false;
}
bool OutlookSearch::outsideTopTwo(std::uint16_t p, int t)
{
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
            if ((p >> (a * 4 + b) & 1) && a != t && b != t)
                return true;
    return false;
}
bool OutlookSearch::notFirst(std::uint16_t p, int t) { return (p & ~(0xF << (t * 4))) != 0; }

// Keys with every win by the smallest margin (one goal) and no other goals.
OutlookSearch::Pattern OutlookSearch::keys(int pattern) const
{
    Pattern k{m_facts.points, m_facts.difference, m_facts.goalsFor};
    for (const auto &[home, away] : m_facts.unplayed) {
        const Result r = Result(pattern % 3);
        pattern /= 3;
        if (r == Result::Draw) {
            k.points[home] += 1;
            k.points[away] += 1;
            continue;
        }
        const int w = r == Result::HomeWins ? home : away;
        const int l = r == Result::HomeWins ? away : home;
        k.points[w] += 3;
        k.dif[w] += 1;
        k.dif[l] -= 1;
        k.gf[w] += 1;
    }
    return k;
}

std::uint16_t OutlookSearch::podiumsByPoints(int pattern) const
{
    const Pattern k = keys(pattern);
    std::uint16_t out = 0;
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b) {
            if (a == b)
                continue;
            bool possible = true;
            for (int o = 0; o < 4; ++o) {
                if (o == a || o == b)
                    continue;
                possible &= k.points[o] <= k.points[b] && k.points[b] <= k.points[a];
            }
            if (possible)
                out |= std::uint16_t(1u << (a * 4 + b));
        }
    return out;
}

bool OutlookSearch::reachable(int pattern, const std::array<int, 4> &dRank, const std::array<int, 4> &gRank) const
{
    const Pattern k = keys(pattern);
    // Unknowns: s_i (goals of the loser, or of each side in a draw) at 2i, u_i (margin
    // beyond one goal) at 2i + 1.
    std::array<Row, 4> dif{}, gf{};
    IntegerFeasibility::System system;
    int p = pattern;
    for (std::size_t i = 0; i < m_facts.unplayed.size(); ++i) {
        const auto [home, away] = m_facts.unplayed[i];
        const Result r = Result(p % 3);
        p /= 3;
        const int s = int(2 * i), u = int(2 * i + 1);
        gf[home][s] += 1;
        gf[away][s] += 1;
        Row nonNegative{};
        nonNegative[s] = 1;
        system.inequalities.push_back(nonNegative);
        if (r == Result::Draw)
            continue;
        const int w = r == Result::HomeWins ? home : away;
        const int l = r == Result::HomeWins ? away : home;
        dif[w][u] += 1;
        dif[l][u] -= 1;
        gf[w][u] += 1;
        nonNegative = {};
        nonNegative[u] = 1;
        system.inequalities.push_back(nonNegative);
    }
    for (int t = 0; t < 4; ++t) {
        dif[t][kConst] = k.dif[t];
        gf[t][kConst] = k.gf[t];
    }
    auto difference = [](const Row &a, const Row &b, std::int64_t minus) {
        Row r{};
        for (int i = 0; i <= kConst; ++i)
            r[i] = a[i] - b[i];
        r[kConst] -= minus;
        return r;
    };
    // Each level group in rank order; neighbours are tied or one strictly ahead.
    std::array<int, 4> order{0, 1, 2, 3};
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        if (k.points[a] != k.points[b])
            return k.points[a] > k.points[b];
        if (dRank[a] != dRank[b])
            return dRank[a] > dRank[b];
        return gRank[a] > gRank[b];
    });
    for (int i = 0; i + 1 < 4; ++i) {
        const int x = order[i], y = order[i + 1];
        if (k.points[x] != k.points[y])
            continue;
        if (dRank[x] != dRank[y]) {
            system.inequalities.push_back(difference(dif[x], dif[y], 1));
            continue;
        }
        system.equalities.push_back(difference(dif[x], dif[y], 0));
        if (gRank[x] != gRank[y])
            system.inequalities.push_back(difference(gf[x], gf[y], 1));
        else
            system.equalities.push_back(difference(gf[x], gf[y], 0));
    }
    return IntegerFeasibility::solvable(std::move(system));
}

std::uint16_t OutlookSearch::podiums(int pattern)
{
    if (m_memo[pattern] >= 0)
        return std::uint16_t(m_memo[pattern]);
    const std::uint16_t candidates = podiumsByPoints(pattern);
    std::uint16_t found = 0;
    if ((candidates & (candidates - 1)) == 0) {
        found = candidates;  // points alone decide first and second
    } else {
        const Pattern k = keys(pattern);
        // The level groups: members by team, and each team's index inside its group.
        std::array<std::array<int, 4>, 4> groups{};
        std::array<int, 4> sizes{};
        int groupCount = 0;
        std::array<int, 4> groupOf{-1, -1, -1, -1};
        for (int t = 0; t < 4; ++t) {
            if (groupOf[t] >= 0)
                continue;
            for (int o = t; o < 4; ++o)
                if (groupOf[o] < 0 && k.points[o] == k.points[t]) {
                    groupOf[o] = groupCount;
                    groups[groupCount][sizes[groupCount]++] = o;
                }
            ++groupCount;
        }
        std::array<int, 4> dRank{}, gRank{};
        std::array<std::size_t, 4> choice{};
        // Odometer over one lexicographic order per level group.
        for (bool more = true; more && found != candidates;) {
            for (int gi = 0; gi < groupCount; ++gi) {
                const Ranks &r = lexicographicOrders(sizes[gi])[choice[gi]];
                for (int m = 0; m < sizes[gi]; ++m) {
                    dRank[groups[gi][m]] = r.d[m];
                    gRank[groups[gi][m]] = r.g[m];
                }
            }
            const std::array<int, 4> list = exchangeOrder(k.points, dRank, gRank);
            const std::uint16_t bit = std::uint16_t(1u << (list[0] * 4 + list[1]));
            if (!(found & bit) && reachable(pattern, dRank, gRank))
                found |= bit;
            more = false;
            for (int gi = 0; gi < groupCount; ++gi) {
                if (++choice[gi] < lexicographicOrders(sizes[gi]).size()) {
                    more = true;
                    break;
                }
                choice[gi] = 0;
            }
        }
    }
    m_memo[pattern] = found;
    return found;
}
