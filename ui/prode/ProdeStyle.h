#pragma once
// The look the prode's screens share: night-blue panels, gold edges, white text, as
// the rest of the program.

#include <QString>

class QWidget;

namespace ProdeStyle {
// Buttons, lists, tables and text boxes of `screen` in the program's colours.
void apply(QWidget *screen);
} // namespace ProdeStyle
