// What the groups' outlook adds to the printed page: in the last round, a line for each
// team whose place is still open, telling what it needs; and the key to the marks that
// stand beside every table row.

#include "core/GroupOutlook.h"
#include "ui/widgets/OutlookMark.h"
#include "core/TournamentSnapshot.h"
#include "ui/wallchart/WallchartDrawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <vector>

namespace WallchartDrawing {

namespace {

// The free middle of each quarter-final column, between its two matches: the same on
// every page, so the notes never meet a card, a connector or a date.
constexpr double kNotesX = 56, kNotesWidth = 42, kNotesTop = 144.5, kNotesHeight = 27.5;
constexpr double kNotesHeading = 4.2;
constexpr double kNoteLine = 2.35;

struct Note {
    QString who;   // "A · Polonia:"
    QString what;  // what it needs, or its state while nothing more is known
};

std::vector<Note> notesOf(const TournamentSnapshot &s, int firstGroup)
{
    std::vector<Note> notes;
    for (int g = firstGroup; g < firstGroup + 4; ++g) {
        const GroupTable &table = s.groups[g];
        const GroupOutlook outlook = computeOutlook(table.group, table.cells);
        if (!outlook.lastRound())
            continue;
        for (const TableRow &row : table.rows) {
            const TeamOutlook &team = outlook.of(row.team->position);
            if (team.state != OutlookState::Open)
                continue;
            notes.push_back({QStringLiteral("%1 · %2:").arg(QLatin1Char(table.group)).arg(row.team->groupScreenName),
                             team.needs.isEmpty() ? team.sentence() : team.needs});
        }
    }
    return notes;
}

void paintNotes(QPainter &p, const std::vector<Note> &notes, bool right)
{
    if (notes.empty())
        return;
    // A hair inside the area: the printed's glyphs may run a little wider than measured.
    const QRectF box = outlookNotesArea(right).adjusted(0.3, 0, -0.4, 0);
    text(p, QRectF(mm(box.x()), mm(box.y()), mm(box.width()), mm(3.4)),
         Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ÚLTIMA FECHA: EN JUEGO"),
         font(6.4, true), Palette::Night);
    const QRectF whole = outlookNotesArea(right);
    rule(p, QPointF(mm(whole.left()), mm(whole.y() + 3.5)), QPointF(mm(whole.right()), mm(whole.y() + 3.5)),
         Palette::GoldDeep, 0.35);
    const QFont bold = font(5.4, true);
    const QFont plain = font(5.4, false);
    const int room = int((box.height() - kNotesHeading) / kNoteLine);
    // When not all fit, the last line that fits says how many are left out.
    const int shown = int(notes.size()) <= room ? int(notes.size()) : room - 1;
    double y = box.y() + kNotesHeading;
    for (int i = 0; i < shown; ++i, y += kNoteLine) {
        const Note &n = notes[i];
        const double whoWidth = qMin(QFontMetricsF(bold).horizontalAdvance(n.who) / kUnitsPerMm + 0.8, box.width() / 2);
        text(p, area(box.x(), y, whoWidth, kNoteLine), Qt::AlignLeft | Qt::AlignVCenter, n.who, bold, Palette::Ink);
        text(p, area(box.x() + whoWidth, y, box.width() - whoWidth, kNoteLine), Qt::AlignLeft | Qt::AlignVCenter, n.what,
             plain, kMuted);
    }
    if (shown < int(notes.size()))
        text(p, area(box.x(), y, box.width(), kNoteLine), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("y %1 más en juego").arg(int(notes.size()) - shown), plain, kMuted);
}

} // namespace

QRectF outlookNotesArea(bool right)
{
    return {right ? kPageWidthMm - kNotesX - kNotesWidth : kNotesX, kNotesTop, kNotesWidth, kNotesHeight};
}

void paintOutlookNotes(QPainter &p, const TournamentSnapshot &s)
{
    paintNotes(p, notesOf(s, 0), false);
    paintNotes(p, notesOf(s, 4), true);
}

double paintOutlookKey(QPainter &p, double left, double top, double height)
{
    const QFont small = font(5.2, false);
    const double badge = 2.2;
    double x = left;
    for (OutlookState state : {OutlookState::First, OutlookState::Qualified, OutlookState::Eliminated, OutlookState::Open}) {
        OutlookMarks::paint(p, area(x, top + (height - badge) / 2, badge, badge), state);
        x += badge + 0.6;
        const QString words = OutlookMarks::meaning(state);
        const double w = QFontMetricsF(small).horizontalAdvance(words) / kUnitsPerMm + 0.3;
        text(p, area(x, top, w, height), Qt::AlignLeft | Qt::AlignVCenter, words, small, kMuted);
        x += w + 2.2;
    }
    return x;
}

} // namespace WallchartDrawing
