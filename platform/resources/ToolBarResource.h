// Toolbar layouts of the resources: button size and the command of each button.
#pragma once

#include "AfxTypes.h"

#include <QByteArrayView>

#include <optional>
#include <vector>

// A toolbar layout; items are commands, ID_SEPARATOR for a separator (which has no image).
struct CToolBarData {
    WORD wVersion;
    WORD wWidth;
    WORD wHeight;
    std::vector<WORD> items;
};

// nullopt for a layout of another version or of a size that does not match its item count.
std::optional<CToolBarData> AfxParseToolBarData(QByteArrayView data);
// Layout nID; nullopt when missing or malformed.
std::optional<CToolBarData> AfxLoadToolBarData(UINT nID);
