#pragma once
// The prode's participants: who takes part and where each one's prediction lives. The
// list is "prode/participantes.txt" in the data folder, one participant a line as
// "folder;name"; each prediction is the usual sixteen files in "prode/<folder>".
// A participant taken off the list keeps its folder, renamed aside; nothing is deleted.

#include "core/FileResult.h"

#include <QList>
#include <QString>
#include <QStringList>

struct Participant {
    QString folder;  // "p3": past every folder there is or was kept aside, so files never mix
    QString name;

    // The prediction's folder, relative to the data folder (for DataFolder::Subfolder).
    QString subfolder() const;
};

// What a change to the pool came to: done, or refused with the reason in Spanish.
struct PoolResult {
    bool ok = true;
    QString reason;
    explicit operator bool() const { return ok; }
    static PoolResult refused(const QString &reason) { return {false, reason}; }
};

class ProdePool {
public:
    static constexpr int kMaxParticipants = 100;
    static constexpr int kMaxNameLength = 30;

    static QString folderName();    // "prode"
    static QString listFileName();  // "participantes.txt", inside it

    // Reads the list from the data folder; a missing list is an empty pool. Lines that
    // name no usable folder or name are passed over, and kept as they are at every save.
    // A list that exists but cannot be read leaves the pool empty and refuses every
    // change, so that a save never drops the participants it holds.
    void load();
    // Why the list could not be read (Spanish); empty when it was, or is missing.
    QString unreadable() const { return m_unreadable; }
    const QList<Participant> &participants() const { return m_participants; }
    int indexOf(const QString &name) const;  // the same name, ignoring case; -1 if none

    // The name as it will be kept (blanks trimmed and folded), or the reason it cannot be.
    static PoolResult checkName(const QString &name, QString *cleaned = nullptr);

    // Each change is saved at once; on a failure the pool is as it was.
    PoolResult add(const QString &name, Participant *added = nullptr);
    PoolResult rename(int index, const QString &name);
    // Takes the participant off the list and renames its folder aside
    // ("p3.quitado-<date>-<time>"); `keptAs` is where its files now are.
    PoolResult remove(int index, QString *keptAs = nullptr);

    // At the start of a run: completes or clears an interrupted save in every prediction.
    void tidyUp() const;

private:
    // Saves the list as `next` and makes it the pool's; on failure nothing changes.
    PoolResult adopt(const QList<Participant> &next);
    FileResult save(const QList<Participant> &participants) const;
    QString nextFolder() const;

    QList<Participant> m_participants;
    QStringList m_passedOver;  // lines of the list no participant could be made of
    QString m_unreadable;
};
