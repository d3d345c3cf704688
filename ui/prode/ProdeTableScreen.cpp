/*
 * Shows the prode's ranking as a read-only table and offers print, preview and export, both for
 * the ranking and for the chosen participant's predicted wallchart. The constructor loads the
 * pool, reads m_table from it and builds the menu and labels; fill() then copies m_table into the
 * widget. Rows on screen and in m_table share their indices, which participantSheet relies on when
 * it maps the current row back to a participant. The ranking commands build their page from
 * m_table, while the participant commands read that participant's files through participantSheet.
 */
#include "ui/prode/ProdeTableScreen.h"

#include "core/DataFolder.h"
#include "core/TournamentSnapshot.h"
#include "ui/prode/ProdeColumns.h"
#include "ui/prode/ProdeStyle.h"
#include "ui/prode/ProdeTablePage.h"
#include "ui/wallchart/WallchartCommands.h"
#include "ui/wallchart/WallchartExport.h"
#include "ui/wallchart/WallchartPreview.h"
#include "ui/widgets/AccessibleNames.h"
#include "ui/widgets/Art.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Fonts.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>

namespace {
// Fixed size of the screen's surface in pixels. The pixel layout below depends on it: title at 6,
// date at 36, table from 60 to 444, scheme from 452 to 538.
constexpr int kWidth = 792;
constexpr int kHeight = 546;
} // namespace

QString ProdeTableScreen::caption()
{
    return QStringLiteral("Torvelo Alemania 2006 - Tabla del Prode - Resolucion Optima 800 x 600");
}

ProdeTableScreen::ProdeTableScreen(QWidget *parent)
    : Screen(QStringLiteral("FrmProdeTabla"), caption(), {kWidth, kHeight}, parent)
{
    // The pool must be loaded before PoolTable::read, which ranks whatever the pool holds.
    m_pool.load();
    m_table = Prode::PoolTable::read(m_pool);
    // The menu comes after m_table is read, because it enables the participant commands from
    // m_table.rows.
    addFileMenu();
    addExitCommand();
    Controls::setBackground(surface(), Palette::Night);
    ProdeStyle::apply(this);
    Controls::label(surface(), QStringLiteral("LblTitulo"), QStringLiteral("Tabla del Prode"), {20, 6, kWidth - 40, 30},
                    Fonts::font(15, true), Palette::Gold);
    Controls::label(surface(), QStringLiteral("LblFecha"), ProdeColumns::sinceText(m_table), {20, 36, kWidth - 40, 20},
                    Fonts::font(9), Qt::white);

    // m_view must exist before fill() and before any participant command runs, since both
    // dereference it.
    m_view = new QTableWidget(surface());
    m_view->setObjectName(QStringLiteral("TblProde"));
    m_view->setGeometry(20, 60, kWidth - 40, 384);
    m_view->setFont(Fonts::font(9));
    // Read-only, one whole row selected at a time. Tab moves focus out of the table instead of
    // stepping through cells.
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setTabKeyNavigation(false);
    m_view->verticalHeader()->hide();
    m_view->setAlternatingRowColors(false);
    AccessibleNames::set(m_view, QStringLiteral("Tabla del Prode"),
                         QStringLiteral("Los participantes ordenados por sus puntos"));
    fill();

    // Each scheme line goes on its own line, and word wrap keeps long lines inside the 86 px box.
    auto *scheme = Controls::label(surface(), QStringLiteral("LblPuntaje"), Prode::schemeText().join(QLatin1Char('\n')),
                                   {20, 452, kWidth - 40, 86}, Fonts::font(9), Palette::Gold,
                                   Qt::AlignLeft | Qt::AlignTop);
    scheme->setWordWrap(true);
    m_view->setFocus();
}

// Builds one item per cell from m_table. The name column stretches to take up the width the
// content-sized columns leave. The leader's row is selected so the participant commands start with
// a row.
void ProdeTableScreen::fill()
{
    m_view->setColumnCount(ProdeColumns::Count);
    m_view->setRowCount(int(m_table.rows.size()));
    for (int c = 0; c < ProdeColumns::Count; ++c) {
        auto *head = new QTableWidgetItem(ProdeColumns::heading(c));
        head->setToolTip(ProdeColumns::description(c));
        m_view->setHorizontalHeaderItem(c, head);
    }
    for (int r = 0; r < int(m_table.rows.size()); ++r) {
        for (int c = 0; c < ProdeColumns::Count; ++c) {
            auto *item = new QTableWidgetItem(ProdeColumns::text(m_table, m_table.rows[std::size_t(r)], c));
            // Name is left-aligned and every other column is centred, matching the printed page.
            item->setTextAlignment(c == ProdeColumns::Name ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter));
            if (c == ProdeColumns::Points || c == ProdeColumns::Name)
                item->setFont(Fonts::font(9, true));
            m_view->setItem(r, c, item);
        }
    }
    QHeaderView *header = m_view->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(ProdeColumns::Name, QHeaderView::Stretch);
    // With no rows nothing is selected, and currentRow stays -1.
    if (!m_table.rows.empty())
        m_view->selectRow(0);
}

