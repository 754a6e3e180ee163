// A dialog's dynamic-layout resource ("AFX_DIALOG_LAYOUT" with the dialog's number): how each
// control follows a change of the dialog's size.
#pragma once

#include "AfxTypes.h"

#include <QByteArray>

#include <optional>
#include <vector>

// One control's share, in percent (0 to 100), of the dialog's change in width and height: its
// position moves by the move shares, its size grows by the size shares.
struct CDialogLayoutEntry {
    int moveX = 0;
    int moveY = 0;
    int sizeX = 0;
    int sizeY = 0;

    friend bool operator==(const CDialogLayoutEntry&, const CDialogLayoutEntry&) = default;
};

// The entries, one per control in the template's order; nullopt unless the data is version 0
// followed by whole entries. Shares outside 0 to 100 are clamped.
std::optional<std::vector<CDialogLayoutEntry>> AfxParseDialogLayout(const QByteArray& data);

// The dialog layout of dialog nID; nullopt when it has none or it cannot be read.
std::optional<std::vector<CDialogLayoutEntry>> AfxLoadDialogLayout(UINT nID);
