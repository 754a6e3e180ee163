// Choosing a command in the customisation dialog: a category, then one of its commands, each
// shown with its name and image. Commands can be dragged from the list onto a toolbar.
#pragma once
#include "CustomizeCommands.h"
#include <QWidget>

class QComboBox;
class QListWidget;
class QMimeData;

class CCustomizeCommandChooser : public QWidget {
public:
    CCustomizeCommandChooser(CCustomizeCommands commands, bool bDragCommands, QWidget* parent = nullptr);

    QListWidget* commandList() const { return m_list; }
    // The chosen command; 0 without one.
    UINT currentCommand() const;
    // What a dragged command carries: its number in decimal, as CMFCToolBar::kCommandMimeType.
    static QMimeData* CommandMimeData(UINT nID);

private:
    void showCategory(int index);

    CCustomizeCommands m_commands;
    QComboBox* m_categories;
    QListWidget* m_list;
};
