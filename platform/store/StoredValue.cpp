/*
 * Fills in a declaration's key pattern and turns a stored value, or none, into a checked value.
 */
#include "StoredValue.h"
#include <algorithm>

QString StoredValuePlace::keyUnder(const QString& parent, const QString& number) const
{
    // With number 5 and parent Workspace, MFCToolBar-<bar> becomes Workspace\MFCToolBar-5; a key
    // without a bracket keeps its text.
    QString path = key.toString();
    if (const qsizetype open = path.indexOf(u'<'); open >= 0)
        path.replace(open, path.indexOf(u'>', open) + 1 - open, number);
    return parent.isEmpty() ? path : parent + u'\\' + path;
}

bool StoredInteger::accepts(int value) const
{
    return allowed.empty() ? value >= min && value <= max
                           : std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

int StoredInteger::from(const CRegistryValue* value) const
{
    const auto dword = value ? value->toDword() : std::nullopt;
    // A DWORD of 0xFFFFFFFF is tested as -1. The default itself is not tested, so it may lie
    // outside the range.
    return dword && accepts(int(*dword)) ? int(*dword) : dflt;
}

QString StoredString::from(const CRegistryValue* value) const
{
    const auto text = value ? value->toString() : std::nullopt;
    return text ? *text : dflt;
}

std::optional<QRect> StoredRectangle::from(const CRegistryValue* value) const
{
    const auto rect = value ? value->toRect() : std::nullopt;
    return rect && rect->isValid() ? rect : std::nullopt;
}
