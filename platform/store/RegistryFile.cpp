#include "RegistryFile.h"

#include <QStringDecoder>
#include <QStringList>
#include <QStringView>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const auto kHeader = u"Windows Registry Editor Version 5.00"_s;
// The header of the older export format: plain text in the system's code page.
const auto kOlderHeader = "REGEDIT4"_ba;
// Windows ends a hex line once it reaches this column, so exports stay within 80 columns.
constexpr qsizetype kHexLineEnd = 77;
const auto kHexIndent = u"  "_s;

std::optional<QString> decodeAs(QStringDecoder decoder, const QByteArray& bytes)
{
    // The decoder drops the byte-order mark itself.
    QString text = decoder.decode(bytes);
    // A lone surrogate would turn into another character when the file is saved as UTF-8.
    if (decoder.hasError() || !text.isValidUtf16())
        return std::nullopt;
    return text;
}

std::optional<QString> decode(const QByteArray& bytes)
{
    if (bytes.startsWith("\xff\xfe"))
        return decodeAs(QStringDecoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless), bytes);
    const auto text = decodeAs(QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless), bytes);
    // The older format's text is of the system's code page; on a Chinese system, GB 18030.
    if (!text && bytes.startsWith(kOlderHeader))
        return decodeAs(QStringDecoder("GB18030", QStringDecoder::Flag::Stateless), bytes);
    return text;
}

QString quoted(const QString& str)
{
    QString out = str;
    out.replace(u'\\', u"\\\\"_s).replace(u'"', u"\\\""_s);
    return u'"' + out + u'"';
}

// Reads a quoted string starting at pos (on the opening quote); pos ends after the closing one.
// Only \\ and \" are escapes; any other backslash stands for itself, as in Windows exports.
std::optional<QString> unquoted(QStringView line, qsizetype& pos)
{
    QString out;
    for (qsizetype i = pos + 1; i < line.size(); ++i) {
        const QChar ch = line.at(i);
        if (ch == u'"') {
            pos = i + 1;
            return out;
        }
        if (ch == u'\\' && i + 1 < line.size() && (line.at(i + 1) == u'\\' || line.at(i + 1) == u'"'))
            ++i;
        out.append(line.at(i));
    }
    return std::nullopt;
}

