/*
 * Puts the wallchart's print, preview and export commands in a menu and runs the print and save
 * dialogs in front of the export code. addMenuCommands builds each action through addCommand,
 * whose lambdas call the dialog functions with the wallchart's SheetCommands. Each dialog calls
 * the sheet's make only after the user accepts, so the page shows the files as they are at that
 * moment. Export chooses PDF or PNG from the file's suffix and falls back to the selected filter.
 */
#include "ui/wallchart/WallchartCommands.h"

#include "core/TournamentSnapshot.h"
#include "ui/wallchart/WallchartExport.h"
#include "ui/wallchart/WallchartPreview.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// These strings are both the filter labels and the keys compared against what the dialog reports
// as selected, so they must stay identical in each use.
const QString kPdfFilter = QStringLiteral("Documento PDF (*.pdf)");
const QString kPngFilter = QStringLiteral("Imagen PNG, 300 ppp (*.png)");

} // namespace

namespace Wallchart {

QAction *addCommand(QMenu *menu, QWidget *window, const QString &objectName, const QString &text,
                    const QKeySequence &keys, const QString &tip, std::function<void()> run)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(objectName);
    action->setShortcut(keys);
    if (!tip.isEmpty()) {
        action->setStatusTip(tip);
        action->setToolTip(tip);
    }
    // With `window` as the context, the connection ends when the window is destroyed, so `run` is
    // not called after that.
    QObject::connect(action, &QAction::triggered, window, std::move(run));
    return action;
}

void addMenuCommands(QMenu *menu, QWidget *window)
{
    addCommand(menu, window, QStringLiteral("imprimirPlanilla"), QStringLiteral("&Imprimir planilla…"),
               QKeySequence::Print, QStringLiteral("Imprime en una hoja los grupos, la llave y el podio"),
               [window] { printWithDialog(window); });
    addCommand(menu, window, QStringLiteral("vistaPreviaPlanilla"), QStringLiteral("&Vista previa de impresión…"),
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
               QStringLiteral("Muestra la planilla tal como saldrá impresa, antes de usar papel"),
               [window] { previewWithDialog(window); });
    addCommand(menu, window, QStringLiteral("exportarPlanilla"), QStringLiteral("&Exportar planilla…"),
               QKeySequence(Qt::CTRL | Qt::Key_E),
               QStringLiteral("Guarda la planilla del torneo como documento PDF o imagen PNG"),
               [window] { exportWithDialog(window); });
    menu->addSeparator();
}

SheetCommands wallchartCommands()
{
    // The lambda reads the tournament files anew on each call, not when the commands are built.
    return {QStringLiteral("planilla"), QStringLiteral("Planilla"), defaultFileName(),
            [] { return wallchartSheet(TournamentSnapshot::fromFiles()); }};
}

void setUpPrinter(QPrinter &printer, const QString &title)
{
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(title);
}

void printWithDialog(QWidget *parent, const SheetCommands &sheet)
{
    QPrinter printer(QPrinter::HighResolution);
    // The default title is only a placeholder until the sheet's own title replaces it after
    // acceptance.
    setUpPrinter(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("imprimir%1Dialogo").arg(sheet.nameStem));
    dialog.setWindowTitle(QStringLiteral("Imprimir ") + sheet.noun);
    // Cancelling builds no sheet and prints nothing.
    if (dialog.exec() == QDialog::Accepted) {
        const Sheet page = sheet.make();
        printer.setDocName(page.title);
        printSheet(printer, page);
    }
}

QString exportWithDialog(QWidget *parent, const SheetCommands &sheet)
{
    QFileDialog dialog(parent, QStringLiteral("Exportar ") + sheet.noun, defaultPath(sheet.defaultFileName));
    dialog.setObjectName(QStringLiteral("exportar%1Dialogo").arg(sheet.nameStem));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({kPdfFilter, kPngFilter});
    dialog.selectNameFilter(kPdfFilter);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(sheet.defaultFileName);
    // Choosing the other kind of file changes the suffix the name gets.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
        dialog.setDefaultSuffix(filter == kPngFilter ? QStringLiteral("png") : QStringLiteral("pdf"));
    });
    // Returns empty on cancel or when no file was chosen.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    QString path = dialog.selectedFiles().constFirst();
    const QString suffix = QFileInfo(path).suffix().toLower();
    Format format = formatOf(path);
    // Example: "copa.PNG" keeps formatOf's answer, since the suffix is compared in lower case;
    // "copa.jpg" falls to the filter, which gives Png for the PNG filter and Pdf otherwise.
    if (suffix != QLatin1String("pdf") && suffix != QLatin1String("png"))
        format = dialog.selectedNameFilter() == kPngFilter ? Format::Png : Format::Pdf;
    // An empty result covers both a cancelled dialog and a failed write.
    return exportSheet(path, format, sheet.make()) ? path : QString();
}

} // namespace Wallchart
