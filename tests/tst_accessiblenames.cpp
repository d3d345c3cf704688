// What a screen reader hears: every control a user reads or edits names itself in
// Spanish, and the names follow what the screen shows.

#include "ui/widgets/AccessibleNames.h"
#include "ui/knockout/BracketScreen.h"
#include "ui/knockout/FinalsScreen.h"
#include "ui/groups/GroupChooser.h"
#include "ui/groups/GroupScreen.h"
#include "core/GroupSheets.h"
#include "tests/GuiSupport.h"
#include "ui/reference/HistoryPages.h"
#include "ui/prode/ParticipantsScreen.h"
#include "ui/prode/ProdeTableScreen.h"
#include "ui/shell/MainMenu.h"
#include "ui/widgets/Pictures.h"
#include "ui/reference/ReferenceData.h"
#include "ui/groups/StageChooser.h"
#include "ui/reference/TeamPages.h"
#include "tests/TestSupport.h"
#include "ui/reference/VenueDirectory.h"
#include "ui/reference/VenuePages.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <memory>

namespace {

// Asks Qt's accessibility layer for the interface a screen reader would get for `w` and returns
// its text of the chosen kind, the name by default. A null widget, or one without an interface,
// yields "<no control>", so a control that cannot be found fails a comparison with a readable
// value instead of dereferencing null.
QString spoken(QWidget *w, QAccessible::Text what = QAccessible::Name)
{
    QAccessibleInterface *iface = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    return iface ? iface->text(what) : QStringLiteral("<no control>");
}

// Finds the control by object name under `screen` through child<QWidget> and speaks it as above;
// if the lookup gives null, the result is "<no control>".
QString spoken(QWidget *screen, const QString &name, QAccessible::Text what = QAccessible::Name)
{
    return spoken(child<QWidget>(screen, name), what);
}

// Sets the box's text with setText rather than key presses, so the checks that follow see how the
// screen reacts to the new text, not to typing.
void type(QWidget *screen, const QString &box, const QString &text)
{
    auto *b = child<QLineEdit>(screen, box);
    b->setText(text);
}

} // namespace

// Each case builds its screens over a fresh TempDataFolder and, where the screen may report
// something, a RecordingNotifier; cleanup closes every screen after each case.
class AccessibleNamesTest : public QObject {
    Q_OBJECT
    GroupSheets sheets;  // outlive every case, as the program's outlive its screens

private slots:
    // Runs once, before the first case builds any screen.
    void initTestCase() { Fonts::install(); }
    void cleanup() { closeAllScreens(); }

    // Columns: group letter, score box object name, expected name, expected description. Boxes
    // pair up by match: R_0 and R_1 are the two sides of match 1, R_8 and R_9 of match 5, R_10 and
    // R_11 of match 6. An empty description, as in the group C row, skips the description check.
    void groupScoreBoxesNameTeamOpponentAndMatch_data()
    {
        QTest::addColumn<char>("group");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("first box") << 'A' << "R_0" << "Alemania, goles ante Costa Rica, partido 1"
                                   << "9 de Junio - 13:00 Hs., Munich";
        QTest::newRow("away box") << 'A' << "R_1" << "Costa Rica, goles ante Alemania, partido 1"
                                  << "9 de Junio - 13:00 Hs., Munich";
        QTest::newRow("Ecuador at home") << 'A' << "R_8" << "Ecuador, goles ante Alemania, partido 5"
                                         << "20 de Junio - 11:00 Hs., Berlín";
        QTest::newRow("last box") << 'A' << "R_11" << "Polonia, goles ante Costa Rica, partido 6"
                                  << "20 de Junio - 11:00 Hs., Hannover";
        QTest::newRow("group-screen name") << 'C' << "R_2" << "Serbia y Montenegro, goles ante Holanda, partido 2"
                                           << QString();
    }
    void groupScoreBoxesNameTeamOpponentAndMatch()
    {
        QFETCH(char, group);
        QFETCH(QString, box);
        QFETCH(QString, name);
        QFETCH(QString, description);
        // DataFolder points at a new temporary folder for this case only and is reset when
        // `folder` goes out of scope.
        TempDataFolder folder;
        GroupScreen screen(sheets.sheet(group));
        QCOMPARE(spoken(&screen, box), name);
        if (!description.isEmpty())
            QCOMPARE(spoken(&screen, box, QAccessible::Description), description);
    }

