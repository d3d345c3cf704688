/*
 * Gives each column of the prode table its heading, spoken description and cell text, by the
 * Column enum's order. It also gives the line above the table.
 */
#include "ui/prode/ProdeColumns.h"

namespace ProdeColumns {

QString heading(int column)
{
    static const char *const headings[] = {"Pos.", "Participante", "Puntos", "Exactos", "Aciertos", "Llave",
                                           "Últ. fecha", "Cambio"};
    // Out-of-range columns give an empty string instead of reading past the table.
    return column >= 0 && column < Count ? QString::fromUtf8(headings[column]) : QString();
}

QString description(int column)
{
    static const char *const descriptions[] = {
        "puesto en la tabla",
        "nombre del participante",
        "puntos en total",
        "partidos de grupo con el resultado exacto",
        "partidos de grupo con el ganador o el empate acertado",
        "puntos por los equipos acertados de cada ronda de la llave",
        "puntos ganados en la última fecha jugada",
        "puestos ganados o perdidos en la última fecha jugada",
    };
    return column >= 0 && column < Count ? QString::fromUtf8(descriptions[column]) : QString();
}

QString text(const Prode::PoolTable &table, const Prode::Standing &row, int column)
{
    switch (column) {
    case Rank: return QString::number(row.rank);
    case Name: return table.names.value(row.participant);
    case Points: return QString::number(row.score.points);
    case Exact: return QString::number(row.score.exact);
    case Outcomes: return QString::number(row.score.outcomes);
    case Knockout: return QString::number(row.score.knockout);
    // Blank until a day with real results exists; otherwise the day's points, as "+4".
    case LastDay: return table.lastDay ? QStringLiteral("+%1").arg(row.lastDayPoints) : QString();
    case Change:
        if (!table.lastDay)
            return QString();
        // A change of 2 shows "▲2", -3 shows "▼3", 0 shows "=".
        if (row.rankChange > 0)
            return QStringLiteral("▲%1").arg(row.rankChange);
        if (row.rankChange < 0)
            return QStringLiteral("▼%1").arg(-row.rankChange);
        return QStringLiteral("=");
    }
    return QString();
}

QString sinceText(const Prode::PoolTable &table)
{
    // The missing participants case is checked before the missing results case, so an empty pool
    // always gets that message.
    if (table.names.isEmpty())
        return QStringLiteral("Todavía no hay participantes: agréguelos con «Participantes…» del menú Prode.");
    if (!table.lastDay)
        return QStringLiteral("Todavía no hay resultados reales: la tabla empieza con el primer partido.");
    return QStringLiteral("Tabla tras los partidos del %1. «Últ. fecha» y «Cambio»: lo ganado ese día.")
        .arg(Prode::dayName(table.lastDay));
}

} // namespace ProdeColumns
