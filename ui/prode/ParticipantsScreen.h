#pragma once
// FrmProdeParticipantes: who takes part in the prode. Participants are added, renamed
// and removed here, their predictions filled in, sent and received.

#include "core/ProdePool.h"
#include "ui/widgets/Screen.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class ParticipantsScreen : public Screen {
    Q_OBJECT
public:
    explicit ParticipantsScreen(QWidget *parent = nullptr);
    static QString caption();

    const ProdePool &pool() const { return m_pool; }
    void select(int index);
    int selected() const;

    // What the buttons do, once the user has given what they ask for. Each says how it
    // went in the screen's notice line; a refusal is also told through the notifier.
    bool addParticipant(const QString &name);
    bool renameSelected(const QString &name);
    bool removeSelected();  // asks first
    bool importFrom(const QString &path);
    bool exportSelectedTo(const QString &path);
    QWidget *openPrediction();  // the selected participant's, over this screen
    // Opened to fill in a prediction: says how, with the list ready to choose from.
    void askWhosePrediction();

private:
    void refresh(int select);
    void updateButtons();
    void tell(const QString &text);
    bool refuse(const PoolResult &result, const QString &title);
    void importWithDialog();
    void exportWithDialog();

    ProdePool m_pool;
    QListWidget *m_list;
    QLineEdit *m_name;
    QLabel *m_count;
    QLabel *m_notice;
    QPushButton *m_rename;
    QPushButton *m_remove;
    QPushButton *m_predict;
    QPushButton *m_export;
    QPushButton *m_add;
};
