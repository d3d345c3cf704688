#pragma once
// "Prode" on the main menu's menu bar: the participants, a participant's prediction
// and the table.

class QMenuBar;
class QWidget;

namespace ProdeMenu {

// Adds the menu at the end of `bar`.
void add(QMenuBar *bar, QWidget *window);

QWidget *openParticipants();
// The participants' screen, with the list ready for choosing whose prediction to fill in.
QWidget *openPrediction();
QWidget *openTable();

} // namespace ProdeMenu
