#pragma once
// FrmGrupos: the eight groups, each a button with its four flags.

#include "ui/widgets/Screen.h"

class GroupSheets;

class PictureButton;

class GroupChooser : public Screen {
    Q_OBJECT
public:
    explicit GroupChooser(GroupSheets &sheets, QWidget *parent = nullptr);
    PictureButton *button(char group) const;
    // Opens the group's screen over this one and returns it.
    QWidget *openGroup(char group);

private:
    GroupSheets &m_sheets;
};
