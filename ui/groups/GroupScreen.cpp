/*
 * Builds and runs one group's screen: a left column with a sign board for a match's place and
 * date, a table of four team rows with their figures, and six match lines, each with two score
 * boxes and a clock. The constructor builds the three parts, resets the sheet and then wires it
 * both ways: each score box's text goes into its sheet cell, and the sheet's signals write
 * figures, cells and row order back to the widgets. The group file is loaded last, so its values
 * reach the widgets through those same signals. TableOutlook adds a state mark and keyboard focus
 * to each row.
 */
#include "ui/groups/GroupScreen.h"

#include "ui/widgets/AccessibleNames.h"
#include "ui/widgets/Art.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Fonts.h"
#include "core/GroupFile.h"
#include "ui/widgets/MatchInfoPanel.h"
#include "ui/widgets/Pictures.h"
#include "ui/groups/TableOutlook.h"
#include "core/TournamentData.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

// These are surface pixels on the 794 by 543 surface; the right area runs from x 272 to x 784.
constexpr int kLeft = 10;          // left column
constexpr int kLeftWidth = 250;
constexpr int kRight = 272;        // table and matches
constexpr int kRightWidth = 512;
constexpr int kTableTop = 34;
constexpr int kHeaderTop = 38;
constexpr int kSlotTop = 68;
// A pitch of 37 with a row height of 34 leaves 3 pixels between rows. Slot n starts at 68 + 37n,
// so slot 3 ends at 179 + 34 = 213.
constexpr int kSlotPitch = 37;
constexpr int kRowHeight = 34;
constexpr int kStatLeft = 228;     // inside a row
constexpr int kStatWidth = 34;
// Match k's line starts at 254 + 47(k-1); the sixth starts at 489 and ends at 534.
constexpr int kMatchTop = 254;
constexpr int kMatchPitch = 47;
constexpr int kMatchHeight = 45;


// Builds names such as R_3 or Crono_2 from a prefix and an index.
QString indexed(const char *array, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(i); }

} // namespace

QString GroupScreen::caption(char group)
{
    return QStringLiteral("Torvelo Alemania 2006 - Partidos del Grupo %1 - Resolucion Optima 800 x 600")
        .arg(QLatin1Char(group));
}

// Slot 0 is {276, 68, 504, 34}: the rows sit inset 4 pixels inside the table border drawn in
// paintBackground.
QRect GroupScreen::rowSlot(int slot) { return {kRight + 4, kSlotTop + slot * kSlotPitch, kRightWidth - 8, kRowHeight}; }

GroupScreen::GroupScreen(GroupSheet &sheet, QWidget *parent)
    : Screen(QStringLiteral("FrmGrupo%1").arg(QLatin1Char(sheet.group())), caption(sheet.group()), {794, 543}, parent),
      m_group(sheet.group()), m_sheet(sheet), m_files(GroupFile::files(m_group))
{
    addExitCommand();
    Controls::setBackground(surface(), Palette::Night);
    surface()->setBackgroundPainter([this](QPainter &p) { paintBackground(p); });
    buildLeftColumn();
    buildTable();
    buildMatches();

    // The sheet is reset before any of its signals are connected below; it is filled from the
    // group file at the end.
    m_sheet.reset();
    m_outlook = new TableOutlook(m_sheet, m_rows, this);
    // Sheet teams count from 1 and rows from 0, so team t's figure goes to m_stats[t-1].
    connect(&m_sheet, &GroupSheet::statStored, this,
            [this](int t, Stat s, qint16 v) { showFigure(t - 1, int(s), QString::number(v)); });
    connect(&m_sheet, &GroupSheet::orderChanged, this, &GroupScreen::placeRows);
    // The box is written only when its text differs. Otherwise a box's own edit, passed to the
    // sheet by the textChanged connection below, would set its text again and loop.
    connect(&m_sheet, &GroupSheet::cellChanged, this, [this](int i, const QString &text) {
        if (m_boxes[i]->text() != text)
            m_boxes[i]->setText(text);
    });
    for (int i = 0; i < 12; ++i)
        connect(m_boxes[i], &QLineEdit::textChanged, this, [this, i](const QString &t) { m_sheet.setCell(i, t); });
    // A bareMouseMove from the surface clears the panel that hovered clocks and focused boxes
    // fill.
    connect(surface(), &Surface::bareMouseMove, m_panel, &MatchInfoPanel::clear);
    nameRows();

    // Loading comes last, when every connection exists, so the loaded values reach the boxes,
    // figures and row order.
    GroupFile::LoadGroupFile(m_sheet, m_files);
}

