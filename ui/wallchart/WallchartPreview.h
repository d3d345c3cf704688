#pragma once
// "Vista previa de impresión…": the wallchart as it will come out of the printer,
// looked over before paper is used, and printed from there if the user wishes.

#include "ui/wallchart/WallchartCommands.h"

class QWidget;

namespace Wallchart {

// The preview window over `parent`, modal, until the user closes it or prints.
void previewWithDialog(QWidget *parent, const SheetCommands &sheet = wallchartCommands());

} // namespace Wallchart
