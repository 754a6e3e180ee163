// Menu templates of the resources, read into a tree of items.
#pragma once

#include "AfxTypes.h"

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

// Item flags of a menu template
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_END = 0x0080;

// One item of a menu template; a popup item carries its submenu and no command.
struct CMenuTemplateItem {
    UINT nFlags = 0;
    UINT nID = 0;
    QString strText;
    std::vector<CMenuTemplateItem> subItems;

    bool isPopup() const { return nFlags & MF_POPUP; }
    bool isSeparator() const { return !isPopup() && nID == 0 && strText.isEmpty(); }
};

// Levels a menu may have, its top level included; a deeper one is malformed. Real menus have a
// handful, and the reader descends once per level.
constexpr int kMenuTemplateMaxDepth = 16;

// The top-level items of a menu template; nullopt when it is malformed.
std::optional<std::vector<CMenuTemplateItem>> AfxParseMenuTemplate(QByteArrayView data);
// The top-level items of menu nID; nullopt when it is missing or malformed.
std::optional<std::vector<CMenuTemplateItem>> AfxLoadMenu(UINT nID);
