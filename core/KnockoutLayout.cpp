/*
 * Builds the two knockout screens once and answers questions about them: which match has a clock
 * or sits at a place, where a place's team comes from, and which groups may fill it. Each match
 * names its row, its two lines and the places its winner, and perhaps its loser, move to. origin
 * follows those links backwards, ending at the seed table for the bracket's first row.
 */
#include "core/KnockoutLayout.h"

namespace KnockoutLayout {

namespace {

using enum KnockoutScreen;
using enum Row;
using enum Round;

Screen makeBracket()
{
    // The last row's four places receive the quarter-final winners.
    Screen s{Bracket, {16, 8, 4}, {}, {}};
    // Round of 16: places 2k and 2k+1 meet, the winner goes on to quarter-final place k.
    // The clocks follow the dates, which alternate between the two halves.
    const int octClocks[] = {1, 2, 5, 6, 3, 4, 7, 8};
    for (int k = 0; k < 8; ++k)
        s.matches.push_back({Bracket, octClocks[k], RoundOf16, Outer, {2 * k, 2 * k + 1}, {Inner, k}, {}});
    // Quarter-finals: places 2q and 2q+1, the winner goes on to semi-finalist place q.
    const int quarterClocks[] = {9, 11, 10, 12};
    for (int q = 0; q < 4; ++q)
        s.matches.push_back({Bracket, quarterClocks[q], QuarterFinal, Inner, {2 * q, 2 * q + 1}, {Last, q}, {}});
    const char *files[] = {"torveloOct.txt",  "torveloTEOct.txt",  "torveloPENOct.txt",
                           "torvelocuar.txt", "torveloTEcuar.txt", "torveloPENcuar.txt"};
    // Three levels per row, one file each: 3*16 + 3*8 = 72 lines, one per box.
    for (int f = 0; f < 6; ++f)
        s.files.push_back({QString::fromLatin1(files[f]), f < 3 ? 16 : 8});
    return s;
}

Screen makeFinals()
{
    // The last row's three places are the podium, filled by the final and the third-place match.
    Screen s{Finals, {4, 4, 3}, {}, {}};
    // The semi-finals' winners meet in the final (inner places 0 and 1), their losers
    // for third place (2 and 3).
    s.matches.push_back({Finals, 1, SemiFinal, Outer, {0, 1}, {Inner, 0}, Place{Inner, 2}});
    s.matches.push_back({Finals, 2, SemiFinal, Outer, {2, 3}, {Inner, 1}, Place{Inner, 3}});
    s.matches.push_back({Finals, 3, ThirdPlace, Inner, {2, 3}, podium(Podium::Third), {}});
    s.matches.push_back({Finals, 4, Final, Inner, {0, 1}, podium(Podium::Champion), podium(Podium::RunnerUp)});
    // One file serves both rows: 3 levels * (4 + 4) places = 24 lines.
    s.files.push_back({QStringLiteral("torvelofinal.txt"), 24});
    return s;
}

const std::vector<Match> &allMatches()
{
    // Ordered by screen and then by clock, not by layout order, so the bracket's clocks 1 to 12
    // come before the finals' 1 to 4.
    static const std::vector<Match> all = [] {
        std::vector<Match> out;
        for (KnockoutScreen which : {Bracket, Finals}) {
            const int count = int(screen(which).matches.size());
            for (int clock = 1; clock <= count; ++clock)
                out.push_back(*match(which, clock));
        }
        return out;
    }();
    return all;
}

} // namespace

const KnockoutMatch &Match::info() const { return *TournamentData::knockoutMatch(screen, clock); }

const Screen &screen(KnockoutScreen which)
{
    // Built on first use and kept for the whole run, so boards can hold references to them.
    static const Screen bracket = makeBracket();
    static const Screen finals = makeFinals();
    return which == Bracket ? bracket : finals;
}

std::span<const Match> matches() { return allMatches(); }

const Match *match(KnockoutScreen which, int clock)
{
    for (const Match &m : screen(which).matches) {
        if (m.clock == clock)
            return &m;
    }
    return nullptr;
}

const Match *matchAt(KnockoutScreen which, Place place)
{
    for (const Match &m : screen(which).matches) {
        // Row and line are enough, since no two matches of a screen share a side place.
        if (m.row == place.row && (m.lines[0] == place.line || m.lines[1] == place.line))
            return &m;
    }
    return nullptr;
}

std::span<const Seed, 16> seeds()
{
    // Entries 2k and 2k+1 meet in a round-of-16 match; each group appears twice, once with each
    // flag value.
    static const std::array<Seed, 16> table = {{
        {'A', true}, {'B', false}, {'C', true}, {'D', false}, {'E', true}, {'F', false}, {'G', true}, {'H', false},
        {'B', true}, {'A', false}, {'D', true}, {'C', false}, {'F', true}, {'E', false}, {'H', true}, {'G', false},
    }};
    return table;
}

QString seedingFileName() { return QStringLiteral("torvelollave.txt"); }

Place podium(Podium place) { return {Last, int(place)}; }

Origin origin(KnockoutScreen which, Place place)
{
    if (which == Bracket && place.row == Outer)
        return {seeds()[place.line], nullptr, false};
    if (which == Finals && place.row == Outer)
        return origin(Bracket, {Last, place.line});
    for (const Match &m : screen(which).matches) {
        if (m.winnerTo == place)
            return {std::nullopt, &m, false};
        if (m.loserTo == place)
            return {std::nullopt, &m, true};
    }
    return {};
}

QString groupsOf(KnockoutScreen which, Place place)
{
    const Origin from = origin(which, place);
    if (which == Finals)
        return QString();
    if (from.seed)
        return QString(QLatin1Char(from.seed->group));
    // A quarter-finalist can only be one of its round-of-16 match's two seeds.
    if (from.match && from.match->row == Outer) {
        QString groups;
        for (int s = 0; s < 2; ++s)
            groups += QLatin1Char(seeds()[from.match->lines[s]].group);
        return groups;
    }
    // Semi-finalists come from inner-row quarter-finals, so their places stay unrestricted.
    return QString();
}

} // namespace KnockoutLayout
