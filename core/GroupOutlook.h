#pragma once
// What each team of a group can still reach, worked out exactly from the group's
// twelve cells: every completion of the unplayed matches, with any whole-number
// scores, ranked by the group's own rules (points, goal difference, goals for,
// then the order the pairwise exchanges leave).

#include <QString>
#include <array>

enum class OutlookState {
    Open,        // the remaining results still decide
    Qualified,   // top two in every completion
    First,       // first in every completion
    Eliminated,  // top two in no completion
};

struct TeamOutlook {
    int position = 0;                 // the team's fixed place in the group, 1 .. 4
    OutlookState state = OutlookState::Open;
    // For an open team what it needs, by its own remaining results (one sentence per
    // result of its own match in the last round); for a qualified team what first
    // place still hangs on, when it does; empty otherwise.
    QString needs;

    // "Primero asegurado", "Clasificado", "Eliminado" or "En juego".
    QString stateText() const;
    // What a fan reads on hover and a screen reader says: the state, then the needs.
    QString sentence() const;
};

struct GroupOutlook {
    std::array<TeamOutlook, 4> teams{};  // by fixed position: teams[p - 1]
    int unplayedMatches = 6;             // a match is played when both cells hold valid scores

    const TeamOutlook &of(int position) const { return teams.at(position - 1); }
    bool lastRound() const { return unplayedMatches > 0 && unplayedMatches <= 2; }
};

GroupOutlook computeOutlook(char group, const std::array<QString, 12> &cells);
