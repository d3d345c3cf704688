#pragma once
// Sample tournaments written into the data folder before a screenshot.

#include <QString>

class GroupSheets;

namespace SampleData {
enum class Kind {
    None,          // no files at all
    GroupsPartly,  // a few group matches played, one invalid entry left in group C
    GroupsDone,    // every group complete, no knockout score
    GroupsBeforeLastRound,  // every group with its first four matches played
    GroupsInLastRound,      // every group with one match of its last round still to play
    MidKnockout,   // round of 16 played with extra time and penalties, quarter-finals under way
    Complete,      // the whole tournament to the final

    // Layout stress: every box a knockout match can show is filled at once.
    EveryMatchToPenalties,  // every bracket and finals match drawn after extra time, decided on penalties

    // The prode: real results midway through the knockout, three participants' predictions.
    ProdePool,
};
void prepare(Kind kind);
// Also starts every group's sheet afresh, as a new run of the program would find it.
void prepare(Kind kind, GroupSheets &sheets);
} // namespace SampleData
