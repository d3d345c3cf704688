#pragma once
// "Imprimir planilla…", "Vista previa de impresión…" and "Exportar planilla…": the
// wallchart's commands in the main menu's file menu, each a thin dialog in front of
// WallchartExport. The same dialogs print, preview and export any other sheet.

#include "ui/wallchart/WallchartExport.h"

#include <QString>
#include <functional>

class QAction;
class QKeySequence;
class QMenu;
class QPrinter;
class QWidget;

namespace Wallchart {

// What the dialogs need to know of a sheet.
struct SheetCommands {
    QString noun;             // "planilla": "Imprimir planilla", "Exportar planilla"
    QString nameStem;         // "Planilla": the dialogs are "imprimirPlanillaDialogo"...
    QString defaultFileName;  // offered in the documents folder
    std::function<Sheet()> make;  // built once the user has chosen: from the files as they are then
};
SheetCommands wallchartCommands();

// One command at the end of `menu`: its name, text, shortcut and description (empty: none).
QAction *addCommand(QMenu *menu, QWidget *window, const QString &objectName, const QString &text,
                    const QKeySequence &keys, const QString &tip, std::function<void()> run);

// Adds the wallchart's commands at the end of `menu`, each with its shortcut and description.
void addMenuCommands(QMenu *menu, QWidget *window);

// The page set up for a sheet (landscape, named), before any dialog shows it.
void setUpPrinter(QPrinter &printer, const QString &title = QStringLiteral("Torvelo Alemania 2006 - Planilla"));

// The platform's print dialog, then the page printed as chosen.
void printWithDialog(QWidget *parent, const SheetCommands &sheet = wallchartCommands());
// A save dialog offering PDF and PNG; returns the file written, empty if none was.
QString exportWithDialog(QWidget *parent, const SheetCommands &sheet = wallchartCommands());

} // namespace Wallchart
