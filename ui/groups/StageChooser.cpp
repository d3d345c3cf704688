/*
 * Builds the entry screen: two picture buttons side by side, GRUPOS and LLAVE, above a note frame.
 * GRUPOS opens the group chooser on the shared sheets and LLAVE opens the bracket screen; each
 * open function returns the new screen. Tab goes from GRUPOS to LLAVE, and GRUPOS starts with
 * focus.
 */
#include "ui/groups/StageChooser.h"

#include "ui/widgets/AccessibleNames.h"
#include "ui/widgets/Art.h"
#include "ui/knockout/BracketScreen.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Fonts.h"
#include "ui/groups/GroupChooser.h"
#include "ui/widgets/Navigation.h"
#include "ui/widgets/PictureButton.h"

StageChooser::StageChooser(GroupSheets &sheets, QWidget *parent)
    : Screen(QStringLiteral("FrmGrupoyLlave"),
             QStringLiteral("Torvelo Alemania 2006 - Grupos y Llave - Resolucion Optima 800 x 600"), {528, 252}, parent),
      m_sheets(sheets)
{
    addExitCommand();
    Controls::setBackground(surface(), Qt::black);
    // Every button made here is 200 by 150 at y 10 with its art and gold caption; only x differs.
    // With x at 42 and 286 on the 528-wide surface, both margins are 42 (286 + 200 = 486, and 528
    // - 486 = 42).
    auto button = [&](const QString &name, const QString &picture, const QString &word, int x) {
        auto *b = new PictureButton(surface());
        b->setObjectName(name);
        b->setGeometry(x, 10, 200, 150);
        b->setPicture(Art::artResource(picture));
        b->setPictureText(word, Fonts::font(14, true), Palette::Gold, 34);
        return b;
    };
    PictureButton *groups = button(QStringLiteral("Command2"), QStringLiteral("btn-grupos"), QStringLiteral("GRUPOS"), 42);
    PictureButton *bracket = button(QStringLiteral("Command1"), QStringLiteral("btn-llave"), QStringLiteral("LLAVE"), 286);
    setTabOrder(groups, bracket);
    AccessibleNames::set(groups, QStringLiteral("Grupos"), QStringLiteral("Abre los ocho grupos de la primera ronda"));
    AccessibleNames::set(bracket, QStringLiteral("Llave"),
                         QStringLiteral("Abre la llave, de los octavos de final hasta la final"));
    connect(groups, &QAbstractButton::clicked, this, &StageChooser::openGroups);
    connect(bracket, &QAbstractButton::clicked, this, &StageChooser::openBracket);
    Controls::noteFrame(surface(), QStringLiteral("Frame1"), QStringLiteral("Label1"), QStringLiteral("Observaciones"),
                        QStringLiteral("Haga Click en el boton que desea para acceder a cualquiera de las secciones del "
                                       "Torvelo 2006, en GRUPOS usted encontrara la ronda inicial del mundial, y en LLAVE "
                                       "la fase correspondiente a las ruedas luego de la clasificacion y hasta llegar a "
                                       "la Final."),
                        {10, 168, 508, 78}, Qt::white);
    groups->setFocus();
}

// The sheets are passed on by reference, so the group chooser and the group screens it opens all
// work on the same GroupSheets.
QWidget *StageChooser::openGroups() { return Navigation::openNew<GroupChooser>(m_sheets); }

// The bracket screen is built without the group sheets.
QWidget *StageChooser::openBracket() { return Navigation::openNew<BracketScreen>(); }
