/*
 * Keeps one group's twelve score cells and its four standings rows in step. A changed cell goes to
 * ProcessCellEdit, which checks it, recomputes each figure of its match's two teams with compute,
 * and stores each one through refresh. RankGroup then reorders the group and names its first two
 * teams. Figures are summed in double precision and must fit in 16 bits.
 */
#include "core/GroupSheet.h"

#include "core/Notifier.h"
#include "core/ScoreCell.h"
#include "core/TournamentData.h"

#include <cmath>

namespace {

// Sums are formed in double precision and rounded half to even into 16 bits.
bool toInt16(double sum, qint16 &out)
{
    const double r = std::nearbyint(sum);
    // Written negated so that a NaN sum, which fails both comparisons, is rejected too; 32767.5
    // rounds to the even 32768 and fails.
    if (!(r >= -32768.0 && r <= 32767.0))
        return false;
    out = qint16(r);
    return true;
}

// The two teams a cell's match refreshes, home side first.
std::array<int, 2> teamsOfCell(int cell)
{
    return TournamentData::positionsOfMatch(TournamentData::matchNumberOfCell(cell));
}

} // namespace

GroupSheet::GroupSheet(char group, QObject *parent) : QObject(parent), m_group(group) {}

void GroupSheet::reset()
{
    for (auto &c : m_cells)
        c.clear();
    // No signal is emitted here, so listeners are not told of the reset.
    m_rows = {};
    m_order = {1, 2, 3, 4};
}

void GroupSheet::setCell(int i, const QString &text)
{
    if (i < 0 || i >= 12 || m_cells[i] == text)
        return;
    m_cells[i] = text;
    emit cellChanged(i, text);
    ProcessCellEdit(i);
}

bool GroupSheet::compute(int t, Stat s, qint16 &out) const
{
    out = 0;
    if (t < 1 || t > 4)
        return true;
    const TeamCells &tc = TournamentData::cellsOfPosition(t);
    double sum = 0;
    switch (s) {
    case Stat::J:
        // A match counts as played as soon as the team's own cell holds text, whatever the
        // opponent's cell holds.
        for (int c : tc.own)
            sum += m_cells[c].isEmpty() ? 0 : 1;
        break;
    case Stat::G:
    case Stat::E:
    case Stat::P:
        for (int k = 0; k < 3; ++k) {
            const QString &own = m_cells[tc.own[k]];
            const QString &opp = m_cells[tc.opponent[k]];
            // Won, drawn and lost need both cells filled, so a half-entered match counts for none
            // of them.
            if (own.isEmpty() || opp.isEmpty())
                continue;
            const int cmp = compareScores(own, opp);
            if ((s == Stat::G && cmp > 0) || (s == Stat::E && cmp == 0) || (s == Stat::P && cmp < 0))
                sum += 1;
        }
        break;
    case Stat::GF:
        for (int c : tc.own)
            sum += ScoreCell::value(m_cells[c]);
        break;
    case Stat::GC:
        for (int c : tc.opponent)
            sum += ScoreCell::value(m_cells[c]);
        break;
    case Stat::DIF: {
        double own = 0, opp = 0;
        for (int c : tc.own)
            own += ScoreCell::value(m_cells[c]);
        for (int c : tc.opponent)
            opp += ScoreCell::value(m_cells[c]);
        // Taken from the cells rather than from the stored GF and GC, so it cannot lag behind
        // them.
        sum = own - opp;
        break;
    }
    case Stat::PUN:
        // Reads the stored G and E, not the cells: two wins and one draw give 3*2+1 = 7, but only
        // if G and E were refreshed first.
        sum = 3.0 * stat(t, Stat::G) + stat(t, Stat::E);
        break;
    }
    return toInt16(sum, out);
}

int GroupSheet::compareScores(const QString &own, const QString &opponent)
{
    const double a = ScoreCell::value(own);
    const double b = ScoreCell::value(opponent);
    return a > b ? 1 : a < b ? -1 : 0;
}

