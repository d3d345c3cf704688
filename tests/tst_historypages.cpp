/*
 * Checks the history screens: every poster on the directory opens its edition's page, each page
 * agrees with its ReferenceData record, the Brasil 1950 page raises its information box once per
 * opening, and every page fits its text. Cases look records up by page name, open the directory
 * modally through Navigation, click a PictureButton and then find the new window with openScreen.
 * The cleanup slot closes every screen after each case, so no case starts with a window left by
 * another.
 */
#include "tests/GuiSupport.h"
#include "ui/reference/HistoryPages.h"
#include "ui/widgets/Navigation.h"
#include "tests/PageFit.h"
#include "ui/widgets/PictureButton.h"
#include "ui/reference/ReferenceData.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QLabel>

// The text helper reads a named QLabel child; it expects the label to exist.
class HistoryPagesTest : public QObject {
    Q_OBJECT

    QString text(QWidget *s, const QString &name) { return child<QLabel>(s, name)->text(); }

private slots:
    void initTestCase() { Fonts::install(); }
    // Runs after every case, so a directory still open cannot stay the active window that a later
    // case checks.
    void cleanup() { closeAllScreens(); }

    // One row per poster: grid row and column, button name, the label beside it, the page's object
    // name, the name used in the page's title and caption, and the paragraph count its record must
    // hold. In row 3 Command14 comes before Command13, so the button number does not follow the
    // calendar; the grid column does.
    void everyPosterOpensItsPage_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("captionName");
        QTest::addColumn<int>("paragraphs");
        const struct {
            int r, c;
            const char *b, *l, *p, *n;
            int count;
        } rows[] = {
            {1, 1, "Command1", "Uruguay 1930", "FrmUruguay30", "Uruguay 1930", 6},
            {1, 2, "Command2", "Italia 1934", "FrmItalia34", "Italia 1934", 7},
            {1, 3, "Command3", "Francia 1938", "FrmFrancia38", "Francia 1938", 7},
            {1, 4, "Command4", "Brasil 1950", "FrmBrasil50", "Brasil 1950", 5},
            {1, 5, "Command5", "Suiza 1954", "FrmSuiza54", "Suiza 1954", 3},
            {1, 6, "Command6", "Suecia 1958", "FrmSuecia58", "Suecia 1958", 5},
            {2, 1, "Command7", "Chile 1962", "FrmChile62", "Chile 1962", 3},
            {2, 2, "Command8", "Inglaterra 1966", "FrmInglaterra66", "Inglaterra 1966", 3},
            {2, 3, "Command9", "Mexico 70", "FrmMexico70", "Mexico 1970", 4},
            {2, 4, "Command10", "Alemania 1974", "FrmAlemania74", "Alemania 1974", 3},
            {2, 5, "Command11", "Argentina 1978", "FrmArgentina78", "Argentina 1978", 1},
            {2, 6, "Command12", "España 1982", "FrmEspaña82", "España 1982", 3},
            {3, 1, "Command14", "Mexico 1986", "FrmMexico86", "Mexico 1986", 1},
            {3, 2, "Command13", "Italia 1990", "FrmItalia90", "Italia 1990", 3},
            {3, 3, "Command15", "Estados Unidos 1994", "FrmUsa94", "USA 1994", 3},
            {3, 4, "Command16", "Francia 1998", "FrmFrancia98", "Francia 1998", 3},
            {3, 5, "Command17", "Korea-Japon 2002", "FrmKorea02", "Korea-Japon 2002", 2},
        };
        // Rows are named by page, so a failure names the edition; the texts go through fromUtf8
        // because some hold letters such as the ñ in España.
        for (const auto &r : rows)
            QTest::newRow(r.p) << r.r << r.c << r.b << QString::fromUtf8(r.l) << QString::fromUtf8(r.p)
                               << QString::fromUtf8(r.n) << r.count;
    }
    void everyPosterOpensItsPage()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, button);
        QFETCH(QString, label);
        QFETCH(QString, page);
        QFETCH(QString, captionName);
        QFETCH(int, paragraphs);
        RecordingNotifier notes;
        // The record is checked against the table before any window opens, so a wrong record is
        // reported apart from a wrong screen.
        const EditionRecord *record = ReferenceData::edition(page);
        QVERIFY(record);
        QCOMPARE(record->row, row);
        QCOMPARE(record->column, column);
        QCOMPARE(record->paragraphs.size(), paragraphs);
        auto *directory = new HistoryDirectory;
        Navigation::openModal(directory);
        auto *b = child<PictureButton>(directory, button);
        // The label's name is Label plus the button's number: mid(7) drops the seven letters of
        // "Command", so "Command12" gives "Label12".
        QCOMPARE(text(directory, "Label" + button.mid(7)), label);
        QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(b, Qt::LeftButton);
        QWidget *opened = openScreen(page);
        QVERIFY(opened);
        // The title uses the caption name, not the poster label: the Mexico 70 poster opens a page
        // titled with "Mexico 1970".
        QCOMPARE(opened->windowTitle(), QString("Torvelo Alemania 2006 - Mundial de %1 - Resolucion Optima 800 x 600").arg(captionName));
        QCOMPARE(text(opened, "LabelTitulo"), captionName + ":");
        QVERIFY(text(opened, "LabelPor").startsWith("(Por "));
        QCOMPARE(text(opened, "LabelEpigrafe"), record->photoCaption);
        // Only the Brasil 1950 page raises an information box; QTRY polls for it, so a box that
        // arrives after the page shows is still counted.
        QTRY_COMPARE(notes.informations.size(), page == "FrmBrasil50" ? 1 : 0);
        // The page's Salir action closes it; settle lets the close finish before the directory is
        // expected to be active again.
        opened->findChild<QAction *>("Salir")->trigger();
        settle();
        QTRY_COMPARE(QApplication::activeWindow(), directory);
    }

    void directoryLayoutAndTheLastPoster()
    {
        RecordingNotifier notes;
        auto *directory = new HistoryDirectory;
        Navigation::openModal(directory);
        QCOMPARE(directory->windowTitle(),
                 QString("Torvelo Alemania 2006- Pantalla de la Historia de los Mundiales - Resolucion Optima 800 x 600"));
        // 18 buttons, one more than the 17 table rows; the extra one is Command18, checked below.
        QCOMPARE(directory->findChildren<PictureButton *>().size(), 18);
        // Command14 (1986) stands before Command13 (1990): place follows the calendar.
        QVERIFY(child<QWidget>(directory, "Command14")->x() < child<QWidget>(directory, "Command13")->x());
        // Command7 begins the second row, so it sits lower than Command6, the last of the first
        // row.
        QVERIFY(child<QWidget>(directory, "Command7")->y() > child<QWidget>(directory, "Command6")->y());
        auto *last = child<PictureButton>(directory, "Command18");
        QCOMPARE(text(directory, "Label18"), QString("Alemania 2006"));
        QCOMPARE(last->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(last, Qt::LeftButton);
        // Lets any window the click might open appear before the count; the directory must stay
        // the only one and no message may be shown.
        QCoreApplication::processEvents();
        QCOMPARE(visibleScreens(), 1);
        QVERIFY(notes.messages.isEmpty());
    }

    void brasil50GreetsOncePerOpening()
    {
        RecordingNotifier notes;
        auto *directory = new HistoryDirectory;
        Navigation::openModal(directory);
        // openPage opens the page directly, without a click on its poster.
        QWidget *page = directory->openPage("FrmBrasil50");
        QTRY_COMPARE(notes.informations.size(), 1);
        QCOMPARE(notes.informations[0].title, QString("Información 2da Guerra Mundial"));
        // The long text is checked by its start, a middle piece and its end; the double space in
        // the middle piece is part of the text.
        const QString text = notes.informations[0].text;
        QVERIFY(text.startsWith("Sin Mundiales en 1942 y 1946 ¿Por que?\n\n* Catorce meses"));
        QVERIFY(text.contains("por el otro los  Países del Eje"));
        QVERIFY(text.endsWith("el lapso sin los Mundiales de 1942 y 1946. "));
        // Coming back to the page (the box closed, another window in between) does not repeat it.
        page->hide();
        // Hiding, showing and activating the same page, then waiting 20 ms, is not a new opening,
        // so the count must stay at one.
        page->show();
        page->activateWindow();
        QTest::qWait(20);
        QCOMPARE(notes.informations.size(), 1);
        // A real close followed by a fresh openPage is a new opening and raises the box again,
        // giving two.
        page->close();
        settle();
        directory->openPage("FrmBrasil50");
        QTRY_COMPARE(notes.informations.size(), 2);
    }

    // Every page shows all its text at its own size, without a scroll bar, with the photo
    // in the right half, and fills its place without leaving a band empty.
    void everyPageFitsItsText_data()
    {
        QTest::addColumn<QString>("page");
        // Records with an empty page name have no page, so they get no row.
        for (const EditionRecord &r : ReferenceData::editions()) {
            if (!r.page.isEmpty())
                QTest::newRow(qPrintable(r.page)) << r.page;
        }
    }
    void everyPageFitsItsText()
    {
        QFETCH(QString, page);
        // The page is built straight from its record, without the directory.
        auto *screen = new EditionPage(*ReferenceData::edition(page));
        screen->show();
        settle();
        // Both PageFit calls return an empty string when the page passes and a description of the
        // problem otherwise, which becomes the failure message.
        const QString scrolling = PageFit::scrollingBlock(screen);
        const QString band = PageFit::emptyBand(screen->surface(), 86, 40);
        // Everything is measured before the close and checked after it, so a failing check, which
        // returns at once, never leaves the page shown.
        const QRect photo = child<QWidget>(screen, "ImageFoto_marco")->geometry();
        const QRect caption = child<QWidget>(screen, "LabelEpigrafe")->geometry();
        const int half = screen->surface()->width() / 2;
        screen->close();
        settle();
        QVERIFY2(scrolling.isEmpty(), qPrintable(scrolling));
        QVERIFY2(band.isEmpty(), qPrintable(band));
        // Beside full-width paragraphs the photo keeps to the right half.
        bool fullWidth = false;
        // Any paragraph placed other than "side" counts as full width; a page whose paragraphs are
        // all "side" skips the half check.
        for (const EditionParagraph &p : ReferenceData::edition(page)->paragraphs)
            fullWidth = fullWidth || p.place != "side";
        if (fullWidth)
            QVERIFY(photo.left() >= half && caption.left() >= half);
        // On every page the caption sits below the photo.
        QVERIFY(caption.top() > photo.bottom());
    }

    void uruguayFollowsItsStructure()
    {
        const EditionRecord *r = ReferenceData::edition("FrmUruguay30");
        // Uruguay 1930 has six paragraphs: one at the top, four beside the photo, one at the
        // bottom.
        const QStringList places = {"top", "side", "side", "side", "side", "bottom"};
        const QStringList openings = {"El 21 de Mayo de 1904 fue el día elegido para empezar una larguísima historia.",
                                      "Entre algunas idas y vueltas el proyecto fracasa",
                                      "En el Congreso de 1928 en Ámsterdam", "Los países que estaban postulados",
                                      "Rumania, Francia y Bélgica, viajaban en el transatlántico Conte Verde",
                                      "Fueron 13 los participantes divididos en 4 grupos."};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(r->paragraphs[i].place, places[i]);
            // On failure the message shows the first 60 characters of the paragraph found.
            QVERIFY2(r->paragraphs[i].text.startsWith(openings[i]), qPrintable(r->paragraphs[i].text.left(60)));
        }
        // The double space in the Mexico 1986 caption is part of the expected text.
        QCOMPARE(ReferenceData::edition("FrmMexico86")->photoCaption,
                 QString("El mejor Jugador de la Selección  Argentina alza sus brazos junto a la Copa que ganaría su equipo "
                         "por segunda vez en su Historia."));
        QCOMPARE(ReferenceData::edition("FrmFrancia98")->photoCaption,
                 QString("La celebración de los \"Galos\" luego de vencer a Brasil."));
    }
};

// QTEST_MAIN builds a QApplication, which the widgets these cases open need.
QTEST_MAIN(HistoryPagesTest)
#include "tst_historypages.moc"
