/*
 * Drives group screens and the group chooser with simulated typing, clicks, key presses and mouse
 * moves, then checks the labels, row order, outlook marks, saved files and notifier messages that
 * follow. Cases that touch files set up a TempDataFolder and read the torvelo files back from it.
 * One GroupSheets held by the test object supplies every screen's sheet, so results typed on a
 * screen stay in that sheet after the screen closes. Screens are built straight from a sheet or
 * reached through openFromChooser, and cleanup closes whatever is still open so no modal window
 * leaks into the next case.
 */
#include "ui/groups/GroupChooser.h"
#include "core/GroupFile.h"
#include "core/GroupOutlook.h"
#include "ui/groups/GroupScreen.h"
#include "core/GroupSheets.h"
#include "tests/GuiSupport.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/Navigation.h"
#include "ui/widgets/OutlookMark.h"
#include "ui/widgets/Pictures.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QToolTip>

namespace {

// Group A as played in 2006: Alemania first, Ecuador second.
const QStringList kGroupA = {"4", "2", "0", "2", "1", "0", "3", "0", "0", "3", "1", "2"};

} // namespace

class GroupScreenTest : public QObject {
    Q_OBJECT
    GroupSheets sheets;  // outlive every case, as the program's outlive its screens

    QString text(QWidget *screen, const QString &label) { return child<QLabel>(screen, label)->text(); }
    // Keys go in one at a time, so each character is a separate edit of the cell: typing "2,"
    // stores "2" first and raises the message only on the comma.
    void type(QWidget *screen, int box, const QString &keys)
    {
        QLineEdit *r = child<QLineEdit>(screen, QString("R_%1").arg(box));
        r->setFocus();
        QTest::keyClicks(r, keys);
    }
    // Returns null when the click did not open a screen named "FrmGrupo" plus the letter, so
    // callers verify the pointer before use.
    GroupScreen *openFromChooser(char group)
    {
        // The cast gives null both when no "FrmGrupos" window is open and when that name belongs
        // to another type; either way a new chooser is opened modally.
        auto *chooser = qobject_cast<GroupChooser *>(openScreen("FrmGrupos"));
        if (!chooser) {
            chooser = new GroupChooser(sheets);
            Navigation::openModal(chooser);
        }
        QTest::mouseClick(chooser->button(group), Qt::LeftButton);
        auto *screen = qobject_cast<GroupScreen *>(openScreen(QString("FrmGrupo%1").arg(group)));
        return screen;
    }

private slots:
    void initTestCase() { Fonts::install(); }
    // Without this, a chooser left open by one case would be reused by openFromChooser in the
    // next.
    void cleanup() { closeAllScreens(); }

