#include "VersionInfo.h"

#include "LittleEndianReader.h"
#include "ResourceModule.h"

#include <QByteArray>
#include <QtEndian>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Every level of the block is the same record: its length, the length of its value (in
// UTF-16 units for text, in bytes otherwise), its type (1 text, 0 binary) and its key, then
// the value and the children, each starting on a 4-byte boundary.
struct Node {
    QString key;
    QByteArrayView value;
    bool text = false;
    std::vector<Node> children;
};

// A block nests four levels deep (the root, StringFileInfo, a string table, its entries); one
// nested deeper than this is malformed, as the reader descends once per level.
constexpr int kMaxNodeDepth = 8;

std::optional<Node> readNode(QByteArrayView data, qsizetype start, int depth = 1)
{
    if (depth > kMaxNodeDepth)
        return std::nullopt;
    CLittleEndianReader reader(data);
    reader.seek(start);
    const qsizetype length = reader.word();
    const qsizetype valueLength = reader.word();
    const WORD type = reader.word();
    const qsizetype end = start + length;
    Node node;
    node.key = reader.utf16z();
    node.text = type == 1;
    reader.align(4);
    node.value = reader.bytes(node.text ? 2 * valueLength : valueLength);
    if (!reader.ok() || type > 1 || end > data.size() || reader.position() > end)
        return std::nullopt;
    for (qsizetype at = (reader.position() + 3) & ~qsizetype(3); at < end; ) {
        auto child = readNode(data.first(end), at, depth + 1);
        if (!child)
            return std::nullopt;
        at = (at + qFromLittleEndian<quint16>(data.data() + at) + 3) & ~qsizetype(3);
        node.children.push_back(std::move(*child));
    }
    return node;
}

const Node* childNamed(const Node& node, QStringView key)
{
    for (const Node& child : node.children) {
        if (child.key == key)
            return &child;
    }
    return nullptr;
}

// A text value without the terminating unit that the compiler counts in.
QString textOf(const Node& node)
{
    CLittleEndianReader reader(node.value);
    QString text = reader.utf16(node.value.size() / 2);
    if (text.endsWith(QChar(0)))
        text.chop(1);
    return text;
}

} // namespace

QString CVersionInfo::value(QStringView key) const
{
    for (const auto& [entryKey, entryValue] : strings) {
        if (entryKey == key)
            return entryValue;
    }
    return {};
}

QString AfxVersionText(DWORD dwMS, DWORD dwLS)
{
    return u"%1.%2.%3.%4"_s.arg(dwMS >> 16).arg(dwMS & 0xFFFF).arg(dwLS >> 16).arg(dwLS & 0xFFFF);
}

std::optional<CVersionInfo> AfxParseVersionInfo(QByteArrayView block)
{
    const auto root = readNode(block, 0);
    if (!root || root->key != u"VS_VERSION_INFO" || root->value.size() != qsizetype(sizeof(VS_FIXEDFILEINFO)))
        return std::nullopt;
    CVersionInfo info{};
    CLittleEndianReader fixed(root->value);
    for (DWORD* field = &info.fixed.dwSignature; field <= &info.fixed.dwFileDateLS; ++field)
        *field = fixed.dword();
    if (info.fixed.dwSignature != VS_FFI_SIGNATURE)
        return std::nullopt;
    if (const Node* stringInfo = childNamed(*root, u"StringFileInfo"); stringInfo && !stringInfo->children.empty()) {
        const Node& table = stringInfo->children.front();
        info.strTableKey = table.key;
        for (const Node& entry : table.children)
            info.strings.append({entry.key, textOf(entry)});
    }
    if (const Node* varInfo = childNamed(*root, u"VarFileInfo")) {
        if (const Node* translation = childNamed(*varInfo, u"Translation")) {
            CLittleEndianReader pairs(translation->value);
            while (pairs.remaining() >= 4) {
                const WORD language = pairs.word();
                info.translations.append({language, pairs.word()});
            }
        }
    }
    return info;
}

std::optional<CVersionInfo> AfxLoadVersionInfo()
{
    const auto block = AfxFindResource(RT_VERSION, 1);
    return block ? AfxParseVersionInfo(*block) : std::nullopt;
}