    // The clock's name joins the match number with both teams; its description is the same date,
    // time and city that match 5's score boxes (R_8) carry.
    void clocksNameTheirMatch()
    {
        TempDataFolder folder;
        GroupScreen screen(sheets.sheet('A'));
        QCOMPARE(spoken(&screen, "Crono_5"), QString("Partido 5: Ecuador ante Alemania"));
        QCOMPARE(spoken(&screen, "Crono_5", QAccessible::Description), QString("20 de Junio - 11:00 Hs., Berlín"));
    }

    // Match 1 at 4–2 gives Alemania 3 points and Costa Rica 2 for, 4 against and a difference of
    // -2, while Polonia, not yet in a played match, shows 0 played.
    void tableFiguresFollowTheirFigures()
    {
        TempDataFolder folder;
        GroupScreen screen(sheets.sheet('A'));
        QCOMPARE(spoken(&screen, "PUN_1"), QString("Alemania, puntos: 0"));
        type(&screen, "R_0", "4");
        type(&screen, "R_1", "2");
        QCOMPARE(spoken(&screen, "PUN_1"), QString("Alemania, puntos: 3"));
        QCOMPARE(spoken(&screen, "GF_2"), QString("Costa Rica, goles a favor: 2"));
        QCOMPARE(spoken(&screen, "GC_2"), QString("Costa Rica, goles en contra: 4"));
        QCOMPARE(spoken(&screen, "DIF_2"), QString("Costa Rica, diferencia de gol: -2"));
        QCOMPARE(spoken(&screen, "J_3"), QString("Polonia, partidos jugados: 0"));
        // The name says what the label shows, however the figure was reached.
        type(&screen, "R_1", "");
        // With one side of match 1 cleared, the match no longer counts, so Alemania is back to 0
        // points.
        QCOMPARE(spoken(&screen, "PUN_1"), QString("Alemania, puntos: 0"));
    }

    // A reader walks the rows in the order the table shows them, not in team order.
    void tableReadsInRankedOrder()
    {
        TempDataFolder folder;
        GroupScreen screen(sheets.sheet('A'));
        // Collects, in accessibility order, only the surface's children named "Puesto …", which
        // are the table rows; other children of the surface are ignored.
        auto rowsRead = [&] {
            QStringList rows;
            QAccessibleInterface *surface = QAccessible::queryAccessibleInterface(screen.surface());
            for (int i = 0; i < surface->childCount(); ++i) {
                const QString n = surface->child(i)->text(QAccessible::Name);
                if (n.startsWith("Puesto "))
                    rows << n;
            }
            return rows;
        };
        QCOMPARE(rowsRead(), QStringList({"Puesto 1: Alemania", "Puesto 2: Costa Rica", "Puesto 3: Polonia",
                                          "Puesto 4: Ecuador"}));
        // Twelve results fill R_0 to R_11, two per match for all six matches; with them Ecuador
        // rises to second and Costa Rica drops to fourth.
        const char *scores[] = {"4", "2", "0", "2", "1", "0", "3", "0", "0", "3", "1", "2"};
        for (int i = 0; i < 12; ++i)
            type(&screen, QString("R_%1").arg(i), scores[i]);
        QCOMPARE(rowsRead(), QStringList({"Puesto 1: Alemania", "Puesto 2: Ecuador", "Puesto 3: Polonia",
                                          "Puesto 4: Costa Rica"}));
        // Within each row, the name before its figures.
        QAccessibleInterface *second = QAccessible::queryAccessibleInterface(screen.rowInSlot(1));
        // Child 1 of a row is the team's name and its last child the points, so within a row the
        // name is read before the figures.
        QCOMPARE(second->child(1)->text(QAccessible::Name), QString("Ecuador"));
        QCOMPARE(second->child(second->childCount() - 1)->text(QAccessible::Name), QString("Ecuador, puntos: 6"));
        // The rows stay between the table's heading and the matches' heading.
        QAccessibleInterface *surface = QAccessible::queryAccessibleInterface(screen.surface());
        const int heading = surface->indexOfChild(QAccessible::queryAccessibleInterface(child<QWidget>(&screen, "Label30")));
        const int lastRow = surface->indexOfChild(QAccessible::queryAccessibleInterface(screen.rowInSlot(3)));
        // The row in the last slot must come directly before the "Label30" heading among the
        // surface's children, keeping the rows together even after reordering.
        QCOMPARE(lastRow + 1, heading);
    }

