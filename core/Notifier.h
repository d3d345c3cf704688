#pragma once
// The one way a message leaves the core for the user. The screens install a
// notifier that shows message boxes; tests install one that records.

#include <QString>
#include <QStringList>

namespace Messages {
QString notAWholeNumber();        // "Ingrese solo números enteros"
QString penaltiesDrawn();         // "No puede colocar empate en los penales"
QString penaltiesDrawnTitle();    // "Debe haber un Ganador"

// Files that exist but could not be read; `keptAs` names where each will be kept.
QString filesUnreadable(const QStringList &files, const QStringList &reasons, const QStringList &keptAs);
// A failed save the user is told of: the plain notice, and the one that asks what to do.
QString saveFailedNotice(const QString &fileName, const QString &reason);
QString saveFailed(const QString &fileName, const QString &reason);
QString retry();                  // "Reintentar"
QString closeWithoutSaving();     // "Cerrar sin guardar"
QString backToScreen();           // "Volver a la pantalla"
QString alreadyRunning();
QString folderUnusable(const QString &folder, const QString &reason);
QString noHomeFolder();

// Why a data file could not be read or written: the reason for a system error number,
// never the system's English text.
QString fileError(int error);
QString notRegularFile();         // a folder, a pipe, a device...
QString fileTooLarge();
// An unreadable file could not be kept aside before its set was saved.
QString notKeptAside(const QString &reason);

// The prode: why a participant's name or a change to the pool was refused.
QString participantNameEmpty();
QString participantNameTooLong(int maxLength);
QString participantNameCharacter(QChar c);
QString participantNameLetters();
QString participantExists(const QString &name);
QString poolFull(int maxParticipants);
QString noParticipantChosen();
QString poolUnreadable(const QString &file, const QString &reason);
// Exchanging predictions: why a prediction file was not written or not taken.
QString predictionNotWritten(const QString &path, const QString &why);
QString predictionNotRead(const QString &path);
QString predictionTooLarge();
QString predictionForeign();
QString predictionVersion();
QString predictionDamaged(int line);
QString confirmRemoval(const QString &name);
} // namespace Messages

// What the user chose after a closing could not save.
enum class SaveChoice { Retry, CloseWithoutSaving, KeepOpen };

class Notifier {
public:
    virtual ~Notifier() = default;
    // A modal message with an OK button; an empty title means the box has none of its own.
    virtual void showMessage(const QString &text, const QString &title) = 0;
    // The same, with the information icon.
    virtual void showInformation(const QString &text, const QString &title) { showMessage(text, title); }
    // A data file could not be written; the old file is still intact.
    virtual void saveFailed(const QString &fileName, const QString &reason) = 0;
    // Data files exist but could not be read (text from Messages::filesUnreadable).
    virtual void filesUnreadable(const QString &text);
    // A closing could not save: retry, close anyway, or go back to the screen (also
    // what dismissing the question means).
    virtual SaveChoice askAfterFailedSave(const QString &fileName, const QString &reason);
    // A save failed with nobody to ask, as the session ends.
    virtual void noteFailedSave(const QString &fileName, const QString &reason);
    // A yes-or-no question before something the user may regret: true only for `yes`
    // (the fallback, with nobody to ask, answers no).
    virtual bool confirm(const QString &text, const QString &title, const QString &yes);

    // The notifier in force; never null (a fallback writes to the log).
    static Notifier &current();
    // Installs a notifier (nullptr restores the fallback); returns the previous one.
    static Notifier *install(Notifier *notifier);
};
