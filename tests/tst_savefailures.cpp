// What the screens do when their files cannot be read or saved, and pastes into a box.
#include "ui/knockout/BracketScreen.h"
#include "tests/DiskFaults.h"
#include "ui/knockout/FinalsScreen.h"
#include "ui/groups/GroupScreen.h"
#include "core/GroupSheets.h"
#include "tests/GuiSupport.h"
#include "ui/widgets/MessageBoxes.h"
#include "ui/widgets/Navigation.h"
#include "ui/widgets/ScoreBox.h"
#include "tests/TestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A blocking open or read of a pipe would hang: end the test instead.
struct HangGuard {
    // SIGALRM's default action ends the process after twenty seconds; the destructor cancels it
    // once the open has returned.
    HangGuard() { ::alarm(20); }
    ~HangGuard() { ::alarm(0); }
};

// mkfifo fails if the path exists, so callers remove the file first; a failing QCOMPARE here
// leaves only this helper, yet still fails the row.
void makeFifo(const QString &path) { QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0); }

} // namespace

// Each case opens a screen on a temporary data folder, injects a fault, closes the screen and
// checks what the notifier recorded and what is on disk.
class SaveFailuresTest : public QObject {
    Q_OBJECT
    GroupSheets sheets;  // outlive every case, as the program's outlive its screens

    QLineEdit *box(QWidget *s, const QString &name) { return child<QLineEdit>(s, name); }

private slots:
    void initTestCase() { Fonts::install(); }
    void cleanup()
    {
        // Faults are lifted before the screens are closed, so a screen left open by a failed case
        // can save as it closes.
        DiskFaults::lift();
        closeAllScreens();
    }

