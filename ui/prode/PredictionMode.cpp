#include "ui/prode/PredictionMode.h"

#include "core/DataFolder.h"
#include "core/GroupSheets.h"
#include "core/ProdePool.h"
#include "ui/groups/StageChooser.h"
#include "ui/widgets/Navigation.h"

#include <optional>

namespace {

// What the mode changes, held for exactly as long as its chooser is open.
class Mode {
public:
    explicit Mode(const Participant &p) : m_folder(std::in_place, p.subfolder())
    {
        Screen::setCaptionNote(PredictionMode::captionNote(p.name));
    }
    ~Mode() { end(); }
    Mode(const Mode &) = delete;
    Mode &operator=(const Mode &) = delete;

    // The screens above the chooser have closed, each saving in the participant's
    // folder, before the chooser closes: from here on the real results are in force.
    void end()
    {
        m_folder.reset();
        Screen::setCaptionNote(QString());
    }

    // A group's first and second, for this prediction only.
    GroupSheets sheets;

private:
    std::optional<DataFolder::Subfolder> m_folder;
};

Mode *&current()
{
    static Mode *mode = nullptr;
    return mode;
}

void finish()
{
    delete current();
    current() = nullptr;
}

} // namespace

namespace PredictionMode {

QString captionNote(const QString &participant) { return QStringLiteral(" - Pronóstico de ") + participant; }

bool active() { return current() != nullptr; }

QWidget *open(const Participant &participant)
{
    if (active())
        return nullptr;
    current() = new Mode(participant);
    auto *chooser = new StageChooser(current()->sheets);
    // On closing, not on destruction: a closed screen is deleted later, and the real
    // results must be in force for whatever the user does next.
    QObject::connect(chooser, &Screen::closing, &finish);
    // A chooser destroyed without closing (the program ending) ends the mode too.
    QObject::connect(chooser, &QObject::destroyed, &finish);
    Navigation::openModal(chooser);
    return chooser;
}

} // namespace PredictionMode
