/*
 * Holds one knockout screen's name slots and score boxes, and applies the tie rule whenever a
 * box's text changes. Slots and boxes are flat vectors laid out from the layout's row sizes, and
 * places and indices convert both ways. An edit may do one of three things: hide and clear the
 * later levels of the match, reveal the next level on a draw, or copy captions into the places the
 * winner and loser advance to. Loading replays the files' lines as edits in box order.
 */
#include "core/KnockoutBoard.h"

#include "core/DataFolder.h"
#include "core/Notifier.h"
#include "core/ScoreCell.h"
#include "core/TournamentData.h"

using KnockoutLayout::Row;

KnockoutBoard::KnockoutBoard(KnockoutScreen screen, QObject *parent)
    : QObject(parent), m_layout(KnockoutLayout::screen(screen))
{
    const auto &sizes = m_layout.rowSizes;
    // The last row gets slots but no boxes. The bracket has 16+8+4 = 28 slots and 3*(16+8) = 72
    // boxes, matching its six files of 16, 16, 16, 8, 8 and 8 lines.
    m_slots.resize(sizes[0] + sizes[1] + sizes[2]);
    m_boxes.resize(3 * (sizes[0] + sizes[1]));
    for (int s = 0; s < slotCount(); ++s)
        m_slots[s].groups = KnockoutLayout::groupsOf(screen, placeOfSlot(s));
    QStringList names;
    for (const KnockoutLayout::ScoreFile &file : m_layout.files)
        names << file.name;
    m_files = StoredFiles(names);
    // Only regular-time boxes start shown; the later levels appear when the level before them is
    // drawn.
    for (int b = 0; b < boxCount(); ++b)
        m_boxes[b].visible = boxKind(b) == BoxKind::Regular;
    for (int m = 0; m < matchCount(); ++m) {
        for (int side = 0; side < 2; ++side) {
            for (BoxKind kind : {BoxKind::Regular, BoxKind::Extra, BoxKind::Penalty}) {
                Box &box = m_boxes[sideBox(m, side, kind)];
                // A box no match reaches keeps match -1, and the tie rule ignores it.
                box.match = m;
                box.side = side;
            }
        }
    }
}

int KnockoutBoard::rowStart(Row row) const
{
    int start = 0;
    for (int r = 0; r < int(row); ++r)
        start += m_layout.rowSizes[r];
    return start;
}

int KnockoutBoard::boxRowStart(Row row) const { return row == Row::Outer ? 0 : 3 * m_layout.rowSizes[0]; }

int KnockoutBoard::slotOf(Place place) const { return rowStart(place.row) + place.line; }

KnockoutBoard::Place KnockoutBoard::placeOfSlot(int slot) const
{
    int row = 0;
    while (row < 2 && slot >= m_layout.rowSizes[row])
        slot -= m_layout.rowSizes[row++];
    return {Row(row), slot};
}

int KnockoutBoard::boxOf(Place place, BoxKind kind) const
{
    return boxRowStart(place.row) + int(kind) * m_layout.rowSizes[int(place.row)] + place.line;
}

KnockoutBoard::Place KnockoutBoard::placeOfBox(int box) const
{
    const Row row = box < boxRowStart(Row::Inner) ? Row::Outer : Row::Inner;
    return {row, (box - boxRowStart(row)) % m_layout.rowSizes[int(row)]};
}

BoxKind KnockoutBoard::boxKind(int box) const
{
    const Row row = placeOfBox(box).row;
    return BoxKind((box - boxRowStart(row)) / m_layout.rowSizes[int(row)]);
}

int KnockoutBoard::matchOfClock(int clock) const
{
    for (int m = 0; m < matchCount(); ++m) {
        if (match(m).clock == clock)
            return m;
    }
    return -1;
}

int KnockoutBoard::winner(int m) const
{
    // Files replay side 0 before side 1 and regular time before extra time before
    // penalties, so the tie rule last ran, and decided, for the last deciding level.
    int winner = -1;
    for (BoxKind kind : {BoxKind::Regular, BoxKind::Extra, BoxKind::Penalty}) {
        const QString &a = boxText(sideBox(m, 0, kind));
        const QString &b = boxText(sideBox(m, 1, kind));
        if (a.isEmpty() || b.isEmpty() || !ScoreCell::isValidKnockoutCell(b))
            continue;
        const int cmp = ScoreCell::compareKnockout(a, b);
        // Example: regular time 1-1 leaves -1, extra time 0-0 keeps it, and penalties 4-5 make
        // side 1 the winner. An equal level never clears an earlier decision.
        if (cmp != 0)
            winner = cmp > 0 ? 0 : 1;
    }
    return winner;
}

void KnockoutBoard::setBoxText(int box, const QString &text)
{
    if (box < 0 || box >= boxCount() || m_boxes[box].text == text)
        return;
    m_boxes[box].text = text;
    emit boxTextChanged(box, text);
    ProcessTieEdit(box);
}

