#include "ui/widgets/MessageBoxes.h"

#include "ui/widgets/Fonts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace MessageBoxes {
QString programName() { return QStringLiteral("Torvelo Alemania 2006"); }
} // namespace MessageBoxes

namespace {

QWidget *topWindow()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

void show(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    // A box may be the first window of a run (another copy already open): the program's
    // faces, which a start installs only once the splash is on screen, come first.
    Fonts::install(Fonts::Faces::Upright);
    QMessageBox box(icon, title.isEmpty() ? MessageBoxes::programName() : title, text, QMessageBox::Ok,
                    topWindow());
    box.exec();
}

} // namespace

void MessageBoxNotifier::showMessage(const QString &text, const QString &title)
{
    show(QMessageBox::NoIcon, title, text);
}

void MessageBoxNotifier::showInformation(const QString &text, const QString &title)
{
    show(QMessageBox::Information, title, text);
}

void MessageBoxNotifier::saveFailed(const QString &fileName, const QString &reason)
{
    show(QMessageBox::Warning, MessageBoxes::programName(), Messages::saveFailedNotice(fileName, reason));
}

void MessageBoxNotifier::filesUnreadable(const QString &text)
{
    show(QMessageBox::Warning, MessageBoxes::programName(), text);
}

SaveChoice MessageBoxNotifier::askAfterFailedSave(const QString &fileName, const QString &reason)
{
    QMessageBox box(QMessageBox::Warning, MessageBoxes::programName(), Messages::saveFailed(fileName, reason),
                    QMessageBox::NoButton, topWindow());
    QPushButton *retry = box.addButton(Messages::retry(), QMessageBox::AcceptRole);
    QPushButton *close = box.addButton(Messages::closeWithoutSaving(), QMessageBox::DestructiveRole);
    // The one reject-role button is also what Escape and the window's close button
    // press: a fan who only wants out of the question is taken back to the scores,
    // never made to retry blindly or to lose them.
    box.addButton(Messages::backToScreen(), QMessageBox::RejectRole);
    box.setDefaultButton(retry);
    box.exec();
    if (box.clickedButton() == retry)
        return SaveChoice::Retry;
    if (box.clickedButton() == close)
        return SaveChoice::CloseWithoutSaving;
    return SaveChoice::KeepOpen;
}

bool MessageBoxNotifier::confirm(const QString &text, const QString &title, const QString &yes)
{
    QMessageBox box(QMessageBox::Question, title.isEmpty() ? MessageBoxes::programName() : title, text,
                    QMessageBox::NoButton, topWindow());
    QPushButton *accept = box.addButton(yes, QMessageBox::AcceptRole);
    // Escape, the close button and Enter all keep things as they are.
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancel);
    box.exec();
    return box.clickedButton() == accept;
}