QString GroupSheet::statName(Stat s)
{
    // Both tables are indexed by the enum's value, so they must follow Stat's declaration order.
    const char *names[kStatCount] = {"J", "G", "E", "P", "GF", "GC", "DIF", "PUN"};
    return QString::fromLatin1(names[int(s)]);
}

QString GroupSheet::statHeading(Stat s)
{
    const char *headings[kStatCount] = {"J", "G", "E", "P", "GF", "GC", "Dif", "Ptos"};
    return QString::fromLatin1(headings[int(s)]);
}

bool GroupSheet::partidos(int t, qint16 &out) const { return compute(t, Stat::J, out); }
bool GroupSheet::ganados(int t, qint16 &out) const { return compute(t, Stat::G, out); }
bool GroupSheet::empatados(int t, qint16 &out) const { return compute(t, Stat::E, out); }
bool GroupSheet::perdidos(int t, qint16 &out) const { return compute(t, Stat::P, out); }
bool GroupSheet::GolF(int t, qint16 &out) const { return compute(t, Stat::GF, out); }
bool GroupSheet::GolC(int t, qint16 &out) const { return compute(t, Stat::GC, out); }
bool GroupSheet::DifG(int t, qint16 &out) const { return compute(t, Stat::DIF, out); }
bool GroupSheet::puntos(int t, qint16 &out) const { return compute(t, Stat::PUN, out); }

bool GroupSheet::refresh(int t, Stat s)
{
    qint16 v = 0;
    if (!compute(t, s, v))
        return false;
    m_rows[t - 1].values[int(s)] = v;
    emit statStored(t, s, v);
    return true;
}

void GroupSheet::ProcessCellEdit(int i)
{
    if (i < 0 || i >= 12)
        return;
    // Only the edited cell is checked; an invalid text stays stored and shown but changes no
    // figure and no ranking.
    if (!ScoreCell::isValidGroupCell(m_cells[i])) {
        Notifier::current().showMessage(Messages::notAWholeNumber(), QString());
        return;
    }
    const auto [a, b] = teamsOfCell(i);
    using enum Stat;
    // Both teams' wins and draws come before their points, which read them back from the stored
    // row.
    const std::pair<int, Stat> steps[] = {
        {a, J},   {b, J},  {a, G},   {b, G},  {a, E},  {b, E},   {a, P},  {b, P},
        {a, PUN}, {b, PUN}, {a, GC}, {a, GF}, {a, DIF}, {b, GC}, {b, GF}, {b, DIF},
    };
    for (const auto &[team, s] : steps) {
        // The first failure stops the sequence: later figures keep their old values and the group
        // is not ranked again.
        if (!refresh(team, s)) {
            Notifier::current().showMessage(Messages::notAWholeNumber(), QString());
            return;
        }
    }
    RankGroup();
}

void GroupSheet::RankGroup()
{
    std::array<int, 4> list{1, 2, 3, 4};
    // True when q must stand above p by points, then goal difference, then goals for; fully level
    // teams never displace each other.
    auto beats = [this](int q, int p) {
        const StandingsRow &rq = row(q);
        const StandingsRow &rp = row(p);
        if (rq[Stat::PUN] != rp[Stat::PUN])
            return rq[Stat::PUN] > rp[Stat::PUN];
        if (rq[Stat::DIF] != rp[Stat::DIF])
            return rq[Stat::DIF] > rp[Stat::DIF];
        return rq[Stat::GF] > rp[Stat::GF];
    };
    // Pairwise exchanges, not a stable sort: level teams may end out of position order.
    for (int i = 0; i < 3; ++i) {
        // Example: teams 1 and 2 level and team 3 above both. Team 3 swaps with 1, giving 3,2,1,4;
        // then 1 never beats 2, so 2 stays ahead of 1.
        for (int j = i + 1; j < 4; ++j) {
            if (beats(list[j], list[i]))
                std::swap(list[i], list[j]);
        }
    }
    m_order = list;
    emit orderChanged();
    m_first = TournamentData::team(m_group, list[0]).displayName;
    m_second = TournamentData::team(m_group, list[1]).displayName;
    emit qualifiersChanged(m_first, m_second);
}