void KnockoutBoard::setBoxVisible(int box, bool visible)
{
    if (m_boxes[box].visible == visible)
        return;
    m_boxes[box].visible = visible;
    emit boxVisibilityChanged(box, visible);
}

void KnockoutBoard::setSlotText(int slot, const QString &text)
{
    if (slot < 0 || slot >= slotCount() || m_slots[slot].text == text)
        return;
    m_slots[slot].text = text;
    emit slotTextChanged(slot, text);
    ShowTeamFlag(slot);
    slotChanged(slot);
}

void KnockoutBoard::ShowTeamFlag(int slot)
{
    const TeamEntry *team = TournamentData::teamByDisplayName(m_slots[slot].text);
    if (!team)
        return;  // an unknown name, the empty one included, keeps the old flag
    const QString &groups = m_slots[slot].groups;
    // A restricted slot shows only teams of its listed groups, so a quarter-final place fed by the
    // A-B match ignores a group C name.
    if (!groups.isEmpty() && !groups.contains(QLatin1Char(team->group)))
        return;
    if (m_slots[slot].flagKey == team->flagKey)
        return;
    m_slots[slot].flagKey = team->flagKey;
    emit slotFlagChanged(slot, team->flagKey);
}

void KnockoutBoard::ProcessTieEdit(int box)
{
    if (box < 0 || box >= boxCount() || m_boxes[box].match < 0)
        return;
    const int m = m_boxes[box].match;
    const int side = m_boxes[box].side;
    const BoxKind kind = boxKind(box);
    const int k = int(kind);
    auto mine = [&](int level) { return sideBox(m, side, BoxKind(level)); };
    auto theirs = [&](int level) { return sideBox(m, 1 - side, BoxKind(level)); };
    const int partner = theirs(k);

    // The edited box is checked first, so an invalid entry touches neither the match's other boxes
    // nor any slot.
    if (!ScoreCell::isValidKnockoutCell(m_boxes[box].text)) {
        Notifier::current().showMessage(Messages::notAWholeNumber(), QString());
        return;
    }
    if (m_boxes[partner].text.isEmpty())
        return;

    // A decision at one level wipes the later levels of the match. Emptying a box runs
    // its own rule at once, which may briefly write the other side as the winner.
    std::vector<int> wiped;
    // The wipe runs before the comparison, so even a draw at this level clears the later levels
    // before showing them again, empty.
    if (kind == BoxKind::Regular)
        wiped = {mine(1), theirs(1), mine(2), theirs(2)};
    else if (kind == BoxKind::Extra)
        wiped = {mine(2), theirs(2)};
    for (int b : wiped)
        setBoxVisible(b, false);
    for (int b : wiped)
        setBoxText(b, QString());

    const int cmp = ScoreCell::compareKnockout(m_boxes[box].text, m_boxes[partner].text);
    if (cmp == 0) {
        // A drawn penalty level has no level after it and only warns; any other draw reveals both
        // boxes of the next level.
        if (kind == BoxKind::Penalty) {
            Notifier::current().showMessage(Messages::penaltiesDrawn(), Messages::penaltiesDrawnTitle());
        } else {
            setBoxVisible(mine(k + 1), true);
            setBoxVisible(theirs(k + 1), true);
        }
        return;
    }
    const KnockoutLayout::Match &tie = match(m);
    const int winnerSide = cmp > 0 ? side : 1 - side;
    // The caption itself advances, not a team: the copied text may in turn change a flag and run
    // slotChanged.
    setSlotText(slotOf(tie.winnerTo), m_slots[sideSlot(m, winnerSide)].text);
    if (tie.loserTo)
        setSlotText(slotOf(*tie.loserTo), m_slots[sideSlot(m, 1 - winnerSide)].text);
}

void KnockoutBoard::loadFiles()
{
    QList<int> counts;
    for (const KnockoutLayout::ScoreFile &file : m_layout.files)
        counts << file.boxes;
    const QList<QStringList> contents = m_files.load(counts);
    int box = 0;
    for (int f = 0; f < int(m_layout.files.size()); ++f) {
        const QStringList &lines = contents[f];
        for (int n = 0; n < m_layout.files[f].boxes; ++n, ++box) {
            // Short files pad with "*", which becomes an empty box just like a stored "*". Each
            // line then runs the tie rule as if typed.
            const QString line = n < lines.size() ? lines[n] : QStringLiteral("*");
            setBoxText(box, line == QLatin1String("*") ? QString() : line);
        }
    }
}

FileResult KnockoutBoard::saveFiles()
{
    QList<QStringList> contents;
    int box = 0;
    for (const KnockoutLayout::ScoreFile &file : m_layout.files) {
        QStringList lines;
        // Empty boxes are written as "*" so that each file keeps one line per box.
        for (int n = 0; n < file.boxes; ++n, ++box)
            lines << (m_boxes[box].text.isEmpty() ? QStringLiteral("*") : m_boxes[box].text);
        contents << lines;
    }
    return m_files.save(contents);
}
