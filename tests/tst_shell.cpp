/*
 * GUI checks of how the program starts and of its main menu: the splash with its timed squares and
 * deferred pictures, the handover to the main menu, the menu's layout and each screen it opens,
 * the about and credits pages, and quitting. Splash time is moved on with advanceTo, and in one
 * case with an injected clock and direct tick calls, so no case waits in real time for the
 * squares. A square appears every 400 ms and the splash hands over to the main menu at 6000 ms.
 * Each case closes what it opened in cleanup.
 */
#include "ui/shell/AboutPage.h"
#include "ui/shell/CreditsPage.h"
#include "core/GroupSheets.h"
#include "tests/GuiSupport.h"
#include "ui/shell/MainMenu.h"
#include "ui/widgets/PictureButton.h"
#include "ui/shell/Program.h"
#include "ui/shell/Splash.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTimer>

class ShellTest : public QObject {
    Q_OBJECT
    GroupSheets sheets;  // outlive every case, as the program's outlive its screens

    // Finds a menu action anywhere under the window by object name.
    QAction *menuItem(QWidget *menu, const QString &name) { return menu->findChild<QAction *>(name); }

private slots:
    void initTestCase() { Fonts::install(); }
    void cleanup() { closeAllScreens(); }

    // The pictures and the icon wait for the splash's first frame, and then come on their own.
    void startupDefersThePicturesAndTheIcon()
    {
        // Slots run in declaration order and the icon stays set once a start has set it, so this
        // holds only while this case is the first to call Program::start.
        QVERIFY(QApplication::windowIcon().isNull());  // the first start of this run
        Splash *splash = Program::start(sheets);
        QSignalSpy painted(splash, &Splash::firstFramePainted);
        auto *grid = splash->findChild<QWidget *>("Picture1");
        // In the first flag's lowest stripe: Germany's gold.
        auto flagStripe = [grid] { return grid->grab().toImage().pixelColor(20, 26); };
        // Before the first frame the stripe's pixel is still black.
        QCOMPARE(flagStripe(), QColor(Qt::black));
        QVERIFY(!splash->findChild<QWidget *>("Picture2")->isVisible());
        // wait spins the event loop until firstFramePainted is emitted or the default timeout
        // passes.
        QVERIFY(painted.wait());
        QCOMPARE(painted.size(), 1);
        QVERIFY(!QApplication::windowIcon().isNull());
        QVERIFY(flagStripe() != QColor(Qt::black));
        QVERIFY(splash->findChild<QWidget *>("Picture2")->isVisible());
        QVERIFY(splash->isVisible());
        // Moving to the close time hands over before the case ends.
        splash->advanceTo(Splash::kCloseMs);
    }

    void splashFillsOneSquareEvery400ms()
    {
        bool opened = false;
        bool splashGoneFirst = false;
        Splash *splash = nullptr;
        // The callback reads splash only when it runs, after the assignment, and records whether
        // the splash was already hidden.
        splash = new Splash([&] {
            opened = true;
            splashGoneFirst = !splash->isVisible();
        });
        splash->show();
        QCOMPARE(splash->size(), QSize(630, 335));
        QCOMPARE(splash->windowTitle(), QString());
        QCOMPARE(child<QLabel>(splash, "Label5")->text(),
                 QString("* La hora de los partidos corresponden  al horario de la Argentina"));
        QCOMPARE(splash->squaresShown(), 0);
        // For square k the count is still k one millisecond before 400(k+1) ms and k+1 at it; for
        // k = 2 that is 2 squares at 1199 ms and 3 at 1200 ms.
        for (int k = 0; k < Splash::kSquares; ++k) {
            splash->advanceTo(400 * (k + 1) - 1);
            QCOMPARE(splash->squaresShown(), k);
            splash->advanceTo(400 * (k + 1));
            QCOMPARE(splash->squaresShown(), k + 1);
            QWidget *square = child<QWidget>(splash, QString("Label10_%1").arg(k));
            QCOMPARE(square->size(), QSize(9, 9));
            QCOMPARE(square->palette().color(QPalette::Window), Splash::squareColour(k));
            if (k > 0)
                QCOMPARE(square->x() - child<QWidget>(splash, QString("Label10_%1").arg(k - 1))->x(), 16);
        }
        QCOMPARE(Splash::squareColour(0), QColor(255, 255, 255));
        QCOMPARE(Splash::squareColour(7), QColor(255, 255, 0));
        QCOMPARE(Splash::squareColour(11), QColor(128, 128, 0));
        // At 5999 ms the splash is still up; at 6000 ms it hides, then opens the next screen.
        splash->advanceTo(5999);
        QVERIFY(splash->isVisible());
        QVERIFY(!opened);
        splash->advanceTo(6000);
        QVERIFY(opened);
        QVERIFY(splashGoneFirst);
        QVERIFY(!splash->isVisible());
    }

