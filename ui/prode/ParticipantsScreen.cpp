/*
 * Runs the prode's participants window: a list of the pool's participants, a name field, and
 * buttons to add, rename, remove, fill in, import and export a participant's prediction. Each
 * action goes to m_pool or PredictionFile. A refusal goes through refuse(), which clears the
 * notice line and shows the reason through the notifier. A success rebuilds the list with
 * refresh(), picking the row to select, and reports the outcome with tell(). updateButtons()
 * enables the selection buttons only while a row is chosen, and enables Add only while the pool is
 * below its maximum.
 */
#include "ui/prode/ParticipantsScreen.h"

#include "core/DataFolder.h"
#include "core/Notifier.h"
#include "core/PredictionFile.h"
#include "ui/prode/PredictionMode.h"
#include "ui/prode/ProdeStyle.h"
#include "ui/wallchart/WallchartExport.h"
#include "ui/widgets/AccessibleNames.h"
#include "ui/widgets/Art.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Fonts.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
constexpr int kWidth = 600;
constexpr int kHeight = 400;
// The left edge of the column that holds the name field, the buttons and the notice, to the right
// of the 300-pixel list at x 20.
constexpr int kSide = 340;  // the column of the name and the buttons
constexpr int kSideWidth = 240;

// The filter shared by the import and export dialogs.
const QString kFilter = QStringLiteral("Pronóstico del Prode (*.prode)");
} // namespace

QString ParticipantsScreen::caption()
{
    return QStringLiteral("Torvelo Alemania 2006 - Prode - Participantes - Resolucion Optima 800 x 600");
}

ParticipantsScreen::ParticipantsScreen(QWidget *parent)
    : Screen(QStringLiteral("FrmProdeParticipantes"), caption(), {kWidth, kHeight}, parent)
{
    addExitCommand();
    Controls::setBackground(surface(), Palette::Night);
    ProdeStyle::apply(this);
    Controls::label(surface(), QStringLiteral("LblTitulo"), QStringLiteral("Participantes del Prode"),
                    {20, 10, kWidth - 40, 30}, Fonts::font(15, true), Palette::Gold);

    m_list = new QListWidget(surface());
    m_list->setObjectName(QStringLiteral("LstParticipantes"));
    m_list->setGeometry(20, 50, 300, 296);
    m_list->setFont(Fonts::font(10));
    AccessibleNames::set(m_list, QStringLiteral("Participantes del Prode"),
                         QStringLiteral("Enter completa el pronóstico del participante elegido"));
    m_count = Controls::label(surface(), QStringLiteral("LblCantidad"), QString(), {20, 352, 300, 20}, Fonts::font(9),
                              Qt::white, Qt::AlignLeft | Qt::AlignVCenter);

    Controls::label(surface(), QStringLiteral("LblNombre"), QStringLiteral("Nombre:"), {kSide, 50, kSideWidth, 20},
                    Fonts::font(9, true), Palette::Gold, Qt::AlignLeft | Qt::AlignVCenter);
    m_name = new QLineEdit(surface());
    m_name->setObjectName(QStringLiteral("TxtNombre"));
    m_name->setGeometry(kSide, 72, kSideWidth, 26);
    m_name->setFont(Fonts::font(10));
    // Up to ten characters past the pool's name limit can be typed.
    m_name->setMaxLength(ProdePool::kMaxNameLength + 10);
    AccessibleNames::set(m_name, QStringLiteral("Nombre del participante"),
                         QStringLiteral("Enter agrega un participante con este nombre"));

    int y = 108;
    // Stacks each new button 34 pixels below the last one, starting at y 108. Add, Rename and
    // Remove fall at 108, 142 and 176. The separator follows at 210, Fill in, Import and Export at
    // 218, 252 and 286, and y ends at 320.
    auto button = [&](const QString &name, const QString &text, const QString &description) {
        auto *b = new QPushButton(text, surface());
        b->setObjectName(name);
        b->setGeometry(kSide, y, kSideWidth, 28);
        b->setFont(Fonts::font(9, true));
        b->setAccessibleDescription(description);
        y += 34;
        return b;
    };
    m_add = button(QStringLiteral("CmdAgregar"), QStringLiteral("Agregar"),
                   QStringLiteral("Agrega un participante con el nombre escrito"));
    m_rename = button(QStringLiteral("CmdRenombrar"), QStringLiteral("Cambiar nombre"),
                      QStringLiteral("Da el nombre escrito al participante elegido"));
    m_remove = button(QStringLiteral("CmdQuitar"), QStringLiteral("Quitar…"),
                      QStringLiteral("Quita al participante elegido; su pronóstico queda guardado aparte"));
    y += 8;
    Controls::line(surface(), QStringLiteral("LinSeparador"), {kSide, y - 8, kSideWidth, 1}, Palette::GoldDark);
    m_predict = button(QStringLiteral("CmdPronostico"), QStringLiteral("Completar pronóstico"),
                       QStringLiteral("Abre los grupos y la llave con el pronóstico del participante elegido"));
    // Kept local: importing needs no selection, so updateButtons never touches it.
    QPushButton *import = button(QStringLiteral("CmdImportar"), QStringLiteral("Importar pronóstico…"),
                                 QStringLiteral("Agrega un participante desde un archivo de pronóstico recibido"));
    m_export = button(QStringLiteral("CmdExportar"), QStringLiteral("Exportar pronóstico…"),
                      QStringLiteral("Guarda el pronóstico del participante elegido en un archivo para enviar"));
    // The notice fills what is left of the column: from y 320, 400 - 320 - 10 = 70 pixels high.
    m_notice = Controls::label(surface(), QStringLiteral("LblAviso"), QString(), {kSide, y, kSideWidth, kHeight - y - 10},
                               Fonts::font(9), Palette::Gold, Qt::AlignLeft | Qt::AlignTop);
    m_notice->setWordWrap(true);

    connect(m_add, &QPushButton::clicked, this, [this] { addParticipant(m_name->text()); });
    connect(m_name, &QLineEdit::returnPressed, this, [this] { addParticipant(m_name->text()); });
    connect(m_rename, &QPushButton::clicked, this, [this] { renameSelected(m_name->text()); });
    connect(m_remove, &QPushButton::clicked, this, &ParticipantsScreen::removeSelected);
    connect(m_predict, &QPushButton::clicked, this, &ParticipantsScreen::openPrediction);
    connect(m_list, &QListWidget::itemActivated, this, &ParticipantsScreen::openPrediction);
    connect(import, &QPushButton::clicked, this, &ParticipantsScreen::importWithDialog);
    connect(m_export, &QPushButton::clicked, this, &ParticipantsScreen::exportWithDialog);
    // Choosing a row copies its name into the field, ready for renaming. A row outside the list
    // leaves the field as it was.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < m_pool.participants().size())
            m_name->setText(m_pool.participants()[row].name);
        updateButtons();
    });

    setTabOrder(m_list, m_name);
    // The pool is loaded before the list is first filled, which selects the first participant, or
    // none when the pool is empty.
    m_pool.load();
    refresh(m_pool.participants().isEmpty() ? -1 : 0);
    // A load problem is shown in the notice line and also told through the notifier.
    if (!m_pool.unreadable().isEmpty()) {
        tell(m_pool.unreadable());
        Notifier::current().showMessage(m_pool.unreadable(), QStringLiteral("Participantes del Prode"));
    }
    if (m_pool.participants().isEmpty())
        m_name->setFocus();
    else
        m_list->setFocus();
}

