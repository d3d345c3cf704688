#pragma once
// The wallchart: the whole tournament on one landscape page, as a newspaper would
// print it. Drawn with any QPainter: screen, picture, PDF or printer.

#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;
struct TournamentSnapshot;

namespace Wallchart {

// The page as laid out: A4 landscape, in millimetres. Larger sheets scale it up.
QSizeF pageSizeMm();

// Draws the page into `target` (device units), as large as fits, keeping its proportions.
// `subtitle` replaces the line under the title, for a page that is not the real results.
void paint(QPainter &painter, const QRectF &target, const TournamentSnapshot &snapshot,
           const QString &subtitle = QString());

// Where the champion, runner-up and third stand on the page, in millimetres.
QRectF podiumAreaMm();

// Group g's (0 = A) table row at `rank` (0 = top): where its outlook mark stands and
// where its team's name may run, in millimetres.
QRectF outlookMarkAreaMm(int group, int rank);
QRectF rowNameAreaMm(int group, int rank);
// The notes on the open teams of the last round: groups A to D on the left, E to H on the right.
QRectF outlookNotesAreaMm(bool right);

} // namespace Wallchart
