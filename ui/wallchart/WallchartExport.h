#pragma once
// Saving and printing the wallchart. A failed export tells the user why, in Spanish,
// through the notifier; a file that was there before stays as it was.

#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;
class QPrinter;
struct TournamentSnapshot;

namespace Wallchart {

enum class Format { Pdf, Png };

// Any sheet the program prints on one A4 landscape page: the wallchart, the prode's
// table, a participant's predicted wallchart. Exported and printed the same way.
struct Sheet {
    QString what;      // "la planilla": as the messages name it
    QString title;     // the document's title, "Torvelo Alemania 2006 - Planilla"
    std::function<void(QPainter &, const QRectF &)> paint;  // into the target, in device units
};
// Keeps a copy of the snapshot; `subtitle` as for Wallchart::paint.
Sheet wallchartSheet(const TournamentSnapshot &snapshot, const QString &subtitle = QString());

// Writes the sheet; false (after telling the user) on failure.
bool exportSheet(const QString &path, Format format, const Sheet &sheet);
bool printSheet(QPrinter &printer, const Sheet &sheet);

constexpr int kPngDotsPerInch = 300;

// "planilla-torvelo.pdf" in the user's documents folder.
QString defaultFileName();
QString defaultPath(const QString &fileName = defaultFileName());  // in the documents folder
// PNG for a name ending in .png (any case), PDF otherwise.
Format formatOf(const QString &path);
// The picture an export as PNG gives: the A4 page at 300 dpi.
QSize pngSize();

// Writes the page of the given tournament; false (after telling the user) on failure.
bool exportTo(const QString &path, Format format, const TournamentSnapshot &snapshot);
// The same for the tournament the data files hold now.
bool exportTo(const QString &path, Format format);

// Prints the page on the printer as chosen by the user, fitted to its paper.
bool print(QPrinter &printer, const TournamentSnapshot &snapshot);

} // namespace Wallchart
