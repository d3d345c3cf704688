/*
 * Saves a Sheet as a PDF or PNG file, or sends it to a printer, and returns false after showing
 * the user a Spanish message through the Notifier when that fails. exportSheet checks the path
 * first, then opens a QSaveFile and hands it to drawPdf or drawPng by format. It then flushes and
 * commits, or cancels the write on any failure. wallchartSheet wraps a copy of a tournament
 * snapshot in a Sheet whose paint calls Wallchart::paint. exportTo and print build that sheet and
 * pass it on to exportSheet and printSheet.
 */
#include "ui/wallchart/WallchartExport.h"

#include "core/Notifier.h"
#include "core/TournamentSnapshot.h"
#include "ui/wallchart/WallchartPage.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

void tellFailure(const Wallchart::Sheet &sheet, const QString &path, const QString &reason)
{
    // "la planilla" gives the title "Exportar planilla".
    const QString noun = sheet.what.section(QLatin1Char(' '), 1, -1);
    // The message names the sheet by its whole `what` and shows the path in native separators on
    // its own line.
    Notifier::current().showMessage(QStringLiteral("No se pudo exportar %1 a\n%2\n\nMotivo: %3.")
                                        .arg(sheet.what, QDir::toNativeSeparators(path), reason),
                                    QStringLiteral("Exportar ") + noun);
}

// What stands in the way before anything is written, in the user's words; empty if nothing.
QString obstacleTo(const QString &path)
{
    if (path.isEmpty())
        return QStringLiteral("no se indicó el nombre del archivo");
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("ya existe una carpeta con ese nombre");
    // Checked before opening so that the message can name the missing folder itself. A relative
    // path is resolved against the current directory.
    if (!info.absoluteDir().exists())
        return QStringLiteral("la carpeta %1 no existe").arg(QDir::toNativeSeparators(info.absolutePath()));
    return QString();
}

QString writeFailure(const QSaveFile &file)
{
    // Open and permission errors mean the file could not be made at all. Every other error is
    // reported as an incomplete write, with a full disk given as the likely cause.
    if (file.error() == QFileDevice::OpenError || file.error() == QFileDevice::PermissionsError)
        return QStringLiteral("no se pudo crear el archivo (%1)").arg(file.errorString());
    return QStringLiteral("no se pudo escribir el archivo completo; puede que el disco esté lleno (%1)")
        .arg(file.errorString());
}

QPageLayout a4Landscape()
{
    // Zero margins let the page reach the sheet's edges. Both the PDF page and the PNG size come
    // from this one layout.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0));
}

// Draws the page into the open file; the reason when it could not.
QString drawPdf(QSaveFile &file, const Wallchart::Sheet &sheet)
{
    // The writer's output goes into the QSaveFile, so the PDF stays in the temporary file until
    // commit.
    QPdfWriter writer(&file);
    writer.setPageLayout(a4Landscape());
    writer.setTitle(sheet.title);
    writer.setCreator(QStringLiteral("Torvelo Alemania 2006"));
    QPainter painter;
    if (!painter.begin(&writer))
        return QStringLiteral("no se pudo preparar el documento PDF");
    // The target is the writer's whole page in device units, and paint fits the page into it.
    sheet.paint(painter, QRectF(0, 0, writer.width(), writer.height()));
    painter.end();
    return QString();
}

