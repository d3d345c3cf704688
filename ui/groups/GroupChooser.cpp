/*
 * Builds the group chooser: eight picture buttons, A to H, in two rows of four, each painted with
 * its group's four flags. Each button's painter calls paintGroupFlags with its own letter, which
 * lays the flags out two by two inside whatever rect the button passes in. A click opens that
 * group's screen on the shared sheets. Accessible names list each group's teams, tab order runs
 * from A to H, and the screen starts with focus on A.
 */
#include "ui/groups/GroupChooser.h"

#include "ui/widgets/AccessibleNames.h"
#include "ui/widgets/Art.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Fonts.h"
#include "ui/groups/GroupScreen.h"
#include "core/GroupSheets.h"
#include "ui/widgets/Navigation.h"
#include "ui/widgets/PictureButton.h"
#include "core/TournamentData.h"

#include <QPainter>

namespace {

// Four flags two by two: positions 1 and 2 above, 3 and 4 below.
void paintGroupFlags(char group, QPainter &p, const QRect &area, qreal dpr)
{
    const auto teams = TournamentData::teamsOfGroup(group);
    const int gap = 6;
    // The flag width is the largest that fits both ways. For a 128 by 128 area, (128-18)/2 = 55
    // across and ((128-18)/2)*4/3 = 73 down, so w = 55 and each flag is 55 by 41.
    const int w = qMin((area.width() - 3 * gap) / 2, ((area.height() - 3 * gap) / 2) * 4 / 3);
    const QSize flag(w, w * 3 / 4);
    // The two columns, 2w plus one gap wide, are centred horizontally; the two rows are centred
    // vertically the same way.
    const int left = area.center().x() - w - gap / 2;
    const int top = area.top() + (area.height() - 2 * flag.height() - gap) / 2;
    for (int i = 0; i < 4; ++i) {
        const QPoint at(left + (i % 2) * (w + gap), top + (i / 2) * (flag.height() + gap));
        p.drawPixmap(at, Art::flag(teams[i].flagKey, flag, dpr));
        p.setPen(QColor(255, 255, 255, 90));
        // A one-pixel pen draws one pixel past the width and height, so the -1 adjustment keeps
        // the outline on the flag itself.
        p.drawRect(QRect(at, flag).adjusted(0, 0, -1, -1));
    }
}

} // namespace

GroupChooser::GroupChooser(GroupSheets &sheets, QWidget *parent)
    : Screen(QStringLiteral("FrmGrupos"),
             QStringLiteral("Torvelo Alemania 2006 - Grupos & Llave Final - Resolucion Optima 800 x 600"),
             {650, 375}, parent),
      m_sheets(sheets)
{
    addExitCommand();
    Controls::setBackground(surface(), Qt::black);
    const int side = 128;
    // gapX = (650 - 512)/5 = 27, which gives equal gaps at both edges and between the four
    // columns; the two rows start at y 10 and y 148.
    const int gapX = (650 - 4 * side) / 5;
    QWidget *previous = nullptr;
    for (int g = 0; g < 8; ++g) {
        const char letter = char('A' + g);
        auto *b = new PictureButton(surface());
        b->setObjectName(QStringLiteral("CmdGrupo%1").arg(QLatin1Char(letter)));
        b->setGeometry(gapX + (g % 4) * (side + gapX), 10 + (g / 4) * (side + 10), side, side);
        // The letter is captured by value, so each button paints its own group.
        b->setPainter([letter](QPainter &p, const QRect &r, qreal dpr) { paintGroupFlags(letter, p, r, dpr); });
        b->setPictureText(QStringLiteral("GRUPO %1").arg(QLatin1Char(letter)), Fonts::font(11, true), Palette::Gold, 26);
        connect(b, &QAbstractButton::clicked, this, [this, letter] { openGroup(letter); });
        QStringList teams;
        for (const TeamEntry &t : TournamentData::teamsOfGroup(letter))
            teams << t.groupScreenName;
        // The description names the first three teams joined by commas and the fourth after "y".
        // teams.value(3) yields an empty string if a group had fewer than four teams.
        AccessibleNames::set(b, QStringLiteral("Grupo %1").arg(QLatin1Char(letter)),
                             QStringLiteral("Abre el grupo %1: %2 y %3").arg(QLatin1Char(letter))
                                 .arg(teams.mid(0, 3).join(QStringLiteral(", ")), teams.value(3)));
        if (previous)
            setTabOrder(previous, b);
        previous = b;
    }
    Controls::noteFrame(surface(), QStringLiteral("Frame1"), QStringLiteral("Label1"), QStringLiteral("Observaciones"),
                        QStringLiteral("Haga Click en el boton que desea para acceder a cualquiera de las secciones del "
                                       "Torvelo 2006, en esta sección la seleccion que haga lo lleva directamente al "
                                       "grupo del Mundial que usted desea cargar y obtener informacion, recuerde que es "
                                       "un Torvelo Automatico, donde podrá ver y seguir los resultados día a día de este "
                                       "Apasionante Evento deportivo."),
                        {10, 288, 630, 80}, Qt::white);
    button('A')->setFocus();
}

PictureButton *GroupChooser::button(char group) const
{
    // Looks the button up by the object name set in the constructor; for a letter outside A to H,
    // findChild returns null.
    return findChild<PictureButton *>(QStringLiteral("CmdGrupo%1").arg(QLatin1Char(group)));
}

// The group screen gets the sheet that m_sheets holds for that letter, and that sheet outlives the
// screen.
QWidget *GroupChooser::openGroup(char group) { return Navigation::openNew<GroupScreen>(m_sheets.sheet(group)); }
