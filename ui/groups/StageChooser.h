#pragma once
// FrmGrupoyLlave: the way into the tournament, the groups or the bracket.

#include "ui/widgets/Screen.h"

class GroupSheets;
class PictureButton;

class StageChooser : public Screen {
    Q_OBJECT
public:
    explicit StageChooser(GroupSheets &sheets, QWidget *parent = nullptr);
    QWidget *openGroups();
    QWidget *openBracket();

private:
    GroupSheets &m_sheets;
};
