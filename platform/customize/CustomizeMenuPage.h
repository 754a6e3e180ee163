// The "Menu" page: the application's context menus, the chosen one's items moved up or down or
// reset to the resource's order, and how every popup menu opens (shadow, animation).
#pragma once
#include "AfxTypes.h"
#include <QWidget>

class CContextMenuManager;
class QComboBox;
class QListWidget;

class CCustomizeMenuPage : public QWidget {
public:
    CCustomizeMenuPage(CContextMenuManager* pManager, bool bShadows, bool bAnimations, QWidget* parent = nullptr);

private:
    UINT currentMenu() const;
    void showItems(int selectedRow);
    void moveSelected(int step);

    CContextMenuManager* m_pManager;
    QComboBox* m_menus;
    QListWidget* m_items;
};
