#pragma once
// Filling in a participant's prediction: the usual chooser, group screens, bracket and
// finals, working on the participant's own sixteen files. For as long as the chooser
// opened here is open, every file the screens read or write is in the participant's
// folder and every window's title says whose prediction it is; closing it returns the
// program to the real results.

#include <QString>

class QWidget;
struct Participant;

namespace PredictionMode {

// " - Pronóstico de Juan": what each window of the mode adds to its title.
QString captionNote(const QString &participant);

// Opens the groups-or-bracket chooser on the participant's files, modally over the
// screen on top; returns it. Nothing is opened while another prediction is open.
QWidget *open(const Participant &participant);

// True while a prediction's screens are open.
bool active();

} // namespace PredictionMode
