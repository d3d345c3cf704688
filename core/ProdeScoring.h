#pragma once
// The prode's points, worked out from two tournaments as the files hold them: the real
// one and a participant's prediction (each a TournamentSnapshot). What every right
// guess is worth is written here once; the table screen shows the same scheme.

#include "core/ProdePool.h"
#include "core/TournamentSnapshot.h"

#include <QSet>
#include <QString>
#include <array>
#include <span>
#include <vector>

namespace Prode {

constexpr int kExactScore = 3;    // a group match's score, exactly
constexpr int kRightOutcome = 1;  // a group match's winner, or the draw, with another score

// The knockout: a team predicted to reach a stage that it really reached.
enum class Stage { RoundOf16, QuarterFinal, SemiFinal, Final, Champion, Third };
constexpr int kStageCount = 6;
struct StagePoints {
    Stage stage;
    int points;
    const char *name;  // "por cada equipo en cuartos de final", as the table screen says it
};
std::span<const StagePoints, kStageCount> stageScheme();
// The whole scheme in a few Spanish lines, for the table screen and its printed page.
QStringList schemeText();

// What the real tournament has settled so far, each fact with the day it was settled
// (days counted from 1 June), so a table can be drawn as it stood before a matchday.
struct Settled {
    struct GroupResult {
        char group;
        int cell;  // the home cell; the away cell follows
        double home;
        double away;
        int day;
    };
    struct Reached {
        Stage stage;
        QString team;
        int day;
    };
    std::vector<GroupResult> results;
    std::vector<Reached> reached;
    int lastDay = 0;  // the latest day with a fact; 0 when nothing is settled

    static Settled of(const TournamentSnapshot &real);
};

// What a participant predicted: the group scores and the teams of every stage.
struct Picks {
    std::array<std::array<QString, TournamentData::kCellsPerGroup>, TournamentData::kGroupCount> cells;
    std::array<QSet<QString>, kStageCount> teams;

    static Picks of(const TournamentSnapshot &prediction);
};

struct Score {
    int points = 0;
    int exact = 0;     // group matches with the exact score
    int outcomes = 0;  // group matches with the right outcome only
    int knockout = 0;  // points from the knockout stages

    bool operator==(const Score &) const = default;
};

// The points of the facts settled before `beforeDay` (all of them by default).
Score score(const Settled &real, const Picks &picks, int beforeDay = 1 << 30);

// Each participant's picks, from the files in its own folder; the same order.
std::vector<Picks> picksOf(const QList<Participant> &participants);

// One line of the table, ranked.
struct Standing {
    int participant;    // index into the list scored
    Score score;
    int rank;           // 1 for the leader; level participants share a rank
    int lastDayPoints;  // won on the last matchday
    int rankChange;     // places gained since before the last matchday (negative: lost)
};
// Ranked by points, then exact scores, then right outcomes; `names` breaks no ties,
// it only orders level participants alphabetically.
std::vector<Standing> table(const Settled &real, const std::vector<Picks> &picks, const QStringList &names);

// The whole table of a pool as the files stand: the real results from the data folder,
// each prediction from its own.
struct PoolTable {
    QStringList names;              // participants, in the pool's order
    std::vector<Standing> rows;     // ranked
    int lastDay = 0;                // the real results' last matchday; 0 before the first
    static PoolTable read(const ProdePool &pool);
};
// "9 de Junio": a day counted from 1 June, as the tables name the last matchday.
QString dayName(int day);

} // namespace Prode
