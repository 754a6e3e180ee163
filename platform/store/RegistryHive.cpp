#include "RegistryHive.h"

#include <algorithm>

namespace {

// The separator sorts before every other character, so "A\B" comes between "A" and "A-B".
char32_t sortKey(QChar ch)
{
    return ch == u'\\' ? 0 : ch.toCaseFolded().unicode();
}

bool isSelfOrBelow(const QString& strPath, const QString& strKey)
{
    return strPath.size() >= strKey.size()
        && QStringView(strPath).left(strKey.size()).compare(strKey, Qt::CaseInsensitive) == 0
        && (strPath.size() == strKey.size() || strPath.at(strKey.size()) == u'\\');
}

auto findNamed(auto& values, const QString& strName)
{
    return std::find_if(values.begin(), values.end(), [&](const CRegistryHive::NamedValue& v) {
        return v.strName.compare(strName, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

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
    const auto it = findNamed(key->second, strName);
    return it == key->second.end() ? nullptr : &it->value;
}

void CRegistryHive::setValue(const QString& strKey, const QString& strName, const CRegistryValue& value)
{
    auto key = m_keys.find(strKey);
    if (key == m_keys.end())
        key = m_keys.emplace(spelledAsStored(strKey), QList<NamedValue>()).first;
    auto& values = key->second;
    const auto it = findNamed(values, strName);
    if (it == values.end())
        values.append({strName, value});
    else
        it->value = value;
}

bool CRegistryHive::deleteValue(const QString& strKey, const QString& strName)
{
    const auto key = m_keys.find(strKey);
    if (key == m_keys.end())
        return false;
    auto& values = key->second;
    const auto it = findNamed(values, strName);
    if (it == values.end())
        return false;
    values.erase(it);
    if (values.isEmpty())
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

bool CRegistryHive::keyExists(const QString& strKey) const
{
    const auto it = m_keys.lower_bound(strKey);
    return it != m_keys.end() && isSelfOrBelow(it->first, strKey);
}

// A registry names each key once: a new key takes the spelling of the deepest existing
// key it lies below, whatever spelling the caller used for those components.
QString CRegistryHive::spelledAsStored(const QString& strKey) const
{
    for (qsizetype n = strKey.lastIndexOf(u'\\'); n > 0; n = strKey.lastIndexOf(u'\\', n - 1)) {
        const QString strParent = strKey.left(n);
        const auto it = m_keys.lower_bound(strParent);
        if (it != m_keys.end() && isSelfOrBelow(it->first, strParent))
            return it->first.left(n) + strKey.mid(n);
    }
    return strKey;
}
