#include "ui/wallchart/WallchartPreview.h"

#include "ui/wallchart/WallchartCommands.h"
#include "ui/wallchart/WallchartExport.h"

#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>

namespace Wallchart {

void previewWithDialog(QWidget *parent, const SheetCommands &sheet)
{
    // The files are read once: the preview repaints at every zoom and page setting, and
    // printing from it must give the very tournament the user looked at.
    const Sheet page = sheet.make();
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, page.title);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("vistaPrevia%1Dialogo").arg(sheet.nameStem));
    dialog.setWindowTitle(QStringLiteral("Vista previa de impresión"));
    // Qt's own size shows the landscape sheet as a strip too small to read: most of the
    // screen instead.
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        dialog.resize(screen->availableSize() * 0.85);
    if (auto *view = dialog.findChild<QPrintPreviewWidget *>())
        view->setAccessibleName(sheet.noun.left(1).toUpper() + sheet.noun.mid(1) +
                                QStringLiteral(" tal como saldrá impresa"));
    // The same painting as printing, on the preview's pages and, when the user prints
    // from here, on the printer chosen then.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&page](QPrinter *target) { printSheet(*target, page); });
    dialog.exec();
}

} // namespace Wallchart
