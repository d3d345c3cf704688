/*
 * Builds the object names of the knockout widgets from a screen and a place. number() turns a
 * place into the round-of-16 number its widgets carry, and the name builders put it after a row
 * prefix.
 */
#include "ui/knockout/KnockoutPlaces.h"

using KnockoutLayout::Row;

namespace KnockoutPlaces {

int number(KnockoutScreen screen, KnockoutLayout::Place place)
{
    // The outer row counts its places, the inner row every other one, the bracket's
    // semi-finalists every fourth: the numbers of the round of 16 they stand for.
    switch (place.row) {
    case Row::Outer: return place.line + 1;
    case Row::Inner: return 2 * place.line + 1;
    case Row::Last: return screen == KnockoutScreen::Bracket ? 4 * place.line + 1 : place.line + 1;
    }
    // Reached only for a row value outside the three cases.
    return 0;
}

QString slotName(KnockoutScreen screen, KnockoutLayout::Place place)
{
    // On the finals the last row is the podium, named by its line, 0 to 2.
    if (screen == KnockoutScreen::Finals && place.row == Row::Last) {
        const char *podium[] = {"Campeon", "Subcampeon", "Tercero"};
        return QString::fromLatin1(podium[place.line]);
    }
    const char *rows[] = {"LblOct", "Lblcuar", "Lblsemi"};
    return QStringLiteral("%1_%2").arg(QLatin1String(rows[int(place.row)])).arg(number(screen, place));
}

QString boxName(KnockoutLayout::Place place, BoxKind kind)
{
    // Only the outer and inner rows have score boxes. The number always uses bracket numbering, so
    // a box has the same name on both screens.
    const char *arrays[2][3] = {{"txtOct", "txtTEoct", "txtPENoct"}, {"txtcuar", "txtTEcuar", "txtPENcuar"}};
    return QStringLiteral("%1_%2")
        .arg(QLatin1String(arrays[int(place.row)][int(kind)]))
        .arg(number(KnockoutScreen::Bracket, place));
}

QString clockName(int clock) { return QStringLiteral("Crono_%1").arg(clock); }

QString podiumTitle(KnockoutLayout::Podium place)
{
    const char *titles[] = {"Campeón", "Sub Campeón", "Tercero"};
    return QString::fromUtf8(titles[int(place)]);
}

} // namespace KnockoutPlaces
