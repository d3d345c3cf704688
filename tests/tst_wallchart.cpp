// The wallchart as a user gets it: a one-page PDF whose words are text, a 300 dpi PNG,
// a failed export explained in Spanish, and the main menu's commands for it.

#include "core/GroupOutlook.h"
#include "core/GroupSheets.h"
#include "tests/GuiSupport.h"
#include "ui/shell/MainMenu.h"
#include "tools/screenshots/SampleData.h"
#include "tests/TestSupport.h"
#include "core/TournamentSnapshot.h"
#include "ui/wallchart/WallchartExport.h"
#include "ui/wallchart/WallchartPage.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QFileDialog>
#include <QImageReader>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTimer>

#include <csignal>
#include <sys/resource.h>

namespace {

// Runs an external tool to completion, waiting up to 60 seconds. On a timeout or a non-zero exit
// it returns a bracketed message with the tool's error output instead of text, so checks against
// the text fail and show why.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The whole PDF's text as UTF-8, written to standard output through the "-" argument.
QString pdfText(const QString &pdf) { return run(PDFTOTEXT, {"-enc", "UTF-8", pdf, "-"}); }

// The words printed inside a part of the page given in millimetres.
QString pdfTextIn(const QString &pdf, const QRectF &mm)
{
    // Millimetres to points: v / 25.4 * 72, rounded. For example, 100 mm gives 283.46, which
    // rounds to 283. With `-r 72` one pixel is one point, so the crop box given to pdftotext is in
    // points.
    auto pt = [](double v) { return QString::number(qRound(v / 25.4 * 72)); };
    return run(PDFTOTEXT, {"-enc", "UTF-8", "-r", "72", "-x", pt(mm.x()), "-y", pt(mm.y()), "-W", pt(mm.width()), "-H",
                           pt(mm.height()), pdf, "-"});
}

// Every word of the page with its box, in millimetres.
QList<std::pair<QString, QRectF>> pdfWords(const QString &pdf)
{
    // Parses pdftotext's `-bbox` output, in which each word carries its box in points.
    QList<std::pair<QString, QRectF>> words;
    static const QRegularExpression word(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
    auto it = word.globalMatch(run(PDFTOTEXT, {"-enc", "UTF-8", "-bbox", pdf, "-"}));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // Points back to millimetres: 72 pt gives 25.4 mm. The two corners then build the word's
        // rectangle.
        auto mm = [&m](int i) { return m.captured(i).toDouble() * 25.4 / 72; };
        words.append({m.captured(5), QRectF(QPointF(mm(1), mm(2)), QPointF(mm(3), mm(4)))});
    }
    return words;
}

// Returns -1 when pdfinfo reports no page count, which includes the case where `run` returned its
// failure message.
int pdfPages(const QString &pdf)
{
    const QString info = run(PDFINFO, {pdf});
    const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A size limit on written files makes writing fail half-way, like a full disk.
class FileSizeLimit {
public:
    // Keeps the current limit to restore later, then lowers only the soft limit to `bytes`.
    // `SIGXFSZ` is ignored so that a write past the limit fails with an error instead of ending
    // the test process.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Puts back the earlier limit and signal handler; the test scopes an instance with braces so
    // the limit is lifted before the file is read back.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_old{};
    void (*m_handler)(int) = nullptr;
};

} // namespace

class WallchartTest : public QObject {
    Q_OBJECT
    GroupSheets sheets;  // outlive every case, as the program's outlive its screens

private slots:
    void initTestCase() { Fonts::install(); }
    void cleanup() { closeAllScreens(); }

    // A complete sample tournament exported as PDF must give one A4 page and no notice. The
    // podium's names must be readable as text in the podium area.
    void pdfIsOnePageWithTheChampionAsText()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        // Fills the data folder with the chosen sample; the exporter reads the tournament from
        // those files.
        SampleData::prepare(SampleData::Kind::Complete, sheets);
        const QString pdf = folder.file("planilla.pdf");
        QVERIFY(Wallchart::exportTo(pdf, Wallchart::Format::Pdf));
        QVERIFY(notes.messages.isEmpty());
        QCOMPARE(pdfPages(pdf), 1);
        QVERIFY(run(PDFINFO, {pdf}).contains("(A4)"));

