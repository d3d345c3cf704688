/*
 * Gives the knockout screen's score boxes, clocks and name slots spoken names built from the
 * board, and renames them when a slot's text changes. The constructor first maps each slot to the
 * matches it plays a side in and, when a panel is given, makes each score box show its match's
 * details on focus. It then names every slot and every match once. After that the board's
 * slotTextChanged signal renames the changed slot and every match that uses it. The static title
 * helpers turn a layout match into the Spanish phrases the names are built from.
 */
#include "ui/knockout/KnockoutNames.h"

#include "ui/widgets/AccessibleNames.h"
#include "ui/knockout/BoardView.h"
#include "core/KnockoutBoard.h"
#include "ui/widgets/MatchInfoPanel.h"

#include <QLabel>
#include <QLineEdit>

using KnockoutLayout::Match;
using KnockoutLayout::Round;
using KnockoutLayout::Row;

KnockoutNames::KnockoutNames(KnockoutBoard &board, BoardView &view, MatchInfoPanel *panel)
    : QObject(&view), m_board(board), m_view(view)
{
    // Captured by each focus handler, so the panel knows which screen's match it is describing.
    const bool finals = m_board.screen() == KnockoutScreen::Finals;
    for (int m = 0; m < m_board.matchCount(); ++m) {
        // A slot that plays no side gets no entry; role() reads that as an empty list and gives no
        // heading.
        for (int side = 0; side < 2; ++side)
            m_tiesOfSlot[m_board.sideSlot(m, side)] << m;
        if (panel) {
            const int clock = m_board.match(m).clock;
            for (int side = 0; side < 2; ++side) {
                for (BoxKind kind : {BoxKind::Regular, BoxKind::Extra, BoxKind::Penalty}) {
                    // Boxes the view has no widget for are skipped.
                    if (QLineEdit *edit = m_view.box(m_board.sideBox(m, side, kind)))
                        panel->showOnFocus(edit, [panel, finals, clock] { panel->showKnockoutMatch(finals, clock); });
                }
            }
        }
    }
    // Initial names for every slot and then every match, before any change arrives.
    for (int s = 0; s < m_board.slotCount(); ++s)
        nameSlot(s);
    for (int m = 0; m < m_board.matchCount(); ++m)
        nameTie(m);
    // The new text is ignored; the names are rebuilt from the board, which already holds it.
    connect(&m_board, &KnockoutBoard::slotTextChanged, this, [this](int slot, const QString &) {
        nameSlot(slot);
        for (int m : m_tiesOfSlot.value(slot))
            nameTie(m);
    });
}

QString KnockoutNames::matchTitle(const Match &match)
{
    switch (match.round) {
    case Round::SemiFinal: return QStringLiteral("semifinal %1").arg(match.clock);
    case Round::ThirdPlace: return QStringLiteral("tercer puesto");
    case Round::Final: return QStringLiteral("final");
    // Earlier rounds take their lowercased round name from the match info, as in "octavos de
    // final, partido 1".
    default: return QStringLiteral("%1, partido %2").arg(match.info().round.toLower()).arg(match.clock);
    }
}

QString KnockoutNames::ofMatch(const Match &match)
{
    switch (match.round) {
    case Round::SemiFinal: return QStringLiteral("de la semifinal %1").arg(match.clock);
    case Round::ThirdPlace: return QStringLiteral("del partido por el tercer puesto");
    case Round::Final: return QStringLiteral("de la final");
    default: return QStringLiteral("del partido %1 (%2)").arg(match.clock).arg(match.info().round.toLower());
    }
}

QString KnockoutNames::origin(int slot) const
{
    const KnockoutLayout::Origin from = KnockoutLayout::origin(m_board.screen(), m_board.placeOfSlot(slot));
    // A group seed says first or second and the group letter, for example "1° del grupo A".
    if (from.seed)
        return QStringLiteral("%1° del grupo %2").arg(from.seed->first ? 1 : 2).arg(QLatin1Char(from.seed->group));
    // A team fed by another match says winner or loser of it, for example "ganador de la semifinal
    // 1".
    if (from.match)
        return (from.loser ? QStringLiteral("perdedor %1") : QStringLiteral("ganador %1")).arg(ofMatch(*from.match));
    return QString();
}

QString KnockoutNames::team(int slot) const { return AccessibleNames::team(m_board.slotText(slot), origin(slot)); }

QString KnockoutNames::role(int slot) const
{
    const KnockoutLayout::Place place = m_board.placeOfSlot(slot);
    // The last row is semi-finalists on the bracket and the podium on the finals, where the line
    // picks one of the three steps.
    if (place.row == Row::Last) {
        if (m_board.screen() == KnockoutScreen::Bracket)
            return QStringLiteral("Semifinalista");
        const char *podium[] = {"Campeón", "Subcampeón", "Tercer puesto"};
        return QString::fromUtf8(podium[place.line]);
    }
    const QList<int> ties = m_tiesOfSlot.value(slot);
    if (ties.isEmpty())
        return QString();
    // The match the slot plays in, as a heading: "Cuartos de final, partido 9".
    const QString title = matchTitle(m_board.match(ties.first()));
    // The first letter is upper-cased: "semifinal 2" becomes "Semifinal 2".
    return title.left(1).toUpper() + title.mid(1);
}

void KnockoutNames::nameSlot(int slot)
{
    if (QLabel *label = m_view.slotLabel(slot))
        AccessibleNames::set(label, AccessibleNames::slot(role(slot), team(slot)));
}

void KnockoutNames::nameTie(int m)
{
    const Match &match = m_board.match(m);
    const QString title = matchTitle(match);
    const KnockoutMatch &info = match.info();
    const QString when = AccessibleNames::when(info.dateTime, info.venue);
    // Both team names are built once; each box names its own team first and the opponent second.
    const QString teams[2] = {team(m_board.sideSlot(m, 0)), team(m_board.sideSlot(m, 1))};
    for (int s = 0; s < 2; ++s) {
        // k runs over the three box kinds by their integer value, and knockoutScore gets the same
        // k.
        for (int k = 0; k < 3; ++k) {
            if (QLineEdit *edit = m_view.box(m_board.sideBox(m, s, BoxKind(k))))
                AccessibleNames::set(edit, AccessibleNames::knockoutScore(teams[s], teams[1 - s], title, k), when);
        }
    }
    // The match's clock is named after the match and both teams, in side order.
    if (QWidget *clock = m_view.clock(match.clock))
        AccessibleNames::set(clock, AccessibleNames::knockoutClock(title, teams[0], teams[1]), when);
}
