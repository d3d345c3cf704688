/*
 * Drives the bracket, finals and stage-chooser screens as a user would, finding every widget by
 * object name. Each case seeds the groups into a temporary data folder and opens the bracket
 * through the chooser. It then types scores key by key and checks the names, flags, visible boxes,
 * tab order, date and venue panel and saved files that follow. sheets is shared by every case, and
 * cleanup() closes all screens so each case starts with none open.
 */
#include "ui/knockout/BracketScreen.h"
#include "ui/knockout/FinalsScreen.h"
#include "core/GroupSheets.h"
#include "tests/GuiSupport.h"
#include "ui/widgets/Navigation.h"
#include "ui/widgets/Pictures.h"
#include "ui/groups/StageChooser.h"
#include "ui/widgets/PictureButton.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

class KnockoutScreensTest : public QObject {
    Q_OBJECT
    GroupSheets sheets;  // outlive every case, as the program's outlive its screens

    QString text(QWidget *s, const QString &name) { return child<QLabel>(s, name)->text(); }
    QString flag(QWidget *s, const QString &name) { return child<FlagView>(s, name)->flagKey(); }
    QLineEdit *box(QWidget *s, const QString &name) { return child<QLineEdit>(s, name); }
    // isHidden() reads the widget's own hidden state, not its parents', so this gives an answer
    // even before the window is exposed.
    bool shown(QWidget *s, const QString &name) { return !child<QWidget>(s, name)->isHidden(); }
    // Clears the box and types the keys as real key events, so the screen reacts as it would to a
    // user's typing.
    void type(QWidget *s, const QString &name, const QString &keys)
    {
        QLineEdit *b = box(s, name);
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Delete);
        QTest::keyClicks(b, keys);
    }
    // Command1 is the chooser's LLAVE button. The result is null if no screen named FrmgruposLLAVE
    // opened.
    BracketScreen *openBracket()
    {
        auto *chooser = new StageChooser(sheets);
        Navigation::openModal(chooser);
        QTest::mouseClick(chooser->findChild<PictureButton *>("Command1"), Qt::LeftButton);
        return qobject_cast<BracketScreen *>(openScreen("FrmgruposLLAVE"));
    }
    // Boxes 2k-1 and 2k are the two sides of round-of-16 match k, each won 2-1 by its first side.
    // Quarter-final sides sit two boxes apart; three quarter-finals go 1-0, and the one at boxes
    // 13 and 15 is left for the caller.
    void playRoundOf16AndQuarters(QWidget *s)
    {
        for (int k = 1; k <= 8; ++k) {
            type(s, QString("txtOct_%1").arg(2 * k - 1), "2");
            type(s, QString("txtOct_%1").arg(2 * k), "1");
        }
        for (int first : {1, 5, 9}) {
            type(s, QString("txtcuar_%1").arg(first), "1");
            type(s, QString("txtcuar_%1").arg(first + 2), "0");
        }
    }

