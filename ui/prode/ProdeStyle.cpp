/*
 * Sets the prode screens' shared look on one screen's widget tree.
 */
#include "ui/prode/ProdeStyle.h"

#include <QWidget>

namespace ProdeStyle {

void apply(QWidget *screen)
{
    // The style reaches the screen's buttons, lists, tables, line edits and table headers. Focused
    // widgets get a thicker border, and disabled buttons are dimmed.
    screen->setStyleSheet(QStringLiteral(
        "QPushButton { background: #1F3F7A; color: #FFFFFF; border: 1px solid #9A7212; border-radius: 3px;"
        " padding: 3px 8px; }"
        "QPushButton:hover { background: #3A65B0; }"
        "QPushButton:focus { border: 2px solid #F3CF5A; }"
        "QPushButton:disabled { background: #13285A; color: #7F8BA3; border-color: #3A4A6A; }"
        "QListWidget, QTableWidget, QLineEdit { background: #F4F6FA; color: #0A1633;"
        " border: 1px solid #9A7212; selection-background-color: #1F3F7A; selection-color: #FFFFFF; }"
        "QListWidget::item { padding: 2px 4px; }"
        "QListWidget:focus, QTableWidget:focus, QLineEdit:focus { border: 2px solid #F3CF5A; }"
        "QHeaderView::section { background: #13285A; color: #F3CF5A; border: 0; border-right: 1px solid #0A1633;"
        " padding: 2px 4px; font-weight: bold; }"));
}

} // namespace ProdeStyle
