// Dialog templates of the resources (the extended layout and the classic one), read into the
// dialog's frame and its controls. Positions and sizes stay in dialog units.
#pragma once

#include "ResourceTypes.h"
#include "DialogStyles.h"

#include <QByteArray>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

// Predefined control classes, as a template names them by atom.
constexpr WORD AFX_CLASS_BUTTON = 0x0080;
constexpr WORD AFX_CLASS_EDIT = 0x0081;
constexpr WORD AFX_CLASS_STATIC = 0x0082;
constexpr WORD AFX_CLASS_LISTBOX = 0x0083;
constexpr WORD AFX_CLASS_SCROLLBAR = 0x0084;
constexpr WORD AFX_CLASS_COMBOBOX = 0x0085;

// What a dialog and each of its controls have alike: styles, help identifier, place and size.
struct CDialogTemplateBox {
    DWORD helpID = 0;
    DWORD exStyle = 0;
    DWORD style = 0;
    QRect rect; // dialog units
};

// One control of a template.
struct CDialogItemTemplate : CDialogTemplateBox {
    DWORD id = 0; // 0xFFFF (classic) or 0xFFFFFFFF (extended) for "no identifier"
    ResourceName windowClass = 0;
    // The control's text, or the ordinal of a resource (an icon for a static icon); an empty
    // string when it has none.
    ResourceName title = QString();
    QByteArray creationData;
};

struct CDialogTemplate : CDialogTemplateBox {
    bool extended = false;
    std::optional<ResourceName> menu;
    std::optional<ResourceName> windowClass; // none: the system's dialog class
    QString caption;
    // The font, present with DS_SETFONT
    WORD pointSize = 0;
    WORD weight = 0;
    bool italic = false;
    BYTE charSet = 0;
    QString typeface;
    std::vector<CDialogItemTemplate> items;

    // nullopt for data that does not hold a whole template
    static std::optional<CDialogTemplate> fromData(const QByteArray& data);
};

// Dialog template nID of the resources; nullopt when it is missing or malformed.
std::optional<CDialogTemplate> AfxLoadDialogTemplate(UINT nID);