// Writes the sheet back to the same files the constructor loaded from.
FileResult GroupScreen::save() { return GroupFile::SaveGroupFile(m_sheet, m_files); }

// displayOrder()[slot] is a team number counted from 1. For example, if team 3 tops the table,
// slot 0 returns m_rows[2].
QFrame *GroupScreen::rowInSlot(int slot) const { return m_rows[m_sheet.displayOrder()[slot] - 1]; }

// Runs on orderChanged. It moves each team's frame to the geometry of its new slot, then renames
// the rows and rebuilds the tab order, since both depend on rank.
void GroupScreen::placeRows()
{
    for (int slot = 0; slot < 4; ++slot)
        rowInSlot(slot)->setGeometry(rowSlot(slot));
    nameRows();
}

void GroupScreen::nameRows()
{
    // A screen reader reads the rows in the order of the widgets, not of their places:
    // keep that order the ranked one, just before the heading that follows the table.
    const auto teams = TournamentData::teamsOfGroup(m_group);
    for (int slot = 0; slot < 4; ++slot) {
        QFrame *row = rowInSlot(slot);
        // Each row in turn is moved just below the heading, so after the loop the sibling order is
        // slot 0, 1, 2, 3 and then the heading.
        if (m_matchesHeading)
            row->stackUnder(m_matchesHeading);
        // The row keeps the description TableOutlook set and gets a name built from its rank and
        // team.
        AccessibleNames::set(row, AccessibleNames::tableRow(slot + 1, teams[m_sheet.displayOrder()[slot] - 1].groupScreenName),
                             row->accessibleDescription());
    }
    // Tab goes on from the last score box down the table as it reads.
    m_outlook->chainAfter(m_boxes[11]);
}

// Rows here are in team order, not rank, so row + 1 finds the team. The figure's name lets a
// screen reader give the team, the stat and the value together.
void GroupScreen::showFigure(int row, int stat, const QString &value)
{
    QLabel *figure = m_stats[row][stat];
    figure->setText(value);
    const QString team = TournamentData::team(m_group, row + 1).groupScreenName;
    AccessibleNames::set(figure, AccessibleNames::tableFigure(team, stat, value));
}

void GroupScreen::paintBackground(QPainter &p) const
{
    // The gradient spans the surface's full height of 543.
    QLinearGradient sky(0, 0, 0, 543);
    sky.setColorAt(0, Palette::Night);
    sky.setColorAt(1, Palette::NightDeep);
    p.fillRect(surface()->rect(), sky);
    // The table's border and the banded match rows are drawing, not controls.
    p.setPen(QPen(Palette::GoldDeep, 1.5));
    p.setBrush(QColor(255, 255, 255, 18));
    // The height is 68 + 148 - 34 + 2 = 184, from y 34 to y 218, enclosing the header at 38 and
    // the last row, which ends at 213.
    p.drawRoundedRect(QRectF(kRight, kTableTop, kRightWidth, kSlotTop + 4 * kSlotPitch - kTableTop + 2), 6, 6);
    // m_outlook is still null while the constructor builds, after the background painter is
    // already installed.
    if (m_outlook)
        m_outlook->paintFocus(p);
    p.setPen(Qt::NoPen);
    for (int m = 0; m < 6; ++m) {
        // Bands alternate: matches 1, 3 and 5 get the brighter alpha of 34, and the others get 16.
        p.setBrush(m % 2 ? QColor(255, 255, 255, 16) : QColor(255, 255, 255, 34));
        p.drawRoundedRect(QRectF(kRight, kMatchTop + m * kMatchPitch, kRightWidth, kMatchHeight), 5, 5);
    }
}

