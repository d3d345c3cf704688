#pragma once
// "Imprimir planilla…", "Vista previa de impresión…" and "Exportar planilla…": the
// wallchart's commands in the main menu's file menu, each a thin dialog in front of
// WallchartExport.

#include <QString>

class QMenu;
class QPrinter;
class QWidget;

namespace Wallchart {

// Adds the commands at the end of `menu`, each with its shortcut and description.
void addMenuCommands(QMenu *menu, QWidget *window);

// The page set up for the wallchart (landscape, named), before any dialog shows it.
void setUpPrinter(QPrinter &printer);

// The platform's print dialog, then the page printed as chosen.
void printWithDialog(QWidget *parent);
// A save dialog offering PDF and PNG; returns the file written, empty if none was.
QString exportWithDialog(QWidget *parent);

} // namespace Wallchart
