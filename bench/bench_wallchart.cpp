// The wallchart's two costs, rebuilding the tournament from the files and drawing the page,
// and the size of the PDF a user gets.

#include "core/TournamentSnapshot.h"
#include "ui/wallchart/WallchartExport.h"
#include "ui/wallchart/WallchartPage.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

using Report = std::function<void(const char *, int, const std::function<void()> &)>;

// Four timings and one size, all from the files already in the data folder: rebuilding the
// snapshot, painting one fixed snapshot into an in-memory PDF and into a raster image, and whole
// exports that rebuild the snapshot and write real files.
void benchWallchart(const Report &report)
{
    report("wallchart snapshot built from the 16 files", 500, [] { (void)TournamentSnapshot::fromFiles(); });
    // Built once, outside the timed loops, so the two paint figures count drawing alone.
    const TournamentSnapshot snapshot = TournamentSnapshot::fromFiles();
    report("wallchart page drawn as PDF (in memory)", 20, [&] {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        QPainter painter(&writer);
        Wallchart::paint(painter, QRectF(0, 0, writer.width(), writer.height()), snapshot);
    });
    // Allocated once; each run fills it white before painting, so every run draws on a blank page.
    QImage image(Wallchart::pngSize(), QImage::Format_RGB32);
    report("wallchart page drawn at 300 dpi (3508 x 2480)", 10, [&] {
        image.fill(Qt::white);
        QPainter painter(&image);
        Wallchart::paint(painter, QRectF(image.rect()), snapshot);
    });
    QTemporaryDir out;
    report("wallchart exported to PDF (snapshot + file)", 10,
           [&] { Wallchart::exportTo(QDir(out.path()).filePath("p.pdf"), Wallchart::Format::Pdf); });
    // The size of the last export's file; nothing is printed when the export left no file.
    const QFileInfo pdf(QDir(out.path()).filePath("p.pdf"));
    if (pdf.exists())
        std::printf("%-45s %10.1f KB\n", "wallchart PDF file size", pdf.size() / 1024.0);
    report("wallchart exported to PNG at 300 dpi", 3,
           [&] { Wallchart::exportTo(QDir(out.path()).filePath("p.png"), Wallchart::Format::Png); });
}