void ParticipantsScreen::select(int index) { m_list->setCurrentRow(index); }

int ParticipantsScreen::selected() const { return m_list->currentRow(); }

void ParticipantsScreen::refresh(int index)
{
    // The list is rebuilt from the pool each time; an index of -1 leaves nothing selected.
    m_list->clear();
    for (const Participant &p : m_pool.participants())
        m_list->addItem(p.name);
    m_list->setCurrentRow(index);
    // The count is shown against ProdePool::kMaxParticipants.
    m_count->setText(QStringLiteral("%1 de %2 participantes").arg(m_pool.participants().size()).arg(ProdePool::kMaxParticipants));
    updateButtons();
}

void ParticipantsScreen::updateButtons()
{
    const bool chosen = selected() >= 0;
    m_rename->setEnabled(chosen);
    m_remove->setEnabled(chosen);
    m_predict->setEnabled(chosen);
    m_export->setEnabled(chosen);
    // Add turns off once the pool holds its maximum.
    m_add->setEnabled(m_pool.participants().size() < ProdePool::kMaxParticipants);
}

void ParticipantsScreen::tell(const QString &text)
{
    m_notice->setText(text);
    m_notice->setAccessibleName(text);
}

bool ParticipantsScreen::refuse(const PoolResult &result, const QString &title)
{
    // True means refused. Clearing the notice keeps an earlier success message from standing
    // beside the refusal.
    if (result)
        return false;
    tell(QString());
    Notifier::current().showMessage(result.reason, title);
    return true;
}

bool ParticipantsScreen::addParticipant(const QString &name)
{
    if (refuse(m_pool.add(name), QStringLiteral("Agregar participante")))
        return false;
    // Selects and names the last entry, taken as the one just added, reading its name back from
    // the pool rather than from the field.
    refresh(int(m_pool.participants().size()) - 1);
    tell(QStringLiteral("Se agregó a %1.").arg(m_pool.participants().last().name));
    return true;
}