bool isHexDigit(QChar ch)
{
    const char16_t c = ch.unicode();
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

std::optional<DWORD> hexNumber(QStringView digits, qsizetype maxDigits)
{
    if (!std::all_of(digits.begin(), digits.end(), isHexDigit) || digits.isEmpty() || digits.size() > maxDigits)
        return std::nullopt;
    return digits.toUInt(nullptr, 16);
}

std::optional<QByteArray> hexBytes(QStringView listed)
{
    QString list = listed.toString();
    list.remove(u' ').remove(u'\t');
    QByteArray bytes;
    if (list.isEmpty())
        return bytes;
    for (const QString& item : list.split(u',')) {
        const auto byte = hexNumber(item, 2);
        if (!byte)
            return std::nullopt;
        bytes.append(char(*byte));
    }
    return bytes;
}

std::optional<CRegistryValue> parseData(QStringView data)
{
    if (data.startsWith(u'"')) {
        qsizetype pos = 0;
        const auto str = unquoted(data, pos);
        if (!str || pos != data.size())
            return std::nullopt;
        return CRegistryValue::fromString(*str);
    }
    if (data.startsWith(u"dword:"_s, Qt::CaseInsensitive)) {
        const auto dw = hexNumber(data.mid(6), 8);
        if (!dw)
            return std::nullopt;
        return CRegistryValue::fromDword(*dw);
    }
    DWORD dwType = CRegistryValue::REG_BINARY;
    qsizetype listStart = 4;
    if (data.startsWith(u"hex("_s, Qt::CaseInsensitive)) {
        const qsizetype close = data.indexOf(u"):"_s);
        const auto type = close < 0 ? std::nullopt : hexNumber(data.mid(4, close - 4), 8);
        if (!type)
            return std::nullopt;
        dwType = *type;
        listStart = close + 2;
    } else if (!data.startsWith(u"hex:"_s, Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    const auto bytes = hexBytes(data.mid(listStart));
    if (!bytes)
        return std::nullopt;
    return CRegistryValue{dwType, *bytes};
}

// Strings with line breaks cannot stand on one quoted line, nor lone surrogates in UTF-8 text; they
// and any REG_SZ whose bytes are not exactly a terminated string go out as hex(1), so that every
// value is written back unchanged.
bool isPlainString(const CRegistryValue& value, const QString& str)
{
    // Its bytes are the string's and one terminating zero, nothing after.
    return value.dwType == CRegistryValue::REG_SZ && value.data.size() == (str.size() + 1) * 2
        && !str.contains(u'\n') && !str.contains(u'\r') && str.isValidUtf16();
}

QString formatHex(const QString& prefix, const QByteArray& bytes)
{
    QString out = prefix;
    qsizetype column = prefix.size();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        out += QString::number(uint(quint8(bytes.at(i))), 16).rightJustified(2, u'0');
        if (i + 1 == bytes.size())
            break;
        out += u',';
        column += 3;
        if (column >= kHexLineEnd) {
            out += u"\\\n"_s + kHexIndent;
            column = kHexIndent.size();
        }
    }
    return out;
}

QString formatValue(const CRegistryHive::NamedValue& named)
{
    const QString name = named.strName.isEmpty() ? u"@="_s : quoted(named.strName) + u'=';
    const CRegistryValue& value = named.value;
    if (const auto str = value.toString(); str && isPlainString(value, *str))
        return name + quoted(*str);
    if (const auto dw = value.toDword())
        return name + u"dword:"_s + QString::number(*dw, 16).rightJustified(8, u'0');
    const QString type = value.dwType == CRegistryValue::REG_BINARY
        ? u"hex:"_s
        : u"hex("_s + QString::number(value.dwType, 16) + u"):"_s;
    return formatHex(name + type, value.data);
}

} // namespace

std::optional<CRegistryHive> CRegistryFile::parse(const QByteArray& bytes, QString* pError)
{
    const auto fail = [pError](qsizetype line, const QString& what) -> std::optional<CRegistryHive> {
        if (pError)
            *pError = u"line %1: %2"_s.arg(line + 1).arg(what);
        return std::nullopt;
    };
    const auto text = decode(bytes);
    if (!text)
        return fail(0, u"neither UTF-8 nor UTF-16 LE text"_s);
    // Line by line over the decoded text, with no copy of it: a store may be large.
    const QStringView all(*text);
    qsizetype next = 0, i = -1;
    const auto nextLine = [&]() -> std::optional<QStringView> {
        if (next > all.size())
            return std::nullopt;
        const qsizetype end = all.indexOf(u'\n', next);
        QStringView line = all.mid(next, (end < 0 ? all.size() : end) - next);
        next = end < 0 ? all.size() + 1 : end + 1;
        ++i;
        return line.endsWith(u'\r') ? line.chopped(1) : line;
    };
    const auto header = nextLine();
    if (*header != kHeader && *header != QLatin1StringView(kOlderHeader))
        return fail(0, u"missing header line"_s);

    CRegistryHive hive;
    QString key;
    CRegistryHive::Values* values = nullptr; // the key's, once it has a value
    while (const auto read = nextLine()) {
        const QStringView line = read->trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']') || line.size() < 3)
                return fail(i, u"bad key line"_s);
            key = line.mid(1, line.size() - 2).toString();
            values = nullptr;
            continue;
        }
        if (key.isEmpty())
            return fail(i, u"value before the first key"_s);

        const qsizetype valueLine = i;
        QString name;
        qsizetype pos = 1;
        if (line.startsWith(u'"')) {
            pos = 0;
            const auto str = unquoted(line, pos);
            if (!str)
                return fail(i, u"unterminated value name"_s);
            name = *str;
        } else if (!line.startsWith(u'@')) {
            return fail(i, u"not a key, value or comment"_s);
        }
        if (pos >= line.size() || line.at(pos) != u'=')
            return fail(i, u"missing '=' after the value name"_s);
        QStringView data = line.mid(pos + 1);
        QString joined; // a hex list continued over lines
        if (data.startsWith(u"hex"_s, Qt::CaseInsensitive) && data.endsWith(u'\\')) {
            joined = data.toString();
            while (joined.endsWith(u'\\')) {
                const auto more = nextLine();
                if (!more)
                    break;
                joined.chop(1);
                joined += more->trimmed();
            }
            data = joined;
        }
        const auto value = parseData(data);
        if (!value)
            return fail(valueLine, u"unreadable value data"_s);
        if (!values)
            values = &hive.valuesOf(key);
        values->set(name, *value);
    }
    return hive;
}

QByteArray CRegistryFile::format(const CRegistryHive& hive)
{
    QString out = kHeader + u"\n\n"_s;
    for (const auto& [strKey, values] : hive.keys()) {
        out += u'[' + strKey + u"]\n"_s;
        for (const auto& named : values)
            out += formatValue(named) + u'\n';
        out += u'\n';
    }
    return out.toUtf8();
}