// currentRow() is -1 when no row is chosen, so max picks row 0. An empty pool gives 0 >= 0 and
// returns false without touching sheet.
bool ProdeTableScreen::participantSheet(Wallchart::Sheet *sheet) const
{
    // With no row chosen, the leader's.
    const int row = std::max(m_view->currentRow(), 0);
    if (row >= int(m_table.rows.size()))
        return false;
    // The row's participant field indexes m_pool.participants(), so the pool must still hold the
    // same participants as when m_table was read.
    const Participant &p = m_pool.participants()[m_table.rows[std::size_t(row)].participant];
    TournamentSnapshot predicted;
    {
        // The block limits own to this one read, so only fromFiles runs with the participant's
        // subfolder.
        DataFolder::Subfolder own(p.subfolder());
        predicted = TournamentSnapshot::fromFiles();
    }
    *sheet = Wallchart::wallchartSheet(
        predicted, QStringLiteral("Pronóstico de %1: fase de grupos, llave final y podio · horarios de Argentina").arg(p.name));
    // Replaces the what and title that wallchartSheet set, so the participant's commands name
    // their own sheet.
    sheet->what = QStringLiteral("la planilla del pronóstico");
    sheet->title = QStringLiteral("Torvelo Alemania 2006 - Pronóstico de ") + p.name;
    return true;
}

void ProdeTableScreen::addFileMenu()
{
    QMenu *archivo = styledMenuBar()->addMenu(QStringLiteral("&Archivo"));
    archivo->setObjectName(QStringLiteral("archivoProde"));
    // The ranking's three commands share one SheetCommands; its callback builds the page from
    // m_table through ProdeTablePage::sheet, which copies it.
    const Wallchart::SheetCommands table{QStringLiteral("tabla del Prode"), QStringLiteral("TablaProde"),
                                         QStringLiteral("tabla-prode.pdf"),
                                         [this] { return ProdeTablePage::sheet(m_table); }};
    // add passes an empty QString after the keys and returns the new action, so the participant
    // actions can be collected below.
    auto add = [&](const QString &name, const QString &text, const QKeySequence &keys, std::function<void()> run) {
        return Wallchart::addCommand(archivo, this, name, text, keys, QString(), std::move(run));
    };
    add(QStringLiteral("imprimirTabla"), QStringLiteral("&Imprimir tabla…"), QKeySequence::Print,
        [this, table] { Wallchart::printWithDialog(this, table); });
    add(QStringLiteral("vistaPreviaTabla"), QStringLiteral("&Vista previa de impresión…"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), [this, table] { Wallchart::previewWithDialog(this, table); });
    add(QStringLiteral("exportarTabla"), QStringLiteral("&Exportar tabla…"), QKeySequence(Qt::CTRL | Qt::Key_E),
        [this, table] { Wallchart::exportWithDialog(this, table); });
    archivo->addSeparator();
    // The chosen participant's predicted wallchart, read from its files when asked for.
    const Wallchart::SheetCommands predicted{QStringLiteral("planilla del pronóstico"),
                                             QStringLiteral("PlanillaPronostico"),
                                             QStringLiteral("planilla-pronostico.pdf"), [this] {
                                                 Wallchart::Sheet page;
                                                 // The result is ignored; with an empty pool these
                                                 // commands are disabled below, so the default Sheet
                                                 // is not expected to be used.
                                                 participantSheet(&page);
                                                 return page;
                                             }};
    const QList<QAction *> forParticipant = {
        add(QStringLiteral("imprimirPlanillaParticipante"), QStringLiteral("Imprimir planilla del &participante…"),
            QKeySequence(), [this, predicted] { Wallchart::printWithDialog(this, predicted); }),
        add(QStringLiteral("vistaPreviaPlanillaParticipante"),
            QStringLiteral("Vista previa de la planilla del participante…"), QKeySequence(),
            [this, predicted] { Wallchart::previewWithDialog(this, predicted); }),
        add(QStringLiteral("exportarPlanillaParticipante"), QStringLiteral("Exportar planilla del participante…"),
            QKeySequence(), [this, predicted] { Wallchart::exportWithDialog(this, predicted); }),
    };
    // With nobody in the pool there is no participant to print.
    for (QAction *a : forParticipant)
        a->setEnabled(!m_table.rows.empty());
}