bool ParticipantsScreen::renameSelected(const QString &name)
{
    const int index = selected();
    // Read before renaming, for the message. value() gives an empty name when nothing is chosen
    // (-1), and the pool's rename decides that case.
    const QString before = m_pool.participants().value(index).name;
    if (refuse(m_pool.rename(index, name), QStringLiteral("Cambiar nombre")))
        return false;
    refresh(index);
    tell(QStringLiteral("%1 ahora se llama %2.").arg(before, m_pool.participants()[index].name));
    return true;
}

bool ParticipantsScreen::removeSelected()
{
    const int index = selected();
    // refuse() returns true here, so the method returns false after telling the user that no one
    // is chosen.
    if (index < 0)
        return !refuse(PoolResult::refused(Messages::noParticipantChosen()), QStringLiteral("Quitar participante"));
    const QString name = m_pool.participants()[index].name;
    // Declining the confirmation returns false with no message.
    if (!Notifier::current().confirm(Messages::confirmRemoval(name), QStringLiteral("Quitar participante"),
                                     QStringLiteral("Quitar")))
        return false;
    QString keptAs;
    // remove() fills keptAs with where the prediction was kept; when it stays empty, the plain
    // message is shown.
    if (refuse(m_pool.remove(index, &keptAs), QStringLiteral("Quitar participante")))
        return false;
    // Keeps the same position, or the new last one: removing index 2 of 3 selects min(2, 1) = 1,
    // and removing the only participant selects -1.
    refresh(std::min(index, int(m_pool.participants().size()) - 1));
    m_name->clear();
    tell(keptAs.isEmpty() ? QStringLiteral("Se quitó a %1.").arg(name)
                          : QStringLiteral("Se quitó a %1; su pronóstico quedó en %2.").arg(name, keptAs));
    return true;
}

bool ParticipantsScreen::importFrom(const QString &path)
{
    Participant added;
    if (refuse(PredictionFile::import(path, m_pool, &added), QStringLiteral("Importar pronóstico")))
        return false;
    // The imported participant is found again by name to select it.
    refresh(m_pool.indexOf(added.name));
    tell(QStringLiteral("Se importó el pronóstico de %1.").arg(added.name));
    return true;
}

bool ParticipantsScreen::exportSelectedTo(const QString &path)
{
    const int index = selected();
    if (index < 0)
        return !refuse(PoolResult::refused(Messages::noParticipantChosen()), QStringLiteral("Exportar pronóstico"));
    const Participant &p = m_pool.participants()[index];
    PoolResult written;
    {
        // The participant's subfolder is held only by this inner scope, so it covers the write and
        // has ended before any refusal is shown.
        DataFolder::Subfolder own(p.subfolder());
        written = PredictionFile::write(path, p.name);
    }
    if (refuse(written, QStringLiteral("Exportar pronóstico")))
        return false;
    tell(QStringLiteral("El pronóstico de %1 quedó en %2.").arg(p.name, QDir::toNativeSeparators(path)));
    return true;
}

QWidget *ParticipantsScreen::openPrediction()
{
    const int index = selected();
    // Also null when PredictionMode::open declines because another prediction is already open.
    if (index < 0)
        return nullptr;
    return PredictionMode::open(m_pool.participants()[index]);
}

void ParticipantsScreen::askWhosePrediction()
{
    // With no participants, the notice explains how to add them instead of pointing at an empty
    // list.
    if (m_pool.participants().isEmpty()) {
        tell(QStringLiteral("Agregue primero a los participantes: escriba cada nombre y pulse «Agregar»."));
        return;
    }
    tell(QStringLiteral("Elija al participante y pulse «Completar pronóstico» o Enter."));
    m_list->setFocus();
}

void ParticipantsScreen::importWithDialog()
{
    QFileDialog dialog(this, QStringLiteral("Importar pronóstico"),
                       QFileInfo(Wallchart::defaultPath()).absolutePath());
    dialog.setObjectName(QStringLiteral("importarPronosticoDialogo"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({kFilter, QStringLiteral("Todos los archivos (*)")});
    // Cancelling does nothing; only the first chosen file is imported.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        importFrom(dialog.selectedFiles().constFirst());
}

void ParticipantsScreen::exportWithDialog()
{
    const int index = selected();
    // Returns quietly, since the button is disabled without a selection.
    if (index < 0)
        return;
    const QString suggested = PredictionFile::suggestedName(m_pool.participants()[index].name);
    QFileDialog dialog(this, QStringLiteral("Exportar pronóstico"), Wallchart::defaultPath(suggested));
    dialog.setObjectName(QStringLiteral("exportarPronosticoDialogo"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({kFilter});
    // The prediction suffix is added when the user types a name without one.
    dialog.setDefaultSuffix(PredictionFile::suffix());
    dialog.selectFile(suggested);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        exportSelectedTo(dialog.selectedFiles().constFirst());
}