    void startupHandsOverToTheMainMenu()
    {
        Splash *splash = Program::start(sheets);
        QCOMPARE(splash->size(), QSize(630, 335));
        QVERIFY(splash->isVisible());
        QVERIFY(!openScreen("Frminicio"));
        splash->advanceTo(6000);
        QWidget *menu = openScreen("Frminicio");
        QVERIFY(menu);
        QVERIFY(!splash->isVisible());
        QCOMPARE(menu->windowModality(), Qt::NonModal);
    }

    // After 1200 ms three squares show; clicks, keys and close are all refused, and close returns
    // false.
    void splashTakesNoInput()
    {
        bool opened = false;
        auto *splash = new Splash([&] { opened = true; });
        splash->show();
        splash->advanceTo(1200);
        QTest::mouseClick(splash, Qt::LeftButton);
        QTest::keyClick(splash, Qt::Key_Escape);
        QTest::keyClick(splash, Qt::Key_Return);
        QVERIFY(!splash->close());
        QVERIFY(splash->isVisible());
        QCOMPARE(splash->squaresShown(), 3);
        QVERIFY(!opened);
        // Advancing to the end lets the splash hand over instead of lingering into later cases.
        splash->advanceTo(6000);
    }

    // The timer is re-armed against the time since the first show: a step that comes
    // late under load shows every square due by then, and the lateness never carries
    // over into the steps after it.
    void splashKeepsTimeByTheClock_data()
    {
        QTest::addColumn<QList<int>>("firings");   // clock readings when the timer comes
        QTest::addColumn<QList<int>>("squares");   // squares shown after each
        QTest::addColumn<QList<int>>("waits");     // the wait armed after each; -1: handed over
        QTest::newRow("on time") << QList<int>{400, 800, 1200} << QList<int>{1, 2, 3} << QList<int>{400, 400, 400};
        // Late firings still land on the 400 ms grid: after 550 the next is due at 800, a wait of
        // 250; after 1210 it is due at 1600, a wait of 390.
        QTest::newRow("late under load") << QList<int>{550, 950, 1210} << QList<int>{1, 2, 3}
                                         << QList<int>{250, 250, 390};
        // At 3333 ms, 3333 / 400 gives 8 squares and 3600 - 3333 a wait of 267; at 5900 the count
        // stops at 12 and the wait runs to 6000, which is 100; at 6001 it hands over.
        QTest::newRow("blocked for seconds") << QList<int>{3333, 5900, 6001} << QList<int>{8, 12, 12}
                                             << QList<int>{267, 100, -1};
        // At 399 ms nothing is due yet and the wait is 1; after the twelfth square at 4800 the
        // wait runs to 6000, which is 1200.
        QTest::newRow("a little early") << QList<int>{399, 400, 4799, 4800, 5999, 6000}
                                        << QList<int>{0, 1, 11, 12, 12, 12} << QList<int>{1, 400, 1, 1200, 1, -1};
    }
    void splashKeepsTimeByTheClock()
    {
        QFETCH(QList<int>, firings);
        QFETCH(QList<int>, squares);
        QFETCH(QList<int>, waits);
        qint64 now = 0;
        bool opened = false;
        auto *splash = new Splash([&] { opened = true; });
        // The injected clock makes now the only time source, so the ticks below see exactly the
        // readings from the row.
        splash->setClock([&] { return now; });
        splash->show();
        splash->start();
        // Starting arms the first wait of 400 ms before any tick.
        QCOMPARE(splash->armedWait(), 400);
        for (int i = 0; i < firings.size(); ++i) {
            now = firings[i];
            splash->tick();
            QCOMPARE(splash->squaresShown(), squares[i]);
            QCOMPARE(splash->armedWait(), waits[i]);
        }
        QCOMPARE(opened, now >= Splash::kCloseMs);
        QCOMPARE(splash->isVisible(), now < Splash::kCloseMs);
        // Rows that stop before 6000 ms are advanced to the end so the splash hands over.
        if (!opened)
            splash->advanceTo(Splash::kCloseMs);
    }

    void mainMenuLooksAsDesigned()
    {
        MainMenu *menu = Program::openMainMenu(sheets);
        QCOMPARE(menu->windowTitle(), QString("Torvelo Alemania 2006- Pantalla de Inicio - Resolucion Optima 800 x 600"));
        QCOMPARE(menu->surface()->size(), QSize(792, 546));
        QVERIFY(QTest::qWaitForWindowActive(menu));
        // Buttons are listed in reading order: the first three form the left column, left of x
        // 396, half the surface width, and within a column each button sits below the one before.
        const QStringList order = {"Command2", "Command3", "Command1", "Command7", "Command5", "Command6"};
        const QStringList words = {"TORVELO", "ESTADIOS", "SEDES", "EQUIPOS", "HISTORIA DE MUNDIALES", "QUELMAR SOFTWARE"};
        QCOMPARE(QApplication::focusWidget(), menu->button("Command2"));
        for (int i = 0; i < order.size(); ++i) {
            PictureButton *b = menu->button(order[i]);
            QCOMPARE(b->size(), QSize(105, 97));
            QCOMPARE(b->pictureText(), words[i]);
            // The button draws its words as a picture and has no text of its own.
            QCOMPARE(b->text(), QString());
            QVERIFY(b->isEnabled());
            QCOMPARE(b->x() < 396, i < 3);
            if (i % 3)
                QVERIFY(b->y() > menu->button(order[i - 1])->y());
        }
        const auto menus = menu->menuBar()->actions();
        QCOMPARE(menus.size(), 3);
        QCOMPARE(menus[0]->text(), QString("Archivo"));
        // Only the Prode menu carries an ampersand accelerator.
        QCOMPARE(menus[1]->text(), QString("&Prode"));
        QCOMPARE(menus[2]->text(), QString("Ayuda"));
        QCOMPARE(menuItem(menu, "Salir")->text(), QString("Salir"));
        QCOMPARE(menuItem(menu, "acerca2")->text(), QString("Acerca de Quelmar Software"));
        QCOMPARE(menuItem(menu, "fuente")->text(), QString("Fuente Información"));
    }

