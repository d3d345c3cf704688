/*
 * Works out the pool's points from two tournament snapshots. Settled::of takes from the real one
 * each played group match and each team that reached a counted stage, each with its day. Picks::of
 * takes the same facts from a prediction, without days and without waiting for groups to finish.
 * score compares one Picks with the facts settled before a day. table scores everyone twice, once
 * with all facts and once without the last day's, to get ranks, the last day's gains and rank
 * changes. PoolTable::read runs the whole chain from the files.
 */
#include "core/ProdeScoring.h"

#include "core/DataFolder.h"
#include "core/KnockoutLayout.h"
#include "core/ScoreCell.h"

#include <algorithm>

namespace Prode {

namespace {

// pointsOf indexes this array by int(stage), so its entries must stay in the enum's order.
constexpr std::array<StagePoints, kStageCount> kScheme = {{
    {Stage::RoundOf16, 1, "por cada equipo en octavos de final"},
    {Stage::QuarterFinal, 2, "por cada equipo en cuartos de final"},
    {Stage::SemiFinal, 4, "por cada semifinalista"},
    {Stage::Final, 6, "por cada finalista"},
    {Stage::Champion, 10, "por el campeón"},
    {Stage::Third, 5, "por el tercero"},
}};

int pointsOf(Stage stage) { return kScheme[int(stage)].points; }

bool played(const QString &home, const QString &away)
{
    // A match counts as played only when both cells are filled with valid group scores; a single
    // filled side counts as unplayed.
    return !ScoreCell::isEmpty(home) && !ScoreCell::isEmpty(away) && ScoreCell::isValidGroupCell(home) &&
           ScoreCell::isValidGroupCell(away);
}

// Returns the sign of the difference: 1 for a home win, -1 for an away win, 0 for a draw.
int outcome(double home, double away) { return home > away ? 1 : (home < away ? -1 : 0); }

// The stage a match's winner reaches, if it reaches one the prode counts.
std::optional<Stage> stageWon(KnockoutLayout::Round round)
{
    // Winning a round reaches the next stage. No round's winner reaches the round of 16; that
    // stage comes only from the groups.
    switch (round) {
    case KnockoutLayout::Round::RoundOf16: return Stage::QuarterFinal;
    case KnockoutLayout::Round::QuarterFinal: return Stage::SemiFinal;
    case KnockoutLayout::Round::SemiFinal: return Stage::Final;
    case KnockoutLayout::Round::Final: return Stage::Champion;
    case KnockoutLayout::Round::ThirdPlace: return Stage::Third;
    }
    // Reached only for a value outside the listed enumerators.
    return std::nullopt;
}

// Calls `reached(stage, team, day)` for every team the tournament takes beyond the
// groups: a group's first two once all its matches are played (or, in a prediction,
// as ranked), each knockout match's winner.
template <typename Reached>
void forEachReached(const TournamentSnapshot &t, bool groupsMustBeComplete, Reached reached)
{
    for (const GroupTable &g : t.groups) {
        int lastDay = 0;
        // A group's two qualifiers are dated at the latest day of its matches.
        bool complete = true;
        for (const GroupMatch &m : TournamentData::matchesOfGroup(g.group)) {
            complete = complete && played(g.cells[m.homeCell], g.cells[m.awayCell]);
            lastDay = std::max(lastDay, m.day);
        }
        // In the real tournament a group's first two count only once all its matches are played. A
        // prediction's count as ranked, even if unfinished. Empty names are skipped.
        if (complete || !groupsMustBeComplete) {
            for (const QString &team : {g.first, g.second}) {
                if (!team.isEmpty())
                    reached(Stage::RoundOf16, team, lastDay);
            }
        }
    }
    const auto matches = KnockoutLayout::matches();
    // Results are paired with the layout's matches by index, and the shorter list bounds the loop.
    for (std::size_t i = 0; i < matches.size() && i < t.knockout.size(); ++i) {
        const KnockoutResult &r = t.knockout[i];
        const auto stage = stageWon(matches[i].round);
        // Only a decided match with a named winner gives a stage, dated at that match's day.
        if (stage && r.winner >= 0 && !r.sides[r.winner].name.isEmpty())
            reached(*stage, r.sides[r.winner].name, r.match->day);
    }
}

} // namespace

std::span<const StagePoints, kStageCount> stageScheme() { return kScheme; }

QStringList schemeText()
{
    QStringList lines;
    // The figures come from the constants and kScheme, so the text follows any change to them.
    lines << QStringLiteral("Partidos de grupo: %1 puntos por el resultado exacto, %2 por acertar el ganador o el "
                            "empate.")
                 .arg(kExactScore)
                 .arg(kRightOutcome);
    QStringList knockout;
    for (const StagePoints &s : kScheme)
        knockout << QStringLiteral("%1 %2").arg(s.points).arg(QString::fromUtf8(s.name));
    lines << QStringLiteral("Llave: ") + knockout.join(QStringLiteral(", ")) + QLatin1Char('.');
    lines << QStringLiteral("Un partido que todavía no se jugó no da puntos.");
    return lines;
}

Settled Settled::of(const TournamentSnapshot &real)
{
    Settled s;
    for (const GroupTable &g : real.groups) {
        for (const GroupMatch &m : TournamentData::matchesOfGroup(g.group)) {
            const QString &home = g.cells[m.homeCell];
            const QString &away = g.cells[m.awayCell];
            if (played(home, away))
                s.results.push_back({g.group, m.homeCell, ScoreCell::value(home), ScoreCell::value(away),
                                     m.day});
        }
    }
    forEachReached(real, true, [&s](Stage stage, const QString &team, int day) {
        s.reached.push_back({stage, team, day});
    });
    // lastDay is the latest day over both kinds of fact, and stays 0 when nothing is settled.
    for (const GroupResult &r : s.results)
        s.lastDay = std::max(s.lastDay, r.day);
    for (const Reached &r : s.reached)
        s.lastDay = std::max(s.lastDay, r.day);
    return s;
}

Picks Picks::of(const TournamentSnapshot &prediction)
{
    Picks p;
    for (int g = 0; g < TournamentData::kGroupCount; ++g)
        p.cells[g] = prediction.groups[g].cells;
    forEachReached(prediction, false,
                   [&p](Stage stage, const QString &team, int) { p.teams[int(stage)].insert(team); });
    return p;
}

std::vector<Picks> picksOf(const QList<Participant> &participants)
{
    std::vector<Picks> all;
    all.reserve(participants.size());
    for (const Participant &p : participants) {
        // Each snapshot is read from the participant's own folder while this scope lasts.
        DataFolder::Subfolder own(p.subfolder());
        all.push_back(Picks::of(TournamentSnapshot::fromFiles()));
    }
    return all;
}

Score score(const Settled &real, const Picks &picks, int beforeDay)
{
    Score s;
    for (const Settled::GroupResult &r : real.results) {
        // Facts dated on or after beforeDay are skipped.
        if (r.day >= beforeDay)
            continue;
        const auto &cells = picks.cells[r.group - 'A'];
        const QString &home = cells[r.cell];
        const QString &away = cells[r.cell + 1];
        // A match the participant left unplayed scores nothing.
        if (!played(home, away))
            continue;
        const double h = ScoreCell::value(home), a = ScoreCell::value(away);
        // Take a real 2-1. A pick of 2-1 is exact, a pick of 1-0 has the right outcome only, and a
        // pick of 1-1 gives nothing.
        if (h == r.home && a == r.away)
            ++s.exact;
        else if (outcome(h, a) == outcome(r.home, r.away))
            ++s.outcomes;
    }
    for (const Settled::Reached &r : real.reached) {
        if (r.day < beforeDay && picks.teams[int(r.stage)].contains(r.team))
            s.knockout += pointsOf(r.stage);
    }
    // Two exact scores, three right outcomes and one correct quarter-finalist give 2 × 3 + 3 × 1 +
    // 2 = 11.
    s.points = s.exact * kExactScore + s.outcomes * kRightOutcome + s.knockout;
    return s;
}

namespace {

// Compares points, then exact scores, then outcomes. Equal on all three means neither side is
// ahead.
bool ahead(const Score &a, const Score &b)
{
    if (a.points != b.points)
        return a.points > b.points;
    if (a.exact != b.exact)
        return a.exact > b.exact;
    return a.outcomes > b.outcomes;
}

// Ranks 1, 1, 3...: level participants share the better place.
std::vector<int> ranks(const std::vector<Score> &scores)
{
    std::vector<int> rank(scores.size(), 1);
    // A rank is 1 plus the number of scores strictly ahead, so points of 10, 10 and 7 give ranks
    // 1, 1 and 3.
    for (std::size_t i = 0; i < scores.size(); ++i) {
        for (std::size_t j = 0; j < scores.size(); ++j) {
            if (ahead(scores[j], scores[i]))
                ++rank[i];
        }
    }
    return rank;
}

} // namespace

std::vector<Standing> table(const Settled &real, const std::vector<Picks> &picks, const QStringList &names)
{
    std::vector<Score> now, before;
    for (const Picks &p : picks) {
        now.push_back(score(real, p));
        // The "before" score leaves out every fact dated from real.lastDay on, which means the
        // last matchday's facts.
        before.push_back(score(real, p, real.lastDay));
    }
    const std::vector<int> rankNow = ranks(now), rankBefore = ranks(before);
    std::vector<Standing> rows;
    for (std::size_t i = 0; i < picks.size(); ++i)
        rows.push_back({int(i), now[i], rankNow[i], now[i].points - before[i].points, rankBefore[i] - rankNow[i]});
    // Within one rank, rows are ordered by name. The sort is stable, so rows with equal names keep
    // their list order. names.value gives an empty name for an index past the list.
    std::stable_sort(rows.begin(), rows.end(), [&names](const Standing &a, const Standing &b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        return names.value(a.participant).localeAwareCompare(names.value(b.participant)) < 0;
    });
    return rows;
}

PoolTable PoolTable::read(const ProdePool &pool)
{
    PoolTable t;
    // Names and picks both follow the pool's order, so Standing::participant indexes t.names.
    for (const Participant &p : pool.participants())
        t.names << p.name;
    const Settled real = Settled::of(TournamentSnapshot::fromFiles());
    t.rows = table(real, picksOf(pool.participants()), t.names);
    t.lastDay = real.lastDay;
    return t;
}

QString dayName(int day)
{
    if (day <= 0)
        return QString();
    // Days past 30 fall in the next month: day 9 gives "9 de Junio" and day 33 gives "3 de Julio".
    // Day 0 or less gives an empty string.
    return day > 30 ? QStringLiteral("%1 de Julio").arg(day - 30) : QStringLiteral("%1 de Junio").arg(day);
}

} // namespace Prode
