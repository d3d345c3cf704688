#include "GroupOutlook.h"

#include "ScoreCell.h"
#include "TournamentData.h"

#include <utility>

QString TeamOutlook::stateText() const
{
    switch (state) {
    case OutlookState::First: return QStringLiteral("Primero asegurado");
    case OutlookState::Qualified: return QStringLiteral("Clasificado");
    case OutlookState::Eliminated: return QStringLiteral("Eliminado");
    case OutlookState::Open: break;
    }
    return QStringLiteral("En juego");
}

QString TeamOutlook::sentence() const
{
    return needs.isEmpty() ? stateText() : stateText() + QStringLiteral(". ") + needs;
}

// Placeholder until the exact search lands: every team open, except in a finished
// group, whose final table (ranked by the sheet's own rules) settles every place.
GroupOutlook computeOutlook(char group, const std::array<QString, 12> &cells)
{
    GroupOutlook o;
    o.unplayedMatches = 0;
    for (int m = 0; m < 6; ++m)
        if (!ScoreCell::isValidGroupCell(cells[2 * m]) || !ScoreCell::isValidGroupCell(cells[2 * m + 1])
            || ScoreCell::isEmpty(cells[2 * m]) || ScoreCell::isEmpty(cells[2 * m + 1]))
            ++o.unplayedMatches;
    for (int p = 1; p <= 4; ++p)
        o.teams[p - 1].position = p;
    if (o.unplayedMatches > 0)
        return o;
    // Points, goal difference and goals for, summed here rather than in a sheet of its
    // own, which would repeat the sheet's messages about sums out of range.
    struct Figures { double points = 0, difference = 0, goals = 0; };
    std::array<Figures, 4> f{};
    for (const GroupMatch &m : TournamentData::matchesOfGroup(group)) {
        const double h = ScoreCell::value(cells[m.homeCell]);
        const double a = ScoreCell::value(cells[m.awayCell]);
        Figures &home = f[m.homePosition - 1];
        Figures &away = f[m.awayPosition - 1];
        home.points += h > a ? 3 : h == a ? 1 : 0;
        away.points += a > h ? 3 : h == a ? 1 : 0;
        home.difference += h - a;
        away.difference += a - h;
        home.goals += h;
        away.goals += a;
    }
    auto beats = [&f](int q, int p) {
        const Figures &a = f[q - 1];
        const Figures &b = f[p - 1];
        if (a.points != b.points)
            return a.points > b.points;
        if (a.difference != b.difference)
            return a.difference > b.difference;
        return a.goals > b.goals;
    };
    // The same pairwise exchanges as the table's ranking, so that the marks agree with it.
    std::array<int, 4> order{1, 2, 3, 4};
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (beats(order[j], order[i]))
                std::swap(order[i], order[j]);
    const OutlookState byPlace[] = {OutlookState::First, OutlookState::Qualified, OutlookState::Eliminated,
                                    OutlookState::Eliminated};
    for (int place = 0; place < 4; ++place)
        o.teams[order[place] - 1].state = byPlace[place];
    return o;
}
