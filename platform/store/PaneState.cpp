/*
 * Writes a bar's state into the settings store under two keys, one for its placement and one for
 * its visibility. Both key names come from the same index and id, and differ by the place that the
 * stored value declares.
 */
#include "PaneState.h"
#include "SettingsStore.h"
#include "StoredValues.h"

namespace {
// A pane that was never floated keeps the widest floating width there is.
constexpr int kDefaultMRUWidth = 32767;
} // namespace

QString PaneStateKey(const QString& strProfileName, const StoredValuePlace& place, int nIndex, UINT uiID)
{
    // The index is decimal and the id hexadecimal, with nothing between: index 3 with id 59392
    // gives "3e800", and with id -1 just "3".
    QString number = QString::number(nIndex);
    if (uiID != UINT(-1))
        number += QString::number(uiID, 16);
    return place.keyUnder(strProfileName, number);
}

bool SavePaneRecord(const QString& strProfileName, int nIndex, UINT uiID, const PaneRecord& record)
{
    CSettingsStore pane(false, false);
    // Without the pane key nothing is written, the visibility included.
    if (!pane.CreateKey(PaneStateKey(strProfileName, Stored::PaneId.place, nIndex, uiID)))
        return false;
    pane.Write(Stored::PaneId, nIndex);
    pane.Write(Stored::RecentFrameAlignment, int(record.dwAlignment));
    pane.Write(Stored::RecentRowIndex, record.nRowIndex);
    pane.Write(Stored::IsFloating, 0);
    pane.Write(Stored::MRUWidth, kDefaultMRUWidth);
    pane.Write(Stored::PinState, 0);
    pane.Write(Stored::RectRecentFloat, record.rectFloat);
    pane.Write(Stored::RectRecentDocked, record.rectDocked);
    // Visibility belongs to another key, so it gets a store object of its own.
    CSettingsStore base(false, false);
    return base.CreateKey(PaneStateKey(strProfileName, Stored::IsVisible.place, nIndex, uiID))
        && base.Write(Stored::IsVisible, int(record.bVisible));
}
