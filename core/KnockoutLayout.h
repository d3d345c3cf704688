#pragma once
// The knockout stage as data, written out once: which match each clock of the two
// knockout screens stands for, where each team comes from, where winners and losers go,
// the podium, and which files hold the scores. The boards, the snapshot, the screens,
// their spoken names and the wallchart all read it from here; the screens alone know
// what their widgets are called.

#include "core/TournamentData.h"

#include <QString>
#include <array>
#include <optional>
#include <span>
#include <vector>

enum class BoxKind { Regular = 0, Extra = 1, Penalty = 2 };

namespace KnockoutLayout {

// The rows of a screen's board. Bracket: round of 16, quarter-finals, semi-finalists.
// Finals: semi-finals, the last two matches (the final's pair first), podium.
enum class Row { Outer = 0, Inner = 1, Last = 2 };

// A name place on a screen's board. The line also numbers the place's scores in the
// row's files: line n of a score file belongs to the place on line n.
struct Place {
    Row row;
    int line;
    bool operator==(const Place &) const = default;
};

enum class Round { RoundOf16, QuarterFinal, SemiFinal, ThirdPlace, Final };
enum class Podium { Champion = 0, RunnerUp = 1, Third = 2 };

struct Match {
    KnockoutScreen screen;
    int clock;
    Round round;
    Row row;                        // Outer or Inner: where both sides' names and scores stand
    std::array<int, 2> lines;       // each side's line in that row
    Place winnerTo;
    std::optional<Place> loserTo;   // empty: the loser goes nowhere

    Place side(int s) const { return {row, lines[s]}; }
    const KnockoutMatch &info() const;  // round name, date and venue
};

// A file of scores: the next `boxes` boxes of the board, in board order.
struct ScoreFile {
    QString name;
    int boxes;
};

struct Screen {
    KnockoutScreen screen;
    std::array<int, 3> rowSizes;    // places per row
    std::vector<Match> matches;     // in the order the board keeps them
    std::vector<ScoreFile> files;   // in loading and saving order
};

// Round-of-16 place `line` receives this group place.
struct Seed {
    char group;
    bool first;
};

// Where the team on a place comes from: a group place, or an earlier match.
struct Origin {
    std::optional<Seed> seed;
    const Match *match = nullptr;   // with `seed` empty: the winner, or the loser, of this match
    bool loser = false;
};

const Screen &screen(KnockoutScreen which);
// Every match, bracket clocks 1 to 12, then finals clocks 1 to 4.
std::span<const Match> matches();
const Match *match(KnockoutScreen which, int clock);
// The match whose sides stand in `row` on `line` (Outer or Inner rows only).
const Match *matchAt(KnockoutScreen which, Place place);

std::span<const Seed, 16> seeds();
QString seedingFileName();   // the round of 16's names in group order
// The finals' semi-finalists, in finals place order, are the bracket's last row.
constexpr int kSemifinalists = 4;
// Podium places are on the finals screen's last row.
Place podium(Podium place);

Origin origin(KnockoutScreen which, Place place);
// Groups whose teams may show their flag on the place; empty: any team.
QString groupsOf(KnockoutScreen which, Place place);

} // namespace KnockoutLayout
