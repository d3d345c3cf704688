#pragma once
// FrmProdeTabla: the prode's participants ranked by their points against the real
// results as the files hold them now, with the scheme of points beneath. Printed and
// exported like the wallchart; a participant's predicted wallchart too.

#include "core/ProdeScoring.h"
#include "ui/wallchart/WallchartExport.h"
#include "ui/widgets/Screen.h"

class QTableWidget;

class ProdeTableScreen : public Screen {
    Q_OBJECT
public:
    explicit ProdeTableScreen(QWidget *parent = nullptr);
    static QString caption();

    const Prode::PoolTable &table() const { return m_table; }
    QTableWidget *view() const { return m_view; }
    // The predicted wallchart of the participant on the chosen row (the leader's when no
    // row is chosen); false with nobody in the pool.
    bool participantSheet(Wallchart::Sheet *sheet) const;

private:
    void fill();
    void addFileMenu();

    ProdePool m_pool;
    Prode::PoolTable m_table;
    QTableWidget *m_view;
};