private slots:
    void initTestCase() { Fonts::install(); }
    // Closes every screen a case left open, so no case finds another case's windows through
    // openScreen().
    void cleanup() { closeAllScreens(); }

    void bracketOpensSeededAndEmpty()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        seedGroups(folder);
        BracketScreen *s = openBracket();
        QVERIFY(s);
        QCOMPARE(s->windowTitle(), QString("Torvelo Alemania 2006 - Partidos de la llave - Resolucion Optima 800 x 600"));
        QVERIFY(s->menuBar()->actions().isEmpty());
        QCOMPARE(text(s, "LblOct_1"), QString("Alemania"));
        QCOMPARE(flag(s, "ImOCT_1"), QString("Alemania"));
        QCOMPARE(text(s, "LblOct_4"), QString("México"));
        QCOMPARE(flag(s, "ImOCT_4"), QString("Mexico"));
        QCOMPARE(text(s, "LblOct_16"), QString("Francia"));
        // Only regular-time boxes show at first; extra-time and penalty boxes stay hidden until a
        // draw calls for them.
        for (int i = 1; i <= 16; ++i) {
            QVERIFY(shown(s, QString("txtOct_%1").arg(i)));
            QVERIFY(!shown(s, QString("txtTEoct_%1").arg(i)));
            QVERIFY(!shown(s, QString("txtPENoct_%1").arg(i)));
        }
        QCOMPARE(text(s, "Lblcuar_1"), QString());
        QVERIFY(!s->finalsButton()->isVisible());
        // These lines stay hidden until every quarter-final is decided, as
        // finalsButtonAppearsAndStays shows.
        for (int l = 25; l <= 32; ++l)
            QVERIFY(!shown(s, QString("Line%1").arg(l)));
        QVERIFY(child<QWidget>(s, "Line40"));
        QVERIFY(child<QWidget>(s, "Shape24") && child<QWidget>(s, "Shape32"));
        QVERIFY(child<FlagView>(s, "Trinidadytobago")->isHidden());
        QVERIFY(notes.messages.isEmpty());
        // The left half mirrors the right: round of 16 at the outer edges, quarter-finals inwards.
        QVERIFY(child<QLabel>(s, "LblOct_1")->x() < child<QLabel>(s, "Lblcuar_1")->x());
        QVERIFY(child<QLabel>(s, "LblOct_9")->x() > child<QLabel>(s, "Lblcuar_9")->x());
        // Mirror check: the left edge of one label plus the right edge of the other is 793, so the
        // two sit symmetric about x = 396.5.
        QCOMPARE(child<QLabel>(s, "LblOct_1")->x() + child<QLabel>(s, "LblOct_9")->geometry().right(), 793);
    }

    void playingCarriesWinnersWithFlags()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        seedGroups(folder);
        BracketScreen *s = openBracket();
        type(s, "txtOct_1", "0");
        // A 0-1 result sends the second side on.
        type(s, "txtOct_2", "1");
        QCOMPARE(text(s, "Lblcuar_1"), QString("Suecia"));
        QCOMPARE(flag(s, "ImCuar_1"), QString("Suecia"));
        type(s, "txtOct_3", "1");
        // A regular-time draw opens only the extra-time boxes; the penalty boxes wait for a draw
        // in extra time too.
        type(s, "txtOct_4", "1");
        QVERIFY(shown(s, "txtTEoct_3") && shown(s, "txtTEoct_4"));
        QVERIFY(!shown(s, "txtPENoct_3"));
        type(s, "txtTEoct_3", "0");
        type(s, "txtTEoct_4", "0");
        type(s, "txtPENoct_3", "4");
        // Penalties tied 4-4 give one message, no team moves on, and the box keeps what was typed.
        type(s, "txtPENoct_4", "4");
        QCOMPARE(notes.messages.size(), 1);
        QCOMPARE(notes.messages[0].title, QString("Debe haber un Ganador"));
        QCOMPARE(text(s, "Lblcuar_3"), QString());
        QCOMPARE(box(s, "txtPENoct_4")->text(), QString("4"));
        // With 4 against 3, the side of box 3 wins on penalties.
        type(s, "txtPENoct_4", "3");
        QCOMPARE(text(s, "Lblcuar_3"), QString("Argentina"));
        // The tab order runs through the visible boxes match by match and skips hidden ones.
        QVERIFY(QTest::qWaitForWindowActive(s));
        box(s, "txtOct_1")->setFocus();
        QStringList order;
        for (int i = 0; i < 9; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // The two extra-time boxes and two penalty boxes of match 2 come straight after its
        // regular boxes, before match 3's.
        QCOMPARE(order, (QStringList{"txtOct_1", "txtOct_2", "txtOct_3", "txtOct_4", "txtTEoct_3", "txtTEoct_4",
                                     "txtPENoct_3", "txtPENoct_4", "txtOct_5"}));
    }

    void finalsButtonAppearsAndStays()
    {
        TempDataFolder folder;
        seedGroups(folder);
        BracketScreen *s = openBracket();
        playRoundOf16AndQuarters(s);
        QVERIFY(!s->finalsButton()->isVisible());
        type(s, "txtcuar_13", "3");
        type(s, "txtcuar_15", "1");
        QVERIFY(s->finalsButton()->isVisible());
        QCOMPARE(text(s, "Lblsemi_13"), QString("Brasil"));
        QCOMPARE(flag(s, "ImSemi_13"), QString("Brasil"));
        for (int l = 25; l <= 32; ++l)
            QVERIFY(shown(s, QString("Line%1").arg(l)));
        type(s, "txtcuar_15", "3");  // the quarter-final is a draw now
        // Once shown, the button stays, and the semi-final keeps its name, even though the result
        // that put it there is gone.
        QVERIFY(s->finalsButton()->isVisible());
        QCOMPARE(text(s, "Lblsemi_13"), QString("Brasil"));
        // Tab reaches the button after the last visible box.
        QVERIFY(QTest::qWaitForWindowActive(s));
        box(s, "txtTEcuar_15")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // txtTEcuar_15 shows because of the draw, and the button follows it in the tab order.
        QCOMPARE(QApplication::focusWidget(), s->finalsButton());
    }

    void closingSavesAndReopeningReseeds()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        seedGroups(folder);
        BracketScreen *s = openBracket();
        type(s, "txtOct_1", "3");
        type(s, "txtOct_2", "1");
        // x is not a number; it is saved as typed and reported when the bracket reopens.
        type(s, "txtOct_9", "x");
        s->close();  // the close box
        // Closing writes torveloOct.txt with one entry per CRLF line: the two typed scores come
        // first, and boxes left untyped are written as *.
        QCOMPARE(folder.bytes("torveloOct.txt").left(12), QByteArray("3\r\n1\r\n*\r\n*\r\n"));
        QVERIFY(folder.bytes("torveloOct.txt").contains("\r\nx\r\n"));
        // Closing the bracket leaves the chooser open beneath it.
        QVERIFY(openScreen("FrmGrupoyLlave"));

        // A changed group A, and the stored invalid entry reported before the window shows.
        folder.writeLines("torveloA.txt", QStringList(12, "*") << "Polonia" << "Ecuador");
        // Records each message together with whether the bracket is already among the open screens
        // when the message arrives.
        struct BeforeShow final : Notifier {
            QStringList seen;
            void showMessage(const QString &text, const QString &) override
            {
                seen << text + (openScreen("FrmgruposLLAVE") ? " (shown)" : " (not shown yet)");
            }
            void saveFailed(const QString &, const QString &) override {}
        } spy;
        // install() hands back the notifier it replaces, which is put back right after the bracket
        // opens.
        Notifier *previous = Notifier::install(&spy);
        auto *chooser = qobject_cast<StageChooser *>(openScreen("FrmGrupoyLlave"));
        auto *again = qobject_cast<BracketScreen *>(chooser->openBracket());
        Notifier::install(previous);
        QCOMPARE(spy.seen, QStringList{"Ingrese solo números enteros (not shown yet)"});
        QCOMPARE(text(again, "LblOct_1"), QString("Polonia"));
        QCOMPARE(flag(again, "ImOCT_1"), QString("Polonia"));
        // The stored 3-1 for match 1 replays onto the new seed, so Polonia moves on.
        QCOMPARE(text(again, "Lblcuar_1"), QString("Polonia"));
        QCOMPARE(box(again, "txtOct_9")->text(), QString("x"));
    }

    void bracketPanelKeepsItsFrames()
    {
        TempDataFolder folder;
        seedGroups(folder);
        BracketScreen *s = openBracket();
        QVERIFY(QTest::qWaitForWindowExposed(s));
        // The date and venue bars start hidden on the bracket.
        QVERIFY(!shown(s, "ShapeFecha") && !shown(s, "LblFecha"));
        QTest::mouseMove(child<QWidget>(s, "Crono_10"), QPoint(5, 5));
        // QTRY retries until the panel has taken the hover of clock 10.
        QTRY_COMPARE(text(s, "LblFecha"), QString("1° de Julio - 12:00 Hs."));
        QCOMPARE(text(s, "Lblestadio"), QString("Gelsenkirchen"));
        QVERIFY(shown(s, "ShapeFecha") && shown(s, "ShapeEstadio") && shown(s, "LblFecha"));
        QTest::mouseMove(child<QWidget>(s, "LblOct_5"), QPoint(5, 5));
        QVERIFY(shown(s, "LblFecha"));
        // Over bare surface the texts hide, but their frames stay.
        QTest::mouseMove(s->surface(), QPoint(397, 520));
        QTRY_VERIFY(!shown(s, "LblFecha"));
        QVERIFY(!shown(s, "Lblestadio"));
        QVERIFY(shown(s, "ShapeFecha") && shown(s, "ShapeEstadio"));
        QCOMPARE(child<QWidget>(s, "Crono_10")->cursor().shape(), Qt::PointingHandCursor);
    }

    void finalsPlayToThePodium()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        seedGroups(folder);
        BracketScreen *s = openBracket();
        playRoundOf16AndQuarters(s);
        type(s, "txtcuar_13", "1");
        type(s, "txtcuar_15", "2");
        // Quarter-final 13 went 1-2, so box 15's side is the last semi-finalist when the finals
        // open.
        QTest::mouseClick(s->finalsButton(), Qt::LeftButton);
        QWidget *f = openScreen("FrmgruposFinales");
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QString("SemiFinales - 3er y 4to puesto - Final"));
        QCOMPARE(f->windowModality(), Qt::ApplicationModal);
        QCOMPARE(text(f, "LblOct_1"), QString("Alemania"));
        QCOMPARE(text(f, "LblOct_2"), QString("Italia"));
        QCOMPARE(text(f, "LblOct_3"), QString("Inglaterra"));
        QCOMPARE(text(f, "LblOct_4"), QString("España"));
        QCOMPARE(flag(f, "ImSemi_4"), QString("España"));
        QVERIFY(child<FlagView>(f, "SerbiayMontenegro"));
        // Panel: both bars visible and empty at opening, hidden over the bare window.
        QVERIFY(shown(f, "LblFecha") && shown(f, "Lblestadio"));
        QCOMPARE(text(f, "LblFecha"), QString());

        type(f, "txtOct_1", "1");
        type(f, "txtOct_2", "1");
        QVERIFY(shown(f, "txtTEoct_1") && shown(f, "txtTEoct_2"));
        type(f, "txtTEoct_1", "2");
        // A draw, then 2-0 in extra time: Alemania reaches the final, and Italia, the loser, goes
        // to the third-place match.
        type(f, "txtTEoct_2", "0");
        QCOMPARE(text(f, "Lblcuar_1"), QString("Alemania"));
        QCOMPARE(text(f, "Lblcuar_5"), QString("Italia"));
        type(f, "txtOct_3", "0");
        type(f, "txtOct_4", "1");
        QCOMPARE(text(f, "Lblcuar_3"), QString("España"));
        QCOMPARE(flag(f, "Imfin_3"), QString("España"));
        type(f, "txtcuar_5", "3");
        type(f, "txtcuar_7", "1");
        // A 3-1 result in the third-place match fills the third place.
        QCOMPARE(text(f, "Tercero"), QString("Italia"));
        QCOMPARE(flag(f, "ImTercero"), QString("Italia"));
        type(f, "txtcuar_1", "1");
        type(f, "txtcuar_3", "0");
        QCOMPARE(text(f, "Campeon"), QString("Alemania"));
        QCOMPARE(flag(f, "ImCampeon"), QString("Alemania"));
        QCOMPARE(text(f, "Subcampeon"), QString("España"));
        QCOMPARE(text(f, "Label2"), QString("Sub Campeón"));
        // A semi-final changed: the final's names change, the podium does not.
        type(f, "txtOct_3", "2");
        QCOMPARE(text(f, "Lblcuar_3"), QString("Inglaterra"));
        QCOMPARE(flag(f, "Imfin_3"), QString("Inglaterra"));
        QCOMPARE(text(f, "Campeon"), QString("Alemania"));
        QCOMPARE(text(f, "Subcampeon"), QString("España"));
        QVERIFY(notes.messages.isEmpty());

        f->findChild<QAction *>("Salir")->trigger();
        // Salir deletes the window later; flushing deferred deletes lets openScreen() stop finding
        // it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!openScreen("FrmgruposFinales"));
        QVERIFY(openScreen("FrmgruposLLAVE"));
        // The four regular boxes of the semi-finals come first (1, 1, 2, 1), then the first
        // semi-final's extra time (2 and 0).
        QVERIFY(folder.bytes("torvelofinal.txt").startsWith("1\r\n1\r\n2\r\n1\r\n2\r\n0\r\n"));
        // Reopened, the file replays onto the same semi-finalists.
        QTest::mouseClick(s->finalsButton(), Qt::LeftButton);
        QWidget *again = openScreen("FrmgruposFinales");
        QCOMPARE(text(again, "Campeon"), QString("Alemania"));
        QCOMPARE(text(again, "Lblcuar_3"), QString("Inglaterra"));
        QCOMPARE(text(again, "Tercero"), QString("Italia"));
    }

    void finalsPanelHidesOnTheBareWindow()
    {
        TempDataFolder folder;
        // Built straight from four semi-finalist names, two of them empty, with no bracket behind
        // it.
        auto *f = new FinalsScreen({"Brasil", "Francia", "", ""});
        Navigation::openModal(f);
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QTest::mouseMove(child<QWidget>(f, "Crono_4"), QPoint(5, 5));
        QTRY_COMPARE(text(f, "Lblestadio"), QString("Berlin"));
        QCOMPARE(text(f, "LblFecha"), QString("9 de Julio - 16:00 Hs."));
        QTest::mouseMove(f->centralWidget(), QPoint(397, 230));
        QTRY_VERIFY(!shown(f, "Lblestadio"));
        QVERIFY(!shown(f, "LblFecha"));
        // Hiding keeps the text: Lblestadio still holds Berlin.
        QCOMPARE(text(f, "Lblestadio"), QString("Berlin"));
        // An empty name gets no flag key.
        QCOMPARE(flag(f, "ImSemi_3"), QString());
    }

    void stageChooserOpensBoth()
    {
        TempDataFolder folder;
        auto *chooser = new StageChooser(sheets);
        Navigation::openModal(chooser);
        QCOMPARE(chooser->windowTitle(), QString("Torvelo Alemania 2006 - Grupos y Llave - Resolucion Optima 800 x 600"));
        auto *groups = chooser->findChild<PictureButton *>("Command2");
        auto *bracket = chooser->findChild<PictureButton *>("Command1");
        QCOMPARE(groups->pictureText(), QString("GRUPOS"));
        QCOMPARE(bracket->pictureText(), QString("LLAVE"));
        QVERIFY(groups->x() < bracket->x());
        QTest::mouseClick(groups, Qt::LeftButton);
        QVERIFY(openScreen("FrmGrupos"));
        openScreen("FrmGrupos")->close();
        // Deferred deletes are flushed so the closed groups screen is gone before the bracket
        // opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::mouseClick(bracket, Qt::LeftButton);
        QVERIFY(openScreen("FrmgruposLLAVE"));
        // The chooser and the bracket are the two visible screens.
        QCOMPARE(visibleScreens(), 2);
    }
};

QTEST_MAIN(KnockoutScreensTest)
#include "tst_knockoutscreens.moc"
