/*
 * Adds the Prode menu with three actions, each opening its screen through Navigation. Filling in a
 * prediction opens the participants screen and asks it to prompt for whose prediction.
 */
#include "ui/prode/ProdeMenu.h"

#include "ui/prode/ParticipantsScreen.h"
#include "ui/prode/ProdeTableScreen.h"
#include "ui/widgets/Navigation.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace ProdeMenu {

void add(QMenuBar *bar, QWidget *window)
{
    // Alt+P opens it from the keyboard.
    QMenu *prode = bar->addMenu(QStringLiteral("&Prode"));
    prode->setObjectName(QStringLiteral("prode"));
    // Each action calls its opener with `window` as the connection's context, so the connection
    // ends with that window. The opened screen is not kept.
    auto item = [&](const QString &name, const QString &text, const QString &tip, QWidget *(*open)()) {
        QAction *a = prode->addAction(text);
        a->setObjectName(name);
        a->setStatusTip(tip);
        a->setToolTip(tip);
        QObject::connect(a, &QAction::triggered, window, [open] { open(); });
    };
    item(QStringLiteral("participantes"), QStringLiteral("&Participantes…"),
         QStringLiteral("Agrega, cambia de nombre o quita participantes; envía y recibe pronósticos"),
         &openParticipants);
    item(QStringLiteral("completarPronostico"), QStringLiteral("&Completar pronóstico…"),
         QStringLiteral("Abre los grupos y la llave con el pronóstico de un participante"), &openPrediction);
    item(QStringLiteral("tablaProde"), QStringLiteral("&Tabla del Prode…"),
         QStringLiteral("Muestra a los participantes ordenados por sus puntos"), &openTable);
}

QWidget *openParticipants() { return Navigation::openNew<ParticipantsScreen>(); }

QWidget *openPrediction()
{
    // The same screen as "Participantes…", then set to prompt for a choice, with the list focused
    // when it has entries.
    auto *screen = Navigation::openNew<ParticipantsScreen>();
    screen->askWhosePrediction();
    return screen;
}

QWidget *openTable() { return Navigation::openNew<ProdeTableScreen>(); }

} // namespace ProdeMenu
