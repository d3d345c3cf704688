#pragma once
// A prediction in one file, to send by e-mail: the participant's name and the lines of
// its data files, as UTF-8 text. Reading one checks everything before anything is
// written: a damaged, foreign or hostile file changes nothing.
//
//   Torvelo Alemania 2006 - Pronóstico del Prode
//   Versión: 1
//   Participante: <name>
//   Archivo: torveloA.txt
//   <the file's lines, one a line>
//   Archivo: ...

#include "core/FileSet.h"
#include "core/ProdePool.h"

#include <QList>
#include <QString>

namespace PredictionFile {

QString suffix();  // "prode"
constexpr qint64 kMaxBytes = 64 * 1024;

// The file name offered for a participant's prediction: "pronostico-Juan Perez.prode".
QString suggestedName(const QString &participant);

// The prediction in the folder in force (see DataFolder::Subfolder) as exchange text.
QByteArray exportText(const QString &participant);
// Writes it to `path`, replacing any file there only once it is complete.
PoolResult write(const QString &path, const QString &participant);

struct Prediction {
    QString name;
    QList<FileSet::Content> files;  // only the files the sender had
};
// Checks exchange text; the reason it is refused, in Spanish.
PoolResult parse(const QByteArray &text, Prediction *prediction);
// Reads and checks the file at `path`, then adds it to the pool as a new participant
// (named as the sender was, with a number added if that name is taken).
PoolResult import(const QString &path, ProdePool &pool, Participant *added = nullptr);

} // namespace PredictionFile