    // Every caption comes from group C's data: team 3's name appears both in its row (A3) and in a
    // match label (Label13), its flag key is a shortened form of the name, the menu bar holds only
    // Salir, and there is one clock per match.
    void captionsAndControlsFollowTheData()
    {
        TempDataFolder folder;
        GroupScreen screen(sheets.sheet('C'));
        QCOMPARE(screen.windowTitle(), QString("Torvelo Alemania 2006 - Partidos del Grupo C - Resolucion Optima 800 x 600"));
        QCOMPARE(text(&screen, "A3"), QString("Serbia y Montenegro"));
        QCOMPARE(text(&screen, "Label13"), QString("Serbia y Montenegro"));
        QCOMPARE(text(&screen, "Label15"), QString("Holanda"));
        QCOMPARE(text(&screen, "Label11"), QString("Vs"));
        QCOMPARE(child<FlagView>(&screen, "Image3")->flagKey(), QString("SerbiayMont"));
        const auto actions = screen.menuBar()->actions();
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions[0]->text(), QString("Salir"));
        for (int k = 1; k <= 6; ++k)
            QVERIFY(child<ClockIcon>(&screen, QString("Crono_%1").arg(k)));
        QCOMPARE(screen.surface()->size(), QSize(794, 543));
    }

    void typingRefreshesAndReranks()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        GroupScreen *screen = openFromChooser('A');
        QVERIFY(screen);
        // With nothing typed the display order is team order, so team 1's row sits in the top
        // slot.
        QCOMPARE(screen->rowInSlot(0)->objectName(), QString("FrmA1"));
        type(screen, 2, "3");
        // One typed side already counts as a played match and as goals for, before the other side
        // is entered.
        QCOMPARE(text(screen, "J_3"), QString("1"));
        QCOMPARE(text(screen, "GF_3"), QString("3"));
        type(screen, 3, "0");
        // Typing the second side gives the result: 3-0 puts team 3 at 3 points with a win and team
        // 4 at one loss, and team 3's row moves to the top slot.
        QCOMPARE(text(screen, "PUN_3"), QString("3"));
        QCOMPARE(text(screen, "G_3"), QString("1"));
        QCOMPARE(text(screen, "P_4"), QString("1"));
        QFrame *top = screen->rowInSlot(0);
        QCOMPARE(top->objectName(), QString("FrmA3"));
        // Rows move by taking the fixed geometry of their new slot, while the title labels above
        // stay in place.
        QCOMPARE(top->geometry(), GroupScreen::rowSlot(0));
        QCOMPARE(top->findChild<QLabel *>("A3")->text(), QString("Polonia"));
        QCOMPARE(screen->rowInSlot(3)->objectName(), QString("FrmA4"));
        QCOMPARE(screen->rowInSlot(3)->geometry(), GroupScreen::rowSlot(3));
        QCOMPARE(child<QLabel>(screen, "Label1")->geometry().y(), 0);  // the titles do not move
        // Deleting the score undoes the result.
        QTest::keyClick(child<QLineEdit>(screen, "R_3"), Qt::Key_Backspace);
        // Backspace empties box 3, so the match loses its result: team 3's points and team 4's
        // played count fall back to zero.
        QCOMPARE(text(screen, "PUN_3"), QString("0"));
        QCOMPARE(text(screen, "J_4"), QString("0"));
        // Plain digits and a deletion raise no message.
        QVERIFY(notes.messages.isEmpty());
    }

    // Box 8 is the home side of match 5, team 4 against team 1: 2 goals give team 4 a difference
    // of +2 and team 1 one of -2 with no result, enough to put team 4's row on top, while team 2
    // is untouched.
    void matchFiveIsEcuadorAgainstAlemania()
    {
        TempDataFolder folder;
        GroupScreen screen(sheets.sheet('A'));
        screen.show();
        type(&screen, 8, "2");
        QCOMPARE(text(&screen, "J_4"), QString("1"));
        QCOMPARE(text(&screen, "GF_4"), QString("2"));
        QCOMPARE(text(&screen, "GC_1"), QString("2"));
        QCOMPARE(text(&screen, "DIF_1"), QString("-2"));
        QCOMPARE(text(&screen, "GC_2"), QString("0"));
        QCOMPARE(screen.rowInSlot(0)->objectName(), QString("FrmA4"));
    }

    void invalidEntryRaisesTheMessageAndStays()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        GroupScreen screen(sheets.sheet('B'));
        screen.show();
        // The comma makes "2," invalid: the box keeps what was typed, but the figures keep the "2"
        // stored by the first keystroke.
        type(&screen, 0, "2,");
        QCOMPARE(notes.texts(), QStringList{"Ingrese solo números enteros"});
        QCOMPARE(child<QLineEdit>(&screen, "R_0")->text(), QString("2,"));
        QCOMPARE(text(&screen, "GF_1"), QString("2"));  // from the "2" typed before the comma
        type(&screen, 1, "1");
        QCOMPARE(text(&screen, "G_1"), QString("1"));
    }

    void figuresShowWhileTheMessageIsUp()
    {
        TempDataFolder folder;
        GroupScreen screen(sheets.sheet('A'));
        screen.show();
        // 20000 for team 1 in match 1; the edit of R_4 below adds another 20000 to team 1's goals
        // for, past what the table holds.
        child<QLineEdit>(&screen, "R_0")->setText("20000");
        // The overflow message comes after Alemania's played count is stored: it must already show.
        struct Peek final : Notifier {
            QLabel *played = nullptr;
            QString seen;
            // Reads the played label at the moment the message is shown, proving labels update as
            // each figure is stored rather than at the end of the edit.
            void showMessage(const QString &, const QString &) override { seen = played->text(); }
            void saveFailed(const QString &, const QString &) override {}
        } peek;
        peek.played = child<QLabel>(&screen, "J_1");
        // install returns the notifier it replaces, which is put back right after the edit so
        // later cases record as before.
        Notifier *previous = Notifier::install(&peek);
        child<QLineEdit>(&screen, "R_4")->setText("20000");
        Notifier::install(previous);
        QCOMPARE(peek.seen, QString("2"));
        // The edit stopped before goals for were stored, so the label keeps the first match's
        // 20000.
        QCOMPARE(text(&screen, "GF_1"), QString("20000"));
    }

    void clocksShowDateAndVenue()
    {
        TempDataFolder folder;
        GroupScreen screen(sheets.sheet('A'));
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        auto *clock = child<ClockIcon>(&screen, "Crono_6");
        QTest::mouseMove(clock, QPoint(10, 10));
        // QTRY waits because the venue appears on hover, not at once.
        QTRY_COMPARE(text(&screen, "Lblestadio"), QString("Hannover"));
        QCOMPARE(text(&screen, "LblFecha"), QString("20 de Junio - 11:00 Hs."));
        QVERIFY(child<QLabel>(&screen, "Lblestadio")->geometry().bottom() <
                child<QLabel>(&screen, "LblFecha")->geometry().top());
        // Passing over a score box, a label or an image keeps the last venue; only the bare
        // surface between the columns clears both labels and shows the Cartel widget.
        QTest::mouseMove(child<QLineEdit>(&screen, "R_0"), QPoint(5, 5));
        QTest::mouseMove(child<QLabel>(&screen, "Label10"), QPoint(5, 5));
        QTest::mouseMove(child<QWidget>(&screen, "Image17"), QPoint(5, 5));
        QCOMPARE(text(&screen, "Lblestadio"), QString("Hannover"));
        QTest::mouseMove(screen.surface(), QPoint(266, 300));  // between the columns
        QTRY_COMPARE(text(&screen, "Lblestadio"), QString());
        QCOMPARE(text(&screen, "LblFecha"), QString());
        QVERIFY(child<QWidget>(&screen, "Cartel")->isVisible());
        QTest::mouseMove(child<ClockIcon>(&screen, "Crono_3"), QPoint(8, 8));
        QTRY_COMPARE(text(&screen, "Lblestadio"), QString("Dormund"));
        QCOMPARE(clock->cursor().shape(), Qt::PointingHandCursor);
    }

    void closeBoxSavesLikeSalir()
    {
        TempDataFolder folder;
        GroupScreen *a = openFromChooser('D');
        type(a, 0, "1");
        type(a, 1, " 0");
        // Salir deletes the screen later; sending the deferred deletes lets the save finish before
        // the file is read.
        a->findChild<QAction *>("salir")->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QByteArray bySalir = folder.bytes("torveloD.txt");
        // Each cell is a CRLF line, typed text kept as is (" 0" keeps its blank) and "*" for an
        // empty cell; the file ends with two team names in Latin-1.
        QVERIFY(bySalir.startsWith("1\r\n 0\r\n*\r\n"));
        QVERIFY(bySalir.endsWith("M\xe9xico\r\nAngola\r\n"));
        // Salir returns to the chooser, which stays open while the group screen is gone.
        QVERIFY(openScreen("FrmGrupos"));
        QVERIFY(!openScreen("FrmGrupoD"));

        // Without the file the second screen starts empty, so the close box must write exactly the
        // bytes Salir wrote.
        QFile::remove(folder.file("torveloD.txt"));
        GroupScreen *b = openFromChooser('D');
        QCOMPARE(child<QLineEdit>(b, "R_1")->text(), QString());  // the file was removed
        type(b, 0, "1");
        type(b, 1, " 0");
        b->close();  // the close box
        QCOMPARE(folder.bytes("torveloD.txt"), bySalir);
    }

    void reopeningReplaysTheFile()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        GroupScreen *first = openFromChooser('E');
        type(first, 0, "0");
        type(first, 1, "2");
        // The "x" raises the single message counted after closing.
        type(first, 2, "x");
        first->close();
        QCOMPARE(notes.messages.size(), 1);
        GroupScreen *again = openFromChooser('E');
        QVERIFY(again != nullptr);
        // Opening replays the stored cells through the sheet, so the invalid "x" is reported a
        // second time.
        QCOMPARE(notes.messages.size(), 2);  // the stored "x" is reported again while opening
        QCOMPARE(child<QLineEdit>(again, "R_1")->text(), QString("2"));
        QCOMPARE(child<QLineEdit>(again, "R_2")->text(), QString("x"));
        QCOMPARE(again->rowInSlot(0)->objectName(), QString("FrmE2"));
        QCOMPARE(text(again, "PUN_2"), QString("3"));
        // The screen fills the shared sheet, which keeps the replayed results and the first place
        // they give.
        QCOMPARE(sheets.sheet('E').first(), QString("Ghana"));
    }

    void chooserOpensEveryGroupModally()
    {
        TempDataFolder folder;
        auto *chooser = new GroupChooser(sheets);
        Navigation::openModal(chooser);
        QCOMPARE(chooser->windowTitle(), QString("Torvelo Alemania 2006 - Grupos & Llave Final - Resolucion Optima 800 x 600"));
        QVERIFY(QTest::qWaitForWindowActive(chooser));
        // Focus starts on button A, and each loop pass expects it on the current button, so Tab
        // must run through the buttons A to H in order.
        QCOMPARE(QApplication::focusWidget(), chooser->button('A'));
        for (char g = 'A'; g <= 'H'; ++g) {
            PictureButton *b = chooser->button(g);
            QCOMPARE(b->pictureText(), QString("GRUPO %1").arg(g));
            // Buttons draw their caption as a picture and leave the plain button text empty.
            QCOMPARE(b->text(), QString());
            QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(QApplication::focusWidget(), b);
            QTest::keyClick(b, Qt::Key_Return);
            QTRY_VERIFY(openScreen(QString("FrmGrupo%1").arg(g)));
            QWidget *screen = openScreen(QString("FrmGrupo%1").arg(g));
            QCOMPARE(screen->windowModality(), Qt::ApplicationModal);
            screen->close();
            // Until the closed screen is really deleted, openScreen could still find it and the
            // chooser might not become active again.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QTRY_VERIFY(QApplication::activeWindow() == chooser);
            b->setFocus();
            QTest::keyClick(b, Qt::Key_Tab);
        }
        // All eight group screens are closed again, leaving only the chooser visible.
        QCOMPARE(visibleScreens(), 1);
    }

    void aScoreBoxHasNoLengthLimit()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        // 40000 digits plus an "x": the box must take the whole line from the file without
        // truncating it, and saving writes it back unchanged before the "*" of the next, empty
        // cell.
        const QString longText = QString(40000, '7') + "x";
        folder.writeLines("torveloB.txt", QStringList{longText});
        GroupScreen screen(sheets.sheet('B'));
        QCOMPARE(child<QLineEdit>(&screen, "R_0")->text(), longText);
        screen.close();
        QVERIFY(folder.bytes("torveloB.txt").startsWith(longText.toLatin1() + "\r\n*\r\n"));
    }

    // Every row's mark, hover text and description follow the cells at each edit: a
    // finished group settles every place, an early one leaves them all open.
    void rowsShowTheirOutlook_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("states");  // by position: Open, Qualified, First, Eliminated
        QStringList upset = kGroupA;
        upset[0] = "0";  // Alemania loses to Costa Rica: Ecuador tops on goals
        QTest::newRow("nothing played") << QStringList() << "OOOO";
        QTest::newRow("first round") << QStringList{"1", "0", "2", "2"} << "OOOO";
        QTest::newRow("as played") << kGroupA << "FEEQ";
        QTest::newRow("re-ranked") << upset << "QEEF";
        QTest::newRow("all goalless: level in every figure") << QStringList(12, "0") << "FQEE";
    }
    void rowsShowTheirOutlook()
    {
        QFETCH(QStringList, cells);
        QFETCH(QString, states);
        TempDataFolder folder;
        GroupScreen screen(sheets.sheet('A'));
        screen.show();
        // From a finished group, so that every mark has to change back when the cells do.
        for (int i = 0; i < 12; ++i)
            screen.scoreBox(i)->setText(kGroupA[i]);
        // cells.value gives an empty string past the list's end, so every box not in the case is
        // cleared, each setText being one edit.
        for (int i = 0; i < 12; ++i)
            screen.scoreBox(i)->setText(cells.value(i));
        std::array<QString, 12> typed;
        std::copy(cells.cbegin(), cells.cend(), typed.begin());
        // The expected outlook is computed straight from the same twelve cells, so the screen must
        // agree with computeOutlook.
        const GroupOutlook expected = computeOutlook('A', typed);
        for (int p = 1; p <= 4; ++p) {
            QFrame *row = child<QFrame>(&screen, QString("FrmA%1").arg(p));
            auto *mark = row->findChild<OutlookMark *>();
            // The mark's state is compared as an index into "OQFE", the same letter order the
            // states column uses.
            QCOMPARE(int(mark->state()), QString("OQFE").indexOf(states[p - 1]));
            QCOMPARE(mark->accessibleName(), expected.of(p).stateText());
            QCOMPARE(row->toolTip(), expected.of(p).sentence());
            QCOMPARE(row->accessibleDescription(), expected.of(p).sentence());
            // Hovering the team's name shows its row's sentence.
            QLabel *name = child<QLabel>(row, QString("A%1").arg(p));
            // A synthetic tooltip request on the name label, so the check does not depend on real
            // hovering.
            QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), name->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(name, &hover);
            QCOMPARE(QToolTip::text(), expected.of(p).sentence());
        }
    }

    void tabRunsThroughTheScoreBoxes()
    {
        TempDataFolder folder;
        GroupScreen screen(sheets.sheet('F'));
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        // Once the window is active, focus starts on the first score box and Tab visits R_1 to
        // R_11 in order.
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("R_0"));
        for (int i = 1; i < 12; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString("R_%1").arg(i));
        }
    }
};

// QTEST_MAIN builds a full application object, which the widgets and tooltips need.
QTEST_MAIN(GroupScreenTest)
#include "tst_groupscreen.moc"