void GroupScreen::buildLeftColumn()
{
    QWidget *s = surface();
    auto *banner = new ArtView(Art::artResource(QStringLiteral("group-banner")), s);
    banner->setObjectName(QStringLiteral("Image17"));
    banner->setGeometry(kLeft, 10, kLeftWidth, 150);
    banner->setCaption(QStringLiteral("Grupo %1").arg(QLatin1Char(m_group)), Fonts::font(20, true), Palette::Gold, 45);

    Controls::label(s, QStringLiteral("Label31"), QStringLiteral("Lugar y Fecha"), {kLeft, 166, kLeftWidth, 22},
                    Fonts::font(11, true), Palette::Gold);
    auto *board = new ArtView(Art::artResource(QStringLiteral("cartel")), s);
    board->setObjectName(QStringLiteral("Cartel"));
    board->setGeometry(kLeft, 190, kLeftWidth, 110);
    const QFont signFont = Fonts::font(13.5, true);
    // The two sign labels sit over the board art and are handed to the MatchInfoPanel, which
    // showMatch and clear act on.
    m_estadio = Controls::label(s, QStringLiteral("Lblestadio"), QString(), {kLeft + 8, 200, kLeftWidth - 16, 44},
                                signFont, Palette::SignYellow);
    m_fecha = Controls::label(s, QStringLiteral("LblFecha"), QString(), {kLeft + 8, 246, kLeftWidth - 16, 44},
                              signFont, Palette::SignYellow);
    m_panel = new MatchInfoPanel(MatchInfoPanel::Backdrop::SignBoard, m_fecha, m_estadio, {}, this);

    Controls::noteFrame(s, QStringLiteral("Frame1"), QStringLiteral("Label28"), QStringLiteral("Observaciones"),
                        QStringLiteral("Posicionando el Mouse encima del Icono al costado de cada partido podra ver "
                                       "en el cartel de Arriba el Lugar y Fecha del Partido."),
                        {kLeft, 312, kLeftWidth, 120}, Qt::white);
    auto *emblem = new ArtView(Art::artResource(QStringLiteral("emblem")), s);
    emblem->setObjectName(QStringLiteral("Emblema"));
    // Centres the 96-pixel emblem in the left column: 10 + 125 - 48 = 87.
    emblem->setGeometry(kLeft + kLeftWidth / 2 - 48, 438, 96, 96);
}

void GroupScreen::buildTable()
{
    QWidget *s = surface();
    Controls::label(s, QStringLiteral("Label29"), QStringLiteral("Tabla de Posiciones"), {kRight, 8, kRightWidth, 24},
                    Fonts::font(12, true), Palette::Gold);
    QFrame *header = Controls::panel(s, QStringLiteral("Frame"), {kRight + 4, kHeaderTop, kRightWidth - 8, 26},
                                     Palette::NightDeep, Qt::transparent, 4);
    for (int c = 0; c < 9; ++c) {
        // Column 0 holds the team heading, from x 6 to x 224. Columns 1 to 8 head stats 0 to 7,
        // each 34 wide from x 228, so they line up with the figures at 228 + 34*st in every row.
        const QRect r = c == 0 ? QRect(6, 0, kStatLeft - 10, 26) : QRect(kStatLeft + (c - 1) * kStatWidth, 0, kStatWidth, 26);
        const QString heading = c == 0 ? QStringLiteral("Equipo") : GroupSheet::statHeading(Stat(c - 1));
        Controls::label(header, QStringLiteral("Label%1").arg(c + 1), heading, r,
                        Fonts::font(9, true), Palette::Gold);
    }

    const auto teams = TournamentData::teamsOfGroup(m_group);
    for (int t = 0; t < 4; ++t) {
        // Rows are built in team order, so m_rows[t] is always team t + 1, whatever its rank;
        // placeRows moves them later.
        QFrame *row = Controls::panel(s, QStringLiteral("Frm%1%2").arg(QLatin1Char(m_group)).arg(t + 1), rowSlot(t),
                                      Palette::Paper, Qt::transparent, 4);
        auto *flag = new FlagView(row);
        flag->setObjectName(QStringLiteral("Image%1").arg(t + 1));
        flag->setGeometry(8, 4, 34, 26);
        flag->setFlagKey(teams[t].flagKey);
        Controls::label(row, QStringLiteral("A%1").arg(t + 1), teams[t].groupScreenName, {46, 0, kStatLeft - 50, kRowHeight},
                        Fonts::font(9.5, true), Palette::Ink);
        for (int st = 0; st < kStatCount; ++st) {
            // Only the points column is larger and dark red.
            const bool points = st == int(Stat::PUN);
            // Figure labels are named after their stat and team; TableOutlook finds one of them by
            // this name to place its mark before the figures.
            m_stats[t][st] = Controls::label(row, QStringLiteral("%1_%2").arg(GroupSheet::statName(Stat(st))).arg(t + 1), QStringLiteral("0"),
                                             {kStatLeft + st * kStatWidth, 0, kStatWidth, kRowHeight},
                                             Fonts::font(points ? 10.5 : 9.5, true),
                                             points ? QColor(0xB0, 0x00, 0x00) : Palette::Ink);
        }
        m_rows[t] = row;
        // Each figure starts at 0 and gets its accessible name now, before the sheet reports any
        // value.
        for (int st = 0; st < kStatCount; ++st)
            showFigure(t, st, m_stats[t][st]->text());
    }
}

