#include "ui/wallchart/WallchartPreview.h"

#include "core/TournamentSnapshot.h"
#include "ui/wallchart/WallchartCommands.h"
#include "ui/wallchart/WallchartExport.h"

#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>

namespace Wallchart {

void previewWithDialog(QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer);
    // The files are read once: the preview repaints at every zoom and page setting, and
    // printing from it must give the very tournament the user looked at.
    const TournamentSnapshot snapshot = TournamentSnapshot::fromFiles();
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("vistaPreviaPlanillaDialogo"));
    dialog.setWindowTitle(QStringLiteral("Vista previa de impresión"));
    // Qt's own size shows the landscape sheet as a strip too small to read: most of the
    // screen instead.
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        dialog.resize(screen->availableSize() * 0.85);
    if (auto *page = dialog.findChild<QPrintPreviewWidget *>())
        page->setAccessibleName(QStringLiteral("Planilla tal como saldrá impresa"));
    // The same painting as printing, on the preview's pages and, when the user prints
    // from here, on the printer chosen then.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&snapshot](QPrinter *target) { print(*target, snapshot); });
    dialog.exec();
}

} // namespace Wallchart