    void matchPanelNamesWhatItShows()
    {
        TempDataFolder folder;
        GroupScreen screen(sheets.sheet('A'));
        // Before any match is chosen the date label says so; hovering clock 6 selects match 6,
        // whose city (Hannover) and time agree with R_11's description.
        QCOMPARE(spoken(&screen, "LblFecha"), QString("Fecha: sin partido elegido"));
        emit child<ClockIcon>(&screen, "Crono_6")->hovered(6);
        QCOMPARE(spoken(&screen, "Lblestadio"), QString("Lugar: Hannover"));
        QCOMPARE(spoken(&screen, "LblFecha"), QString("Fecha: 20 de Junio - 11:00 Hs."));
    }

    // seedGroups makes Alemania first of group A and Suecia second of group B, so they meet in
    // round-of-16 match 1. Box 16 of the penalties row is the second side of match 8: Francia
    // against España.
    void knockoutNamesFollowSeedingAndTieRule()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        seedGroups(folder);
        BracketScreen s;
        QCOMPARE(spoken(&s, "txtOct_1"), QString("Alemania, goles ante Suecia, octavos de final, partido 1, tiempo reglamentario"));
        QCOMPARE(spoken(&s, "txtOct_1", QAccessible::Description), QString("24 de Junio - 12:00 Hs., Munich"));
        QCOMPARE(spoken(&s, "txtTEoct_2"), QString("Suecia, goles ante Alemania, octavos de final, partido 1, alargue"));
        QCOMPARE(spoken(&s, "txtPENoct_16"), QString("Francia, goles ante España, octavos de final, partido 8, penales"));
        QCOMPARE(spoken(&s, "LblOct_1"), QString("Octavos de final, partido 1: Alemania"));
        QCOMPARE(spoken(&s, "ImOCT_1"), QString("Bandera de Alemania"));
        const QString undecidedQuarter = "Sin definir (ganador del partido 1 (octavos de final)), goles ante sin definir "
                                         "(ganador del partido 2 (octavos de final)), cuartos de final, partido 9, penales";
        QCOMPARE(spoken(&s, "txtPENcuar_1"), undecidedQuarter);
        QCOMPARE(spoken(&s, "Lblcuar_1"), QString("Cuartos de final, partido 9: sin definir (ganador del partido 1 "
                                                  "(octavos de final))"));
        QCOMPARE(spoken(&s, "ImCuar_1"), QString("Bandera: sin definir"));