    // Each button and menu item must open its screen as application-modal over the menu, and
    // closing that screen must hand activation back to the menu.
    void everyWayOutOfTheMenuComesBack_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("screen");
        QTest::newRow("TORVELO") << "Command2" << "FrmGrupoyLlave";
        QTest::newRow("ESTADIOS") << "Command3" << "FrmEstadios";
        QTest::newRow("SEDES") << "Command1" << "Frmciudades";
        QTest::newRow("EQUIPOS") << "Command7" << "FrmInfoEquipos";
        QTest::newRow("HISTORIA") << "Command5" << "FrmHistoria";
        QTest::newRow("logo button") << "Command6" << "Frmquelmar";
        QTest::newRow("Acerca de") << "acerca2" << "Frmquelmar";
        QTest::newRow("Fuente") << "fuente" << "FrmFuente";
        QTest::newRow("Participantes") << "participantes" << "FrmProdeParticipantes";
        QTest::newRow("Completar pronóstico") << "completarPronostico" << "FrmProdeParticipantes";
        QTest::newRow("Tabla del Prode") << "tablaProde" << "FrmProdeTabla";
    }
    void everyWayOutOfTheMenuComesBack()
    {
        QFETCH(QString, control);
        QFETCH(QString, screen);
        TempDataFolder folder;
        MainMenu *menu = Program::openMainMenu(sheets);
        QVERIFY(QTest::qWaitForWindowActive(menu));
        // Buttons are looked up first; any other control name is a menu action.
        if (PictureButton *b = menu->button(control))
            QTest::mouseClick(b, Qt::LeftButton);
        else
            menuItem(menu, control)->trigger();
        QWidget *opened = openScreen(screen);
        QVERIFY(opened);
        QCOMPARE(opened->windowModality(), Qt::ApplicationModal);
        QVERIFY(qobject_cast<QMainWindow *>(opened)->menuBar()->actions().size() >= 1);
        QCOMPARE(visibleScreens(), 2);
        opened->close();
        // Posted deferred deletions are delivered, so a screen deleted on close is gone before the
        // windows are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_COMPARE(QApplication::activeWindow(), menu);
        QCOMPARE(visibleScreens(), 1);
    }

    void pagesHaveTheirCaptionsAndSizes()
    {
        AboutPage about;
        QCOMPARE(about.windowTitle(), QString("Acerca de Quelmar Software - Torvelo Alemania 2006"));
        QCOMPARE(about.surface()->size(), QSize(608, 546));
        QCOMPARE(child<QLabel>(&about, "Label3")->text(), QString("Visite Nuestra Pagina Web:"));
        QVERIFY(child<QLabel>(&about, "Label8")->text().endsWith(".example"));
        CreditsPage credits;
        QCOMPARE(credits.windowTitle(), QString("Torvelo Alemania 2006 - Fuentes de Información - Resolucion Optima 800 x 600"));
        QCOMPARE(credits.surface()->size(), QSize(715, 230));
        QCOMPARE(child<QLabel>(&credits, "Label1")->text(), QString("Idea Original:"));
        QCOMPARE(child<QLabel>(&credits, "Label6")->text(), QString("Comentarios Periodisticos:"));
        QCOMPARE(child<QLabel>(&credits, "Tecni")->text(), QString("Tecnico Superior en Periodismo Deportivo"));
        QCOMPARE(child<QLabel>(&credits, "Label9")->text(), QString("Leader Proyect:"));
        QCOMPARE(child<QLabel>(&credits, "Label13")->text(), QString("Fuentes de Información:"));
        QVERIFY(child<QLabel>(&credits, "Label15"));
        // Label15 must exist and Label16 must not.
        QVERIFY(!credits.findChild<QLabel *>("Label16"));
    }

    void closingTheMainMenuEndsTheProgram()
    {
        MainMenu *menu = Program::openMainMenu(sheets);
        // Salir is triggered once exec has begun; exec returning 0 shows that quitting the menu
        // ended the loop, while the five-second timer ends it with 1, so a hang fails instead of
        // stalling the run.
        QTimer::singleShot(0, menu, [menu] { menu->findChild<QAction *>("Salir")->trigger(); });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });  // a safety net, never reached
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(visibleScreens(), 0);
    }
};

QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