    // The question is answered from inside the close: at that moment the screen must still be open
    // holding the typed "3", and after the retry the file holds it and no failed save is recorded.
    void failedSaveKeepsTheScreenUntilRetried()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        auto *screen = Navigation::openNew<GroupScreen>(sheets.sheet('B'));
        QTest::keyClicks(box(screen, "R_0"), "3");
        DiskFaults::inject("torveloB.txt", FileFaults::Step::Write, ENOSPC);
        bool openWhileAsked = false;
        QString typedWhileAsked;
        // The answer runs while the question is pending, so it samples the screen's state at that
        // moment.
        notes.answer = [&] {
            openWhileAsked = openScreen("FrmGrupoB") != nullptr;
            typedWhileAsked = box(screen, "R_0")->text();
            // Lifting the fault before answering Retry makes the second write succeed.
            DiskFaults::lift();  // the user frees some space
            return SaveChoice::Retry;
        };
        screen->close();
        settle();
        QCOMPARE(notes.questions.size(), 1);
        QVERIFY(notes.questions.first().contains("torveloB.txt: disco lleno"));
        QVERIFY(openWhileAsked);
        QCOMPARE(typedWhileAsked, QString("3"));
        QVERIFY(!openScreen("FrmGrupoB"));
        QCOMPARE(DataFolder::readLines("torveloB.txt", 1), QStringList{"3"});
        QVERIFY(notes.failedSaves.isEmpty());
    }

    void dismissedQuestionKeepsTheScreenOpen()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        // Twelve scores and two team names make the fourteen lines of a group file; its bytes are
        // kept to prove that neither close rewrote it.
        folder.writeLines("torveloC.txt", QStringList(12, "1") << "Argentina" << "Holanda");
        const QByteArray old = folder.bytes("torveloC.txt");
        auto *screen = Navigation::openNew<GroupScreen>(sheets.sheet('C'));
        box(screen, "R_0")->setText("4");
        DiskFaults::inject("torveloC.txt", FileFaults::Step::Write, EACCES);
        // KeepOpen leaves the screen and its "4" in place; the second close answers
        // CloseWithoutSaving.
        notes.answer = [] { return SaveChoice::KeepOpen; };
        screen->close();
        settle();
        QVERIFY(openScreen("FrmGrupoC"));
        QCOMPARE(box(screen, "R_0")->text(), QString("4"));
        notes.answer = [] { return SaveChoice::CloseWithoutSaving; };
        screen->close();
        settle();
        QVERIFY(!openScreen("FrmGrupoC"));
        QCOMPARE(notes.questions.size(), 2);  // one per closing
        QVERIFY(notes.questions.first().endsWith("permiso denegado"));
        QCOMPARE(folder.bytes("torveloC.txt"), old);
    }

    // The question as shown: three answers; the new one, Escape and the window's close
    // button all go back to the screen with what was typed.
    void questionOffersTheWayBack_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("its button") << "Volver a la pantalla";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close button") << "close";
    }
    // Uses the real message-box notifier; the previous one is restored before the checks, so a
    // failing check does not leave it installed.
    void questionOffersTheWayBack()
    {
        QFETCH(QString, how);
        TempDataFolder folder;
        MessageBoxNotifier boxes;
        Notifier *previous = Notifier::install(&boxes);
        auto *screen = Navigation::openNew<GroupScreen>(sheets.sheet('F'));
        box(screen, "R_0")->setText("2");
        DiskFaults::inject("torveloF.txt", FileFaults::Step::Write, ENOSPC);
        QStringList answers;
        // The question is modal, so this zero timer fires inside it, records every button and
        // answers in the way the row names.
        QTimer::singleShot(0, screen, [&] {
            auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!question)
                return;
            QAbstractButton *named = nullptr;
            for (QAbstractButton *b : question->buttons()) {
                answers << b->text();
                // Only the "its button" row matches a text, so named stays null for the Escape and
                // close rows.
                named = b->text() == how ? b : named;
            }
            if (named)
                named->click();
            else if (how == "escape")
                QTest::keyClick(question, Qt::Key_Escape);
            else
                question->close();
            if (question->isVisible()) {  // not answered: end it rather than hang
                answers << "sin respuesta";
                question->done(0);
            }
        });
        screen->close();
        settle();
        Notifier::install(previous);
        // Sorting makes the check independent of button order; an added "sin respuesta" makes the
        // list differ and the row fail.
        answers.sort();
        QCOMPARE(answers, (QStringList{"Cerrar sin guardar", "Reintentar", "Volver a la pantalla"}));
        QVERIFY(openScreen("FrmGrupoF"));
        QCOMPARE(box(screen, "R_0")->text(), QString("2"));
    }

    // All six files fail together, yet each attempt asks once: the first question answers Retry,
    // the second lifts the faults, so exactly two questions are asked.
    void bracketAsksOnceForItsSixFiles()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        seedGroups(folder);
        auto *screen = Navigation::openNew<BracketScreen>();
        box(screen, "txtOct_1")->setText("2");
        box(screen, "txtOct_2")->setText("0");
        for (const char *name : {"torveloOct.txt", "torveloTEOct.txt", "torveloPENOct.txt", "torvelocuar.txt",
                                 "torveloTEcuar.txt", "torveloPENcuar.txt"})
            DiskFaults::inject(name, FileFaults::Step::Write, EROFS);
        int asked = 0;
        notes.answer = [&] {
            if (++asked == 2)
                DiskFaults::lift();
            return SaveChoice::Retry;
        };
        screen->close();
        settle();
        QCOMPARE(notes.questions.size(), 2);  // the first attempt and the retry, one each
        QVERIFY(!openScreen("FrmgruposLLAVE"));
        // The first two lines of torveloOct.txt are the two typed boxes.
        QCOMPARE(DataFolder::readLines("torveloOct.txt", 2), (QStringList{"2", "0"}));
        QVERIFY(notes.failedSaves.isEmpty());
    }

    // No answer is set, so the notifier's default must close the screen without saving, as the
    // checks expect.
    void finalsCloseWithoutSavingKeepsTheOldFile()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        // The file is seeded with twenty-four asterisks, and its bytes are kept to prove that the
        // close leaves it untouched.
        folder.writeLines("torvelofinal.txt", QStringList(24, "*"));
        const QByteArray old = folder.bytes("torvelofinal.txt");
        auto *screen = Navigation::openNew<FinalsScreen>(QStringList{"Alemania", "Italia", "Francia", "Portugal"});
        box(screen, "txtOct_1")->setText("1");
        DiskFaults::inject("torvelofinal.txt", FileFaults::Step::Write, EIO);
        screen->close();
        settle();
        QCOMPARE(notes.questions.size(), 1);
        QVERIFY(!openScreen("FrmgruposFinales"));
        QCOMPARE(folder.bytes("torvelofinal.txt"), old);
    }

    // Each screen opens at all with a pipe or a huge file in place of its file, says so
    // once, and keeps the old one aside as it closes.
    void unreadableFilesOpenAndSurvive_data()
    {
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("fifo");
        // The pipe rows test that opening never blocks on it; the huge rows test the size limit on
        // reading.
        QTest::newRow("group, pipe") << "FrmGrupoD" << "torveloD.txt" << true;
        QTest::newRow("bracket, pipe") << "FrmgruposLLAVE" << "torveloPENcuar.txt" << true;
        QTest::newRow("finals, pipe") << "FrmgruposFinales" << "torvelofinal.txt" << true;
        QTest::newRow("group, huge") << "FrmGrupoD" << "torveloD.txt" << false;
        QTest::newRow("bracket, huge") << "FrmgruposLLAVE" << "torveloOct.txt" << false;
        QTest::newRow("finals, huge") << "FrmgruposFinales" << "torvelofinal.txt" << false;
    }
    void unreadableFilesOpenAndSurvive()
    {
        QFETCH(QString, screenName);
        QFETCH(QString, fileName);
        QFETCH(bool, fifo);
        TempDataFolder folder;
        RecordingNotifier notes;
        seedGroups(folder);
        const QString path = folder.file(fileName);
        // The file is removed first because mkfifo fails on an existing path and truncate should
        // start from a fresh small file.
        QFile::remove(path);
        if (fifo) {
            makeFifo(path);
        } else {
            folder.writeBytes(fileName, "1\r\n");
            // Extends the file to ten bytes past kMaxFileBytes, the tail reading as zero bytes, so
            // it is just over the limit.
            QCOMPARE(::truncate(QFile::encodeName(path).constData(), DataFolder::kMaxFileBytes + 10), 0);
        }
        {
            // The guard covers only the open, where a blocking read of the pipe would hang.
            HangGuard guard;
            if (screenName == "FrmGrupoD")
                Navigation::openNew<GroupScreen>(sheets.sheet('D'));
            else if (screenName == "FrmgruposLLAVE")
                Navigation::openNew<BracketScreen>();
            else
                Navigation::openNew<FinalsScreen>(QStringList{"Alemania", "Italia", "Francia", "Portugal"});
        }
        QWidget *screen = openScreen(screenName);
        QVERIFY(screen);
        QCOMPARE(notes.unreadable.size(), 1);
        QVERIFY(notes.unreadable.first().contains(path));
        // The message must name the aside copy as fileName + ".ilegible-" + a suffix; the suffix
        // is cut up to the end of its line, so "torveloD.txt.ilegible-X\nmore" gives "X".
        const QString keptAs = notes.unreadable.first().section(fileName + ".ilegible-", 1, 1).section('\n', 0, 0);
        QVERIFY(!keptAs.isEmpty());
        screen->close();
        settle();
        QVERIFY(!openScreen(screenName));
        QFileInfo aside(path + ".ilegible-" + keptAs);
        QVERIFY(aside.exists());
        // A huge file set aside keeps its size above the limit; a pipe's reported size does not
        // exceed it.
        QCOMPARE(aside.size() > DataFolder::kMaxFileBytes, !fifo);
        // Closing writes a regular file at the original path.
        QVERIFY(QFileInfo(path).isFile());
        // Still one: closing does not report the unreadable file again.
        QCOMPARE(notes.unreadable.size(), 1);
        QVERIFY(notes.questions.isEmpty());
    }

    void pasteKeepsTheFirstLine_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("keys") << "keys";
        QTest::newRow("context menu") << "menu";
        QTest::newRow("drop") << "drop";
    }
    void pasteKeepsTheFirstLine()
    {
        QFETCH(QString, how);
        TempDataFolder folder;
        RecordingNotifier notes;
        auto *screen = Navigation::openNew<GroupScreen>(sheets.sheet('E'));
        auto *r = qobject_cast<ScoreBox *>(box(screen, "R_0"));
        QVERIFY(r);
        r->setFocus();
        // Only "3", the part before the first line break, must reach the box, whichever way the
        // text arrives.
        const QString copied = QStringLiteral("3\r\n4\n");  // a spreadsheet cell, and more
        if (how == "keys") {
            QGuiApplication::clipboard()->setText(copied);
            QTest::keySequence(r, QKeySequence::Paste);
        } else if (how == "menu") {
            QGuiApplication::clipboard()->setText(copied);
            QMenu *menu = r->contextMenu();
            auto *paste = menu->findChild<QAction *>("edit-paste");
            QVERIFY(paste);
            paste->trigger();
            // contextMenu hands the menu to the caller, which deletes it.
            delete menu;
        } else {
            QMimeData data;
            data.setText(copied);
            const QPoint at(r->width() / 2, r->height() / 2);
            // A drag enter is sent before the drop, in the same order as a real drag, at the box's
            // centre.
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(r, &enter);
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(r, &drop);
        }
        QCOMPARE(r->text(), QString("3"));
        // The sheet's first cell follows the box, so the pasted text reached the model as well as
        // the widget.
        QCOMPARE(screen->sheet().cell(0), QString("3"));
        QVERIFY(notes.messages.isEmpty());  // "3" is a whole number: no complaint
        screen->close();
        settle();
        // Closing saves the pasted "3" as the first line of torveloE.txt.
        QCOMPARE(DataFolder::readLines("torveloE.txt", 1), QStringList{"3"});
    }
};

QTEST_MAIN(SaveFailuresTest)
#include "tst_savefailures.moc"