        // A 2–1 win moves Alemania into quarter-final 9, so that match's label, flag, score box
        // and clock all name it, while its opponent stays undecided.
        type(&s, "txtOct_1", "2");
        type(&s, "txtOct_2", "1");
        QCOMPARE(spoken(&s, "Lblcuar_1"), QString("Cuartos de final, partido 9: Alemania"));
        QCOMPARE(spoken(&s, "ImCuar_1"), QString("Bandera de Alemania"));
        QCOMPARE(spoken(&s, "txtcuar_1"), QString("Alemania, goles ante sin definir (ganador del partido 2 (octavos de "
                                                  "final)), cuartos de final, partido 9, tiempo reglamentario"));
        QCOMPARE(spoken(&s, "Crono_9"), QString("Cuartos de final, partido 9: Alemania ante sin definir (ganador del "
                                                "partido 2 (octavos de final))"));
        // A later result changes the names again.
        type(&s, "txtOct_2", "3");
        // At 2–3 Suecia wins match 1 instead, and the quarter-final names change with it.
        QCOMPARE(spoken(&s, "txtcuar_1").left(24), QString("Suecia, goles ante sin d"));
        QCOMPARE(spoken(&s, "Lblsemi_1"), QString("Semifinalista: sin definir (ganador del partido 9 (cuartos de final))"));
    }

    void finalsNameThePodium()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        // The fourth semifinalist is left empty, so semifinal 2 names its second side as the
        // undecided winner of match 12.
        FinalsScreen s({"Alemania", "Italia", "Portugal", QString()});
        QCOMPARE(spoken(&s, "txtOct_1"), QString("Alemania, goles ante Italia, semifinal 1, tiempo reglamentario"));
        QCOMPARE(spoken(&s, "LblOct_4"), QString("Semifinal 2: sin definir (ganador del partido 12 (cuartos de final))"));
        QCOMPARE(spoken(&s, "Campeon"), QString("Campeón: sin definir (ganador de la final)"));
        QCOMPARE(spoken(&s, "Tercero"), QString("Tercer puesto: sin definir (ganador del partido por el tercer puesto)"));
        QCOMPARE(spoken(&s, "Crono_4", QAccessible::Description), QString("9 de Julio - 16:00 Hs., Berlin"));
        // Italia beats Alemania 1–0 and Portugal beats the empty seat 2–1, so Alemania goes to the
        // third-place match and Portugal meets Italia in the final.
        type(&s, "txtOct_1", "0");
        type(&s, "txtOct_2", "1");
        type(&s, "txtOct_3", "2");
        type(&s, "txtOct_4", "1");
        QCOMPARE(spoken(&s, "Lblcuar_5"), QString("Tercer puesto: Alemania"));
        QCOMPARE(spoken(&s, "txtPENcuar_3"), QString("Portugal, goles ante Italia, final, penales"));
        // This final result makes Italia champion and Portugal runner-up, and the champion's flag
        // follows.
        type(&s, "txtcuar_1", "1");
        type(&s, "txtcuar_3", "0");
        QCOMPARE(spoken(&s, "Campeon"), QString("Campeón: Italia"));
        QCOMPARE(spoken(&s, "Subcampeon"), QString("Subcampeón: Portugal"));
        QCOMPARE(spoken(&s, "ImCampeon"), QString("Bandera de Italia"));
    }

    void flagsNameTheirTeam()
    {
        // Without a key the flag names no team; the key given next maps to the full country name.
        FlagView flag;
        QCOMPARE(spoken(&flag), QString("Bandera: sin definir"));
        flag.setFlagKey("SerbiayMont");
        QCOMPARE(spoken(&flag), QString("Bandera de Serbia y Montenegro"));
    }

    // Name is "Texto: " plus the opening words: short text whole, longer text cut at a word
    // boundary with an ellipsis, a single 70-letter word cut at 60 letters, no paragraphs giving
    // the bare prefix. Only the first paragraph appears in the cut example.
    void proseIsNamedByItsOpeningWords_data()
    {
        QTest::addColumn<QStringList>("paragraphs");
        QTest::addColumn<QString>("name");
        QTest::newRow("short") << QStringList{"Berlín, capital."} << "Texto: Berlín, capital.";
        QTest::newRow("cut at a word")
            << QStringList{"El 21 de Mayo de 1904 fue el día elegido para empezar una larguísima historia.", "Otro."}
            << "Texto: El 21 de Mayo de 1904 fue el día elegido para empezar una…";
        QTest::newRow("one long word") << QStringList{QString(70, 'a')} << "Texto: " + QString(60, 'a') + "…";
        QTest::newRow("none") << QStringList{} << "Texto: ";
    }
    void proseIsNamedByItsOpeningWords()
    {
        QFETCH(QStringList, paragraphs);
        QFETCH(QString, name);
        QCOMPARE(AccessibleNames::prose(paragraphs), name);
    }

    // Tab reaches nothing a screen reader would announce as a bare role.
    void everyFocusableControlIsNamed_data()
    {
        // Each row carries an index into the switch below; the names are listed in the same order
        // as its cases.
        QTest::addColumn<int>("screen");
        // A team page has nothing to Tab to: only its menu.
        const char *names[] = {"main menu", "stages", "groups", "group A", "bracket", "finals", "teams", "stadiums", "stadium page", "cities", "city page", "history", "edition page", "prode participants", "prode table"};
        for (int i = 0; i < int(std::size(names)); ++i)
            QTest::newRow(names[i]) << i;
    }
    void everyFocusableControlIsNamed()
    {
        QFETCH(int, screen);
        TempDataFolder folder;
        RecordingNotifier notes;
        seedGroups(folder);
        // Owns the screen built for the row, so it is deleted when the case ends.
        std::unique_ptr<QWidget> w;
        switch (screen) {
        case 0: w.reset(new MainMenu(sheets)); break;
        case 1: w.reset(new StageChooser(sheets)); break;
        case 2: w.reset(new GroupChooser(sheets)); break;
        case 3: w.reset(new GroupScreen(sheets.sheet('A'))); break;
        case 4: {
            auto *b = new BracketScreen;
            w.reset(b);
            // Every kind of box showing: a drawn match with a drawn extra time.
            type(b, "txtOct_1", "1");
            type(b, "txtOct_2", "1");
            type(b, "txtTEoct_1", "0");
            type(b, "txtTEoct_2", "0");
            break;
        }
        case 5: w.reset(new FinalsScreen({"Alemania", "Italia", "Portugal", "Francia"})); break;
        case 6: w.reset(new TeamDirectory); break;
        case 7: w.reset(VenuePages::stadiumDirectory()); break;
        case 8: w.reset(new StadiumPage(ReferenceData::stadiums().first())); break;
        case 9: w.reset(VenuePages::cityDirectory()); break;
        case 10: w.reset(new CityPage(ReferenceData::cities().first())); break;
        case 11: w.reset(new HistoryDirectory); break;
        case 12: w.reset(new EditionPage(ReferenceData::editions().first())); break;
        // One participant is added so the list holds at least one entry to reach.
        case 13: {
            auto *people = new ParticipantsScreen;
            w.reset(people);
            people->addParticipant("Ana");
            break;
        }
        case 14: w.reset(new ProdeTableScreen); break;
        }
        // Closing must not delete the screen: cleanup closes every screen, and a delete-on-close
        // would free the widget the unique_ptr still owns, deleting it twice.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        QStringList unnamed;
        int focusable = 0;
        // Counts each child that takes Tab focus and would be visible once its screen shows, and
        // lists those whose spoken name is blank by object name and class.
        for (QWidget *c : w->findChildren<QWidget *>()) {
            if (!(c->focusPolicy() & Qt::TabFocus) || !c->isVisibleTo(w.get()))
                continue;
            ++focusable;
            if (spoken(c).trimmed().isEmpty())
                unnamed << QString("%1 (%2)").arg(c->objectName(), c->metaObject()->className());
        }
        // Without this, a screen where nothing takes focus would pass without checking anything.
        QVERIFY(focusable > 0);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    }
};

// Builds main, which runs the cases in declaration order with initTestCase first and cleanup after
// each.
QTEST_MAIN(AccessibleNamesTest)
#include "tst_accessiblenames.moc"