QString drawPng(QSaveFile &file, const Wallchart::Sheet &sheet)
{
    QImage image(Wallchart::pngSize(), QImage::Format_RGB32);
    // A null image means the pixel buffer could not be allocated.
    if (image.isNull())
        return QStringLiteral("no hay memoria suficiente para la imagen");
    // For example, 300 / 0.0254 = 11811.02 rounds to 11811 dots per metre, which records the print
    // size in the file.
    const int dotsPerMetre = qRound(Wallchart::kPngDotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // A Format_RGB32 image starts with undefined pixels, so it is filled before painting.
    image.fill(Qt::white);
    {
        // The painter's scope ends here so it is finished with the image before encoding.
        QPainter painter(&image);
        sheet.paint(painter, QRectF(image.rect()));
    }
    // Encoded in memory first: the PNG encoder does not clean up after a failed write.
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, "png");
    if (!writer.write(image))
        return QStringLiteral("no se pudo preparar la imagen (%1)").arg(writer.errorString());
    // A short write counts as a failure, just like an error.
    if (file.write(encoded.data()) != encoded.data().size())
        return writeFailure(file);
    return QString();
}

} // namespace

namespace Wallchart {

QString defaultFileName() { return QStringLiteral("planilla-torvelo.pdf"); }

QString defaultPath(const QString &fileName)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when there is no documents location or it does not exist.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(fileName);
}

Format formatOf(const QString &path)
{
    // Every other name, including one with no extension, gives PDF.
    return path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) ? Format::Png : Format::Pdf;
}

QSize pngSize()
{
    // Rounded, not cut: 210 mm at 300 dpi is 2480.3 dots, and the picture must hold them all.
    const QSizeF mm = a4Landscape().fullRect(QPageLayout::Millimeter).size();
    // For example, 297 mm / 25.4 × 300 = 3507.87 rounds to 3508 and 210 mm gives 2480, so the
    // result is 3508 × 2480.
    return {qRound(mm.width() / 25.4 * kPngDotsPerInch), qRound(mm.height() / 25.4 * kPngDotsPerInch)};
}

Sheet wallchartSheet(const TournamentSnapshot &snapshot, const QString &subtitle)
{
    // The lambda captures the snapshot and subtitle by value, so the sheet stays valid after the
    // caller's objects are gone.
    return {QStringLiteral("la planilla"), QStringLiteral("Torvelo Alemania 2006 - Planilla"),
            [snapshot, subtitle](QPainter &painter, const QRectF &target) { paint(painter, target, snapshot, subtitle); }};
}

bool exportTo(const QString &path, Format format, const TournamentSnapshot &snapshot)
{
    return exportSheet(path, format, wallchartSheet(snapshot));
}

bool exportSheet(const QString &path, Format format, const Sheet &sheet)
{
    const QString obstacle = obstacleTo(path);
    if (!obstacle.isEmpty()) {
        tellFailure(sheet, path, obstacle);
        return false;
    }
    // Written aside and put in place at the end: a failure leaves any older file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        tellFailure(sheet, path, writeFailure(file));
        return false;
    }
    QString failure = format == Format::Pdf ? drawPdf(file, sheet) : drawPng(file, sheet);
    // QSaveFile::commit() does not notice a failed flush (a full disk, a size limit).
    if (failure.isEmpty() && (file.error() != QFileDevice::NoError || !file.flush() || !file.commit()))
        failure = writeFailure(file);
    if (!failure.isEmpty()) {
        // Drops the temporary file and leaves the target path as it was.
        file.cancelWriting();
        tellFailure(sheet, path, failure);
        return false;
    }
    return true;
}

// Reads the tournament from the data files again on every call.
bool exportTo(const QString &path, Format format) { return exportTo(path, format, TournamentSnapshot::fromFiles()); }

bool print(QPrinter &printer, const TournamentSnapshot &snapshot) { return printSheet(printer, wallchartSheet(snapshot)); }

bool printSheet(QPrinter &printer, const Sheet &sheet)
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        Notifier::current().showMessage(
            QStringLiteral("No se pudo imprimir %1: la impresora no respondió.").arg(sheet.what),
            QStringLiteral("Imprimir ") + sheet.what.section(QLatin1Char(' '), 1, -1));
        return false;
    }
    // The painter starts at the corner of the printable area.
    sheet.paint(painter, QRectF(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size()));
    // A failure while ending the print job returns false without a message.
    return painter.end();
}

} // namespace Wallchart