void GroupScreen::nameMatch(const GroupMatch &m, QWidget *clock)
{
    const QString home = TournamentData::team(m_group, m.homePosition).groupScreenName;
    const QString away = TournamentData::team(m_group, m.awayPosition).groupScreenName;
    const QString when = AccessibleNames::when(m.dateTime, m.venue);
    // Each box is named with its own team first: the home box reads home against away, and the
    // away box reads the reverse. All three widgets share the date and venue as their description.
    AccessibleNames::set(m_boxes[m.homeCell], AccessibleNames::groupScore(home, away, m.number), when);
    AccessibleNames::set(m_boxes[m.awayCell], AccessibleNames::groupScore(away, home, m.number), when);
    AccessibleNames::set(clock, AccessibleNames::groupClock(m.number, home, away), when);
}

void GroupScreen::buildMatches()
{
    QWidget *s = surface();
    m_matchesHeading = Controls::label(s, QStringLiteral("Label30"), QStringLiteral("Partidos del Grupo"),
                                       {kRight, 228, kRightWidth, 24}, Fonts::font(12, true), Palette::Gold);
    const QFont nameFont = Fonts::font(9, true);
    QWidget *previous = nullptr;
    for (const GroupMatch &m : TournamentData::matchesOfGroup(m_group)) {
        const int k = m.number;
        // The match number sets the line's position: match 1 at y 254, match 6 at y 489. It also
        // numbers the widgets: flags Image5 to Image16 and labels Label10 to Label27.
        const int y = kMatchTop + (k - 1) * kMatchPitch;
        const TeamEntry &home = TournamentData::team(m_group, m.homePosition);
        const TeamEntry &away = TournamentData::team(m_group, m.awayPosition);
        auto flagAt = [&](int image, const TeamEntry &team, int x) {
            auto *f = new FlagView(s);
            f->setObjectName(QStringLiteral("Image%1").arg(image));
            f->setGeometry(kRight + x, y + 9, 36, 27);
            f->setFlagKey(team.flagKey);
        };
        const int firstLabel = 10 + 3 * (k - 1);
        flagAt(5 + 2 * (k - 1), home, 6);
        auto *homeName = Controls::label(s, QStringLiteral("Label%1").arg(firstLabel), home.groupScreenName,
                                         {kRight + 44, y, 132, kMatchHeight}, nameFont, Qt::white);
        homeName->setWordWrap(true);
        // homeCell and awayCell index the sheet's 12 cells, so m_boxes is filled by cell and not
        // by match order.
        m_boxes[m.homeCell] = Controls::scoreBox(s, indexed("R", m.homeCell), {kRight + 178, y + 10, 40, 25});
        Controls::label(s, QStringLiteral("Label%1").arg(firstLabel + 1), QStringLiteral("Vs"),
                        {kRight + 218, y, 32, kMatchHeight}, Fonts::font(9, true), Palette::Gold);
        m_boxes[m.awayCell] = Controls::scoreBox(s, indexed("R", m.awayCell), {kRight + 250, y + 10, 40, 25});
        auto *awayName = Controls::label(s, QStringLiteral("Label%1").arg(firstLabel + 2), away.groupScreenName,
                                         {kRight + 292, y, 132, kMatchHeight}, nameFont, Qt::white);
        awayName->setWordWrap(true);
        flagAt(6 + 2 * (k - 1), away, 426);

        auto *clock = new ClockIcon(k, Art::artResource(QStringLiteral("clock")), s);
        clock->setObjectName(indexed("Crono", k));
        clock->setGeometry(kRight + 472, y + 6, 32, 32);
        // Hovering the clock and focusing either score box both show this match's date and venue
        // on the sign board; m is captured by copy.
        auto show = [this, m] { m_panel->showMatch(m.dateTime, m.venue); };
        connect(clock, &ClockIcon::hovered, this, show);
        nameMatch(m, clock);
        m_panel->showOnFocus(m_boxes[m.homeCell], show);
        m_panel->showOnFocus(m_boxes[m.awayCell], show);
    }
    // Tab order follows the cell index from 0 to 11, whatever order the matches came in.
    for (QLineEdit *box : m_boxes) {
        if (previous)
            setTabOrder(previous, box);
        previous = box;
    }
    m_boxes[0]->setFocus();
}
