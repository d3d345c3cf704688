#include "GroupOutlook.h"

#include "ScoreCell.h"

QString TeamOutlook::stateText() const
{
    switch (state) {
    case OutlookState::First: return QStringLiteral("Primero asegurado");
    case OutlookState::Qualified: return QStringLiteral("Clasificado");
    case OutlookState::Eliminated: return QStringLiteral("Eliminado");
    case OutlookState::Open: break;
    }
    return QStringLiteral("En juego");
}

QString TeamOutlook::sentence() const
{
    return needs.isEmpty() ? stateText() : stateText() + QStringLiteral(". ") + needs;
}

// Placeholder until the exact search lands: every team open.
GroupOutlook computeOutlook(char, const std::array<QString, 12> &cells)
{
    GroupOutlook o;
    o.unplayedMatches = 0;
    for (int m = 0; m < 6; ++m)
        if (!ScoreCell::isValidGroupCell(cells[2 * m]) || !ScoreCell::isValidGroupCell(cells[2 * m + 1])
            || ScoreCell::isEmpty(cells[2 * m]) || ScoreCell::isEmpty(cells[2 * m + 1]))
            ++o.unplayedMatches;
    for (int p = 1; p <= 4; ++p)
        o.teams[p - 1].position = p;
    return o;
}
