/*
 * Holds registry keys and their values in memory, matching the names of both without regard to
 * case. Keys are kept sorted so that a key is followed directly by everything below it, and
 * whole-subtree work starts at lower_bound and runs until the first key outside. Each key's values
 * sit in a list in the order they were added, with an index from folded name to list position that
 * must change together with the list.
 */
#include "RegistryHive.h"

#include <algorithm>

namespace {

// The separator sorts before every other character, so "A\B" comes between "A" and "A-B".
char32_t sortKey(QChar ch)
{
    // By plain character code '-' (45) comes before the backslash (92), so "A-B" would split "A"
    // from "A\B" and break the subtree scans.
    if (ch == u'\\')
        return 0;
    // Most names are ASCII, whose folding is its lower case: the Unicode table is for the rest.
    const char16_t code = ch.unicode();
    if (code < 0x80)
        return code >= u'A' && code <= u'Z' ? code + (u'a' - u'A') : code;
    return ch.toCaseFolded().unicode();
}

// The character after the prefix must be a separator: "A\B\C" is below "A\B", but "A\BC" is not.
bool isSelfOrBelow(const QString& strPath, const QString& strKey)
{
    return strPath.size() >= strKey.size()
        && QStringView(strPath).left(strKey.size()).compare(strKey, Qt::CaseInsensitive) == 0
        && (strPath.size() == strKey.size() || strPath.at(strKey.size()) == u'\\');
}

} // namespace

// The pointer leads into the list, so adding or removing values can invalidate it.
const CRegistryHive::NamedValue* CRegistryHive::Values::find(const QString& strName) const
{
    const auto it = m_index.constFind(strName.toCaseFolded());
    return it == m_index.cend() ? nullptr : &m_list.at(*it);
}

CRegistryHive::NamedValue* CRegistryHive::Values::find(const QString& strName)
{
    const auto it = m_index.constFind(strName.toCaseFolded());
    return it == m_index.cend() ? nullptr : &m_list[*it];
}

void CRegistryHive::Values::set(const QString& strName, const CRegistryValue& value)
{
    const QString folded = strName.toCaseFolded();
    if (const auto it = m_index.constFind(folded); it != m_index.cend()) {
        // An overwritten value keeps its position and the spelling it was first stored with.
        m_list[*it].value = value;
        return;
    }
    // The size before the append is the new entry's position.
    m_index.insert(folded, m_list.size());
    m_list.append({strName, value});
}

bool CRegistryHive::Values::remove(const QString& strName)
{
    const auto it = m_index.constFind(strName.toCaseFolded());
    if (it == m_index.cend())
        return false;
    const qsizetype at = *it;
    m_list.removeAt(at);
    m_index.erase(it);
    // Entries behind the removed one have moved up: after removing position 1, position 2 becomes
    // 1.
    for (auto& position : m_index) {
        if (position > at)
            --position;
    }
    return true;
}

bool CRegistryHive::PathLess::operator()(const QString& a, const QString& b) const
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](QChar x, QChar y) { return sortKey(x) < sortKey(y); });
}

const CRegistryValue* CRegistryHive::value(const QString& strKey, const QString& strName) const
{
    const auto key = m_keys.find(strKey);
    if (key == m_keys.end())
        return nullptr;
    const NamedValue* named = key->second.find(strName);
    return named ? &named->value : nullptr;
}

void CRegistryHive::setValue(const QString& strKey, const QString& strName, const CRegistryValue& value)
{
    valuesOf(strKey).set(strName, value);
}

// An absent key is added with no values yet, and keyExists already reports it.
CRegistryHive::Values& CRegistryHive::valuesOf(const QString& strKey)
{
    auto key = m_keys.find(strKey);
    if (key == m_keys.end())
        key = m_keys.emplace(spelledAsStored(strKey), Values()).first;
    return key->second;
}

bool CRegistryHive::deleteValue(const QString& strKey, const QString& strName)
{
    const auto key = m_keys.find(strKey);
    if (key == m_keys.end() || !key->second.remove(strName))
        return false;
    // A key goes with its last value; it still counts as existing if keys remain below it.
    if (key->second.isEmpty())
        m_keys.erase(key);
    return true;
}

bool CRegistryHive::deleteKey(const QString& strKey)
{
    bool bExisted = false;
    for (auto it = m_keys.lower_bound(strKey); it != m_keys.end() && isSelfOrBelow(it->first, strKey);) {
        it = m_keys.erase(it);
        bExisted = true;
    }
    return bExisted;
}

// A key exists even if only a key below it is stored: with "A\B" alone, "A" is found.
bool CRegistryHive::keyExists(const QString& strKey) const
{
    const auto it = m_keys.lower_bound(strKey);
    return it != m_keys.end() && isSelfOrBelow(it->first, strKey);
}

// A registry names each key once: a new key takes the spelling of the deepest existing
// key it lies below, whatever spelling the caller used for those components.
QString CRegistryHive::spelledAsStored(const QString& strKey) const
{
    // Tries the longest parent first. With "Software\App" stored, "SOFTWARE\app\Pane" matches at n
    // = 12 and becomes "Software\App\Pane".
    for (qsizetype n = strKey.lastIndexOf(u'\\'); n > 0; n = strKey.lastIndexOf(u'\\', n - 1)) {
        const QString strParent = strKey.left(n);
        const auto it = m_keys.lower_bound(strParent);
        // The match may lie deeper than the parent, so only its first n characters are taken.
        if (it != m_keys.end() && isSelfOrBelow(it->first, strParent))
            return it->first.left(n) + strKey.mid(n);
    }
    return strKey;
}