        const QString podium = pdfTextIn(pdf, Wallchart::podiumAreaMm());
        QVERIFY2(podium.contains("Italia") && podium.contains("Campeón"), qPrintable(podium));
        QVERIFY(podium.contains("Francia") && podium.contains("Sub Campeón"));
        QVERIFY(podium.contains("Alemania") && podium.contains("Tercero"));
        const QString all = pdfText(pdf);
        QVERIFY(all.contains("Torvelo Alemania 2006"));
        QVERIFY(all.contains("Serbia y Montenegro"));
        QVERIFY(all.contains("9 de Julio - 16:00 Hs. · Berlin"));
        // "TE" and "pen." are looked for anywhere in the page text.
        QVERIFY(all.contains("TE") && all.contains("pen."));
        // Written aside and moved into place: nothing else is left in the folder.
        QVERIFY(!QDir(folder.path()).entryList({"*.pdf.*", "*~"}, QDir::Files).size());
    }

    // Nothing typed yet: every place is drawn, with every knockout date and venue.
    void emptyTournamentShowsEveryFixture()
    {
        // No sample is prepared, so the export draws from an empty data folder.
        TempDataFolder folder;
        RecordingNotifier notes;
        const QString pdf = folder.file("vacia.pdf");
        QVERIFY(Wallchart::exportTo(pdf, Wallchart::Format::Pdf));
        QCOMPARE(pdfPages(pdf), 1);
        const QString all = pdfText(pdf).simplified();
        for (const KnockoutMatch &m : TournamentData::knockoutMatches())
            QVERIFY2(all.contains(m.dateTime + " · " + m.venue), qPrintable(m.dateTime));
        // The QByteArray holds the eight group letters, with no trailing null among them.
        for (char g : QByteArrayLiteral("ABCDEFGH"))
            QVERIFY(all.contains(QString("GRUPO %1").arg(g)));
        const QString podium = pdfTextIn(pdf, Wallchart::podiumAreaMm());
        QVERIFY(podium.contains("Campeón"));
        for (const TeamEntry &t : TournamentData::teams())
            QVERIFY2(!podium.contains(t.displayName), qPrintable(t.displayName));
        // The export does not create this data file in an empty folder.
        QVERIFY(!QFile::exists(folder.file("torvelollave.txt")));
    }

    // Beside every table row its mark, clear of every word; the team's name whole before
    // it. In the last round each half's notes on the open teams keep to their own place.
    void outlookMarksAndNotesKeepClear_data()
    {
        // Three samples: no match played, the last group round underway, and every group finished.
        QTest::addColumn<int>("sample");
        QTest::newRow("nothing played") << int(SampleData::Kind::None);
        QTest::newRow("last round") << int(SampleData::Kind::GroupsInLastRound);
        QTest::newRow("groups done") << int(SampleData::Kind::GroupsDone);
    }
    void outlookMarksAndNotesKeepClear()
    {
        QFETCH(int, sample);
        TempDataFolder folder;
        RecordingNotifier notes;
        SampleData::prepare(SampleData::Kind(sample), sheets);
        const QString pdf = folder.file("planilla.pdf");
        QVERIFY(Wallchart::exportTo(pdf, Wallchart::Format::Pdf));
        const auto words = pdfWords(pdf);
        // More than a hundred words rules out an empty result, which would make the loops below
        // pass vacuously.
        QVERIFY(words.size() > 100);
        const TournamentSnapshot s = TournamentSnapshot::fromFiles();
        // For each of the 8 groups × 4 table rows, no word may touch the row's mark. The words
        // whose centres fall in the name area, joined by spaces, must equal the team's
        // group-screen name.
        for (int g = 0; g < 8; ++g) {
            for (int rank = 0; rank < 4; ++rank) {
                const QRectF mark = Wallchart::outlookMarkAreaMm(g, rank);
                const QRectF name = Wallchart::rowNameAreaMm(g, rank);
                QStringList inName;
                for (const auto &[w, box] : words) {
                    QVERIFY2(!box.intersects(mark), qPrintable(QString("%1 runs into a mark").arg(w)));
                    if (name.contains(box.center()))
                        inName << w;
                }
                QCOMPARE(inName.join(' '), s.groups[g].rows[rank].team->groupScreenName);
            }
        }
        // The left half covers groups 0 to 3 and the right half groups 4 to 7. A half has notes
        // only when one of its groups is in its last round with a team whose state is Open.
        for (bool right : {false, true}) {
            const QRectF area = Wallchart::outlookNotesAreaMm(right);
            bool open = false;
            for (int g = right ? 4 : 0; g < (right ? 8 : 4); ++g) {
                const GroupOutlook o = computeOutlook(s.groups[g].group, s.groups[g].cells);
                for (const TeamOutlook &t : o.teams)
                    open = open || (o.lastRound() && t.state == OutlookState::Open);
            }
            int inside = 0;
            for (const auto &[w, box] : words) {
                if (box.intersects(area)) {
                    // Any word touching the notes area must lie wholly inside it.
                    QVERIFY2(area.contains(box), qPrintable(QString("%1 crosses the notes' edge").arg(w)));
                    ++inside;
                }
            }
            // Some word inside the area exactly when a note is expected, and none otherwise.
            QCOMPARE(inside > 0, open);
        }
    }

