#pragma once
// The columns of the prode's table, the same on screen and on paper.

#include "core/ProdeScoring.h"

#include <QString>
#include <QStringList>

namespace ProdeColumns {

enum Column { Rank, Name, Points, Exact, Outcomes, Knockout, LastDay, Change, Count };

QString heading(int column);      // "Pos.", "Participante"...
QString description(int column);  // what a screen reader says of the heading
// The cell's text: "1", "Juan", "23", "+4", "▲2"...
QString text(const Prode::PoolTable &table, const Prode::Standing &row, int column);
// The line above the table: after which day it stands ("Tabla tras los partidos del 30
// de Junio…"), or that there are no participants or no real results yet.
QString sinceText(const Prode::PoolTable &table);

} // namespace ProdeColumns
