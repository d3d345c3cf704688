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
    // Once only: a later prediction's folder and titles are its own.
    void end()
    {
        if (!m_folder)
            return;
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

// The mode `mode` is over: the real results are in force again.
void finish(Mode *mode)
{
    if (current() != mode)
        return;
    mode->end();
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
    Mode *mode = new Mode(participant);
    current() = mode;
    auto *chooser = new StageChooser(mode->sheets);
    // Over on closing, not on destruction: a closed screen is deleted later, and the real
    // results must be in force for whatever the user does next, another prediction too.
    QObject::connect(chooser, &Screen::closing, [mode] { finish(mode); });
    // The sheets go with the chooser: the screens above it, deleted before it, show them
    // until then. A chooser destroyed without closing (the program ending) ends the mode too.
    QObject::connect(chooser, &QObject::destroyed, [mode] {
        finish(mode);
        delete mode;
    });
    Navigation::openModal(chooser);
    return chooser;
}

} // namespace PredictionMode