    void pngIsTheA4PageAt300Dpi()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        SampleData::prepare(SampleData::Kind::MidKnockout, sheets);
        // The upper-case extension must still be recognised as PNG.
        const QString png = folder.file("planilla.PNG");
        QCOMPARE(Wallchart::formatOf(png), Wallchart::Format::Png);
        QVERIFY(Wallchart::exportTo(png, Wallchart::formatOf(png)));
        QImageReader reader(png);
        // The reader detects the format from the file's bytes, so this checks the content and not
        // just the name.
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage image = reader.read();
        // A4 landscape at 300 dpi: 297 mm / 25.4 × 300 = 3507.9 rounds to 3508, and 210 mm gives
        // 2480.3, which rounds to 2480.
        QCOMPARE(image.size(), QSize(3508, 2480));
        QCOMPARE(Wallchart::pngSize(), QSize(3508, 2480));
        // 300 dpi is about 11811 dots per metre; multiplying by 0.0254 gives back 300.
        QCOMPARE(qRound(image.dotsPerMeterX() * 0.0254), 300);
        // White paper at the corner, the night-blue title band at the top.
        QCOMPARE(image.pixelColor(10, 10), QColor(Qt::white));
        // x = 1754 is half of the 3508-pixel width, the middle of the top band.
        QVERIFY(image.pixelColor(1754, 135).blue() < 0x70);
    }

    void failedExportSaysWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        // The `planilla.pdf` folder is made in every row. The first row exports onto it, and the
        // others check that it is left in place.
        QTest::newRow("a folder in place of the file") << "planilla.pdf" << "ya existe una carpeta con ese nombre";
        QTest::newRow("a folder that does not exist") << "falta/planilla.pdf" << "no existe";
        QTest::newRow("no name") << "" << "no se indicó el nombre del archivo";
    }
    void failedExportSaysWhy()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        TempDataFolder folder;
        RecordingNotifier notes;
        QVERIFY(QDir(folder.path()).mkdir("planilla.pdf"));
        // An empty name gives a null path instead of the folder's own path.
        const QString path = name.isEmpty() ? QString() : folder.file(name);
        QVERIFY(!Wallchart::exportTo(path, Wallchart::Format::Pdf));
        // Exactly one notice, with the export title and a reason that names the failure.
        QCOMPARE(notes.messages.size(), 1);
        QCOMPARE(notes.messages[0].title, QString("Exportar planilla"));
        QVERIFY2(notes.messages[0].text.startsWith("No se pudo exportar la planilla"), qPrintable(notes.messages[0].text));
        QVERIFY2(notes.messages[0].text.contains(reason), qPrintable(notes.messages[0].text));
        QVERIFY(QFileInfo(folder.file("planilla.pdf")).isDir());
    }

    // Writing fails half-way: the user is told, and the earlier export stays whole.
    void writeFailureKeepsTheOldFile()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        SampleData::prepare(SampleData::Kind::Complete, sheets);
        folder.writeBytes("planilla.png", "earlier export");
        {
            // 16 × 1024 = 16384 bytes may be written before writes fail.
            FileSizeLimit limit(16 * 1024);
            QVERIFY(!Wallchart::exportTo(folder.file("planilla.png"), Wallchart::Format::Png));
        }
        // The earlier file keeps its bytes, and the listing below shows no partly written file
        // beside it.
        QCOMPARE(folder.bytes("planilla.png"), QByteArray("earlier export"));
        QCOMPARE(notes.messages.size(), 1);
        QVERIFY2(notes.messages[0].text.contains("no se pudo escribir el archivo completo"),
                 qPrintable(notes.messages[0].text));
        QCOMPARE(QDir(folder.path()).entryList({"planilla*"}, QDir::Files), QStringList{"planilla.png"});
    }

    // The print path draws the same single page on whatever the printer is.
    void printsOnePage()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        SampleData::prepare(SampleData::Kind::Complete, sheets);
        // An A3 landscape printer writing PDF, a different paper from the A4 export, must still
        // get a single page.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A3));
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setOutputFileName(folder.file("impresa.pdf"));
        QVERIFY(Wallchart::print(printer, TournamentSnapshot::fromFiles()));
        QCOMPARE(pdfPages(folder.file("impresa.pdf")), 1);
        QVERIFY(run(PDFINFO, {folder.file("impresa.pdf")}).contains("(A3)"));
        QVERIFY(pdfText(folder.file("impresa.pdf")).contains("Italia"));
    }

    void mainMenuOffersBothCommands()
    {
        TempDataFolder folder;
        MainMenu menu(sheets);
        QMenu *archivo = menu.menuBar()->findChild<QMenu *>("archivo");
        QVERIFY(archivo);
        QStringList items;
        for (QAction *a : archivo->actions())
            items << (a->isSeparator() ? QString("-") : a->text().remove('&'));
        QCOMPARE(items,
                 QStringList({"Imprimir planilla…", "Vista previa de impresión…", "Exportar planilla…", "-", "Salir"}));
        auto *imprimir = archivo->findChild<QAction *>("imprimirPlanilla");
        auto *vistaPrevia = archivo->findChild<QAction *>("vistaPreviaPlanilla");
        auto *exportar = archivo->findChild<QAction *>("exportarPlanilla");
        QVERIFY(imprimir && vistaPrevia && exportar);
        // Print uses the platform's standard print key; preview and export have fixed shortcuts.
        QCOMPARE(imprimir->shortcut(), QKeySequence(QKeySequence::Print));
        QCOMPARE(vistaPrevia->shortcut(), QKeySequence("Ctrl+Shift+P"));
        QCOMPARE(exportar->shortcut(), QKeySequence("Ctrl+E"));
        // The letters the open menu answers to (I, V, E) differ from each other and from
        // "Salir"; a screen reader says each entry's text without its mark.
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(archivo);
        for (int i = 0; i < 3; ++i) {
            // `&` at index 0 puts the mnemonic on each entry's first letter.
            QCOMPARE(archivo->actions().at(i)->text().indexOf('&'), 0);
            QVERIFY(!archivo->actions().at(i)->statusTip().isEmpty());
            // The accessible name must equal the entry's text without the `&`.
            QCOMPARE(spoken->child(i)->text(QAccessible::Name), items.at(i));
        }
    }

    // Ctrl+Shift+P shows the one landscape page that printing would give, before any paper.
    void previewFromTheKeyboard()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        SampleData::prepare(SampleData::Kind::Complete, sheets);
        MainMenu menu(sheets);
        menu.show();
        QApplication::setActiveWindow(&menu);
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        QString title;
        int pages = 0;
        // Starts at Portrait so that a Landscape result can only come from the preview.
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        bool named = false;
        // Queued before the key press. The shortcut's modal dialog runs its own event loop, which
        // fires this timer while the dialog is active. The lambda reads the dialog and rejects it,
        // so `keyClick` returns. With no dialog open, the values keep their defaults and the
        // checks fail.
        QTimer::singleShot(0, &menu, [&] {
            auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
            if (auto *page = dialog ? dialog->findChild<QPrintPreviewWidget *>() : nullptr) {
                title = dialog->windowTitle();
                pages = page->pageCount();
                orientation = page->orientation();
                named = !page->accessibleName().isEmpty();
                dialog->reject();
            }
        });
        QTest::keyClick(&menu, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(title, QString("Vista previa de impresión"));
        QCOMPARE(pages, 1);
        QCOMPARE(orientation, QPageLayout::Landscape);
        QVERIFY(named);
        QVERIFY(notes.messages.isEmpty());
    }

    // Ctrl+E opens the save dialog on planilla-torvelo.pdf in the documents folder;
    // choosing a PNG name there writes the picture.
    void exportDialogFromTheKeyboard()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        SampleData::prepare(SampleData::Kind::Complete, sheets);
        MainMenu menu(sheets);
        menu.show();
        QApplication::setActiveWindow(&menu);
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        QString offered, title;
        const QString target = folder.file("desde-el-menu.png");
        // Fires inside the file dialog's event loop. It records the title and the offered file,
        // picks the second name filter and the target name, and accepts through the `accept` slot.
        QTimer::singleShot(0, &menu, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            title = dialog->windowTitle();
            offered = dialog->selectedFiles().value(0);
            dialog->selectNameFilter(dialog->nameFilters().value(1));
            dialog->selectFile(target);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QTest::keyClick(&menu, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(title, QString("Exportar planilla"));
        QCOMPARE(QFileInfo(offered).fileName(), QString("planilla-torvelo.pdf"));
        // The offered file must sit in the same folder as `Wallchart::defaultPath()`.
        QCOMPARE(QFileInfo(offered).absolutePath(), QFileInfo(Wallchart::defaultPath()).absolutePath());
        QVERIFY(notes.messages.isEmpty());
        // A 3508 × 2480 image at the chosen name shows that the accepted dialog wrote the picture
        // there.
        QCOMPARE(QImageReader(target).size(), QSize(3508, 2480));
    }
};

// A full GUI application, since the menu, dialogs and preview need real windows.
QTEST_MAIN(WallchartTest)
#include "tst_wallchart.moc"
