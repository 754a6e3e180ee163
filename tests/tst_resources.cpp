// The compiled resources checked as data, and the readers that parse them.
#include "AcceleratorTable.h"
#include "AppStrings.h"
#include "Bitmap.h"
#include "CommandIds.h"
#include "FrameworkStrings.h"
#include "Icon.h"
#include "IndicatorIds.h"
#include "MenuTemplate.h"
#include "ResourceModule.h"
#include "ResourceTypeAndLanguages.h"
#include "StringTable.h"
#include "ToolBarResource.h"
#include "TavelinVersion.h"
#include "VersionInfo.h"
#include "VirtualKeys.h"
#include "resource.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtEndian>
#include <QtTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Every command that a resource carries or the program handles; a null tooltip means
// that the command has no prompt string.
struct CommandPrompt {
    // Doubles as the data row's tag in commandPrompts, so a failure is reported under this
    // spelling.
    const char* name;
    UINT id;
    // Whether a command has a prompt is read from the tooltip alone. The status may be non-null
    // and still empty: ID_NAV_RELOAD has u"" here and a tooltip, so its stored string must begin
    // with the line feed.
    QStringView status;
    QStringView tooltip;
};

// carriedCommandsAreListed checks this table in both directions: a command found in a menu, the
// accelerators or a toolbar must have a row here, and the rows found in none of them must be
// exactly the two that test names. A command added to a resource therefore needs a row, and a row
// for a command built at run time must also be added to that test's expected list, in this table's
// order.
constexpr CommandPrompt kCommands[] = {
    {"ID_TOOLBAR_CUSTOMIZE", ID_TOOLBAR_CUSTOMIZE, {}, {}},
    {"ID_STYLE_WIN2000", ID_STYLE_WIN2000, {}, {}},
    {"ID_STYLE_OFFICEXP", ID_STYLE_OFFICEXP, {}, {}},
    {"ID_STYLE_WINXP", ID_STYLE_WINXP, {}, {}},
    {"ID_STYLE_OFFICE2003", ID_STYLE_OFFICE2003, {}, {}},
    {"ID_STYLE_VS2005", ID_STYLE_VS2005, {}, {}},
    {"ID_STYLE_VS2008", ID_STYLE_VS2008, {}, {}},
    {"ID_STYLE_OFFICE2007_BLUE", ID_STYLE_OFFICE2007_BLUE, {}, {}},
    {"ID_STYLE_OFFICE2007_BLACK", ID_STYLE_OFFICE2007_BLACK, {}, {}},
    {"ID_STYLE_OFFICE2007_SILVER", ID_STYLE_OFFICE2007_SILVER, {}, {}},
    {"ID_STYLE_OFFICE2007_AQUA", ID_STYLE_OFFICE2007_AQUA, {}, {}},
    {"ID_STYLE_WIN7", ID_STYLE_WIN7, {}, {}},
    {"ID_NAV_BACK", ID_NAV_BACK, u"点击返回上一页", u"后退"},
    {"ID_NAV_FORWARD", ID_NAV_FORWARD, u"点击可前进", u"前进"},
    {"ID_NAV_RELOAD", ID_NAV_RELOAD, u"", u"重新加载"},
    {"ID_FILE_NEW", ID_FILE_NEW, {}, {}},
    {"ID_FILE_OPEN", ID_FILE_OPEN, {}, {}},
    {"ID_FILE_SAVE", ID_FILE_SAVE, {}, {}},
    {"ID_FILE_SAVE_AS", ID_FILE_SAVE_AS, u"用新名称保存活动文档", u"另存为"},
    {"ID_EDIT_COPY", ID_EDIT_COPY, u"复制所选内容，将其放入剪贴板", u"复制"},
    {"ID_EDIT_CUT", ID_EDIT_CUT, u"剪切所选内容，将其放入剪贴板", u"剪切"},
    {"ID_EDIT_PASTE", ID_EDIT_PASTE, u"插入剪贴板内容", u"粘贴"},
    {"ID_EDIT_UNDO", ID_EDIT_UNDO, u"撤消上一操作", u"撤消"},
    {"ID_APP_ABOUT", ID_APP_ABOUT, u"显示程序信息、版本号和版权信息", u"关于"},
    {"ID_APP_EXIT", ID_APP_EXIT, u"退出应用程序；提示保存文档", u"退出"},
    {"ID_NEXT_PANE", ID_NEXT_PANE, u"切换到下一个窗格", u"下一窗格"},
    {"ID_PREV_PANE", ID_PREV_PANE, u"切换回上一个窗格", u"上一窗格"},
    {"ID_VIEW_TOOLBAR", ID_VIEW_TOOLBAR, {}, {}},
    {"ID_VIEW_STATUS_BAR", ID_VIEW_STATUS_BAR, u"显示或隐藏状态栏", u"切换状态栏"},
};

// One menu item as flattenMenu reports it. Level 1 is the menu bar, or the popup's own title, and
// each submenu adds one. The flags are the raw template bits: 0x10 opens a submenu and 0x80 ends
// the current level. A popup stores no command, so its id is 0; a separator has ID_SEPARATOR and
// empty text.
struct MenuRow {
    int level;
    UINT flags;
    UINT id;
    QStringView text;
};

// Rows stand in template order, a popup directly before its contents, because menus compares the
// lists line by line. The end bit belongs to the last item of each level: the appearance popup has
// 0x90 as the last entry of the view menu, its own last entry, Office 2007, has 0x90 again, and
// the last colour style closes level 4 with 0x80. Moving or appending an item means moving that
// bit as well.
constexpr MenuRow kFrameMenu[] = {
    {1, 0x10, 0, u"文件(&F)"},
    {2, 0x00, ID_FILE_NEW, u"新建(&N)\tCtrl+N"},
    {2, 0x00, ID_FILE_OPEN, u"打开(&O)...\tCtrl+O"},
    {2, 0x00, ID_FILE_SAVE, u"保存(&S)\tCtrl+S"},
    {2, 0x00, ID_FILE_SAVE_AS, u"另存为(&A)..."},
    {2, 0x00, ID_SEPARATOR, u""},
    {2, 0x80, ID_APP_EXIT, u"退出(&X)"},
    {1, 0x10, 0, u"编辑(&E)"},
    {2, 0x00, ID_EDIT_UNDO, u"撤消(&U)\tCtrl+Z"},
    {2, 0x00, ID_SEPARATOR, u""},
    {2, 0x00, ID_EDIT_CUT, u"剪切(&T)\tCtrl+X"},
    {2, 0x00, ID_EDIT_COPY, u"复制(&C)\tCtrl+C"},
    {2, 0x80, ID_EDIT_PASTE, u"粘贴(&P)\tCtrl+V"},
    {1, 0x10, 0, u"视图(&V)"},
    {2, 0x10, 0, u"工具栏和停靠窗口(&T)"},
    {3, 0x80, ID_VIEW_TOOLBAR, u"<占位符>"},
    {2, 0x00, ID_VIEW_STATUS_BAR, u"状态栏(&S)"},
    {2, 0x90, 0, u"应用程序外观(&A)"},
    {3, 0x00, ID_STYLE_WIN2000, u"Windows 2000(&2)"},
    {3, 0x00, ID_STYLE_OFFICEXP, u"Office XP(&X)"},
    {3, 0x00, ID_STYLE_WINXP, u"Windows XP(&W)"},
    {3, 0x00, ID_STYLE_OFFICE2003, u"Office 2003(&3)"},
    {3, 0x00, ID_STYLE_VS2005, u"Visual Studio 200&5"},
    {3, 0x00, ID_STYLE_VS2008, u"Visual Studio 200&8"},
    {3, 0x90, 0, u"Office 2007(&7)"},
    {4, 0x00, ID_STYLE_OFFICE2007_BLUE, u"蓝色样式(&B)"},
    {4, 0x00, ID_STYLE_OFFICE2007_BLACK, u"黑色样式(&L)"},
    {4, 0x00, ID_STYLE_OFFICE2007_SILVER, u"银色样式(&S)"},
    {4, 0x80, ID_STYLE_OFFICE2007_AQUA, u"水绿色样式(&A)"},
    {1, 0x90, 0, u"帮助(&H)"},
    {2, 0x80, ID_APP_ABOUT, u"关于 Tavelin(&A)..."},
};

constexpr MenuRow kEditPopup[] = {
    {1, 0x90, 0, u"编辑"},
    {2, 0x00, ID_EDIT_CUT, u"剪切(&T)\tCtrl+X"},
    {2, 0x00, ID_EDIT_COPY, u"复制(&C)\tCtrl+C"},
    {2, 0x80, ID_EDIT_PASTE, u"粘贴(&P)\tCtrl+V"},
};

// Both the expected rows and the loaded items pass through here, so two menus can be compared as
// string lists and a mismatch shows as a readable line.
QString menuLine(int level, UINT flags, UINT id, QStringView text)
{
    // Flags are padded to two hexadecimal digits, so level 2 with flags 0 begins "2 0x00 " and a
    // popup that ends level 1 begins "1 0x90 0 ".
    return u"%1 0x%2 %3 "_s.arg(level).arg(flags, 2, 16, QChar(u'0')).arg(id) + text;
}

// Walks depth first, writing a popup before its contents, which is the order of the MenuRow
// tables. It appends to lines without clearing it, so the caller passes an empty list and starts
// at level 1.
void flattenMenu(const std::vector<CMenuTemplateItem>& items, int level, QStringList& lines)
{
    for (const CMenuTemplateItem& item : items) {
        lines << menuLine(level, item.nFlags, item.nID, item.strText);
        flattenMenu(item.subItems, level + 1, lines);
    }
}

// Same purpose as menuLine, for accelerators: flags 0x0B with key 'C' become "0x0b 0x43 " followed
// by the command number. Hexadecimal letters come out in lower case on both sides of the
// comparison.
QString accelLine(UINT flags, UINT key, UINT cmd)
{
    return u"0x%1 0x%2 %3"_s.arg(flags, 2, 16, QChar(u'0')).arg(key, 2, 16, QChar(u'0')).arg(cmd);
}

// Fixtures must be little-endian whatever the host's byte order: 0x0804 is written as 04 08. The
// explicit length in the append matters because the bytes may be zero, and a plain C string would
// stop there.
void put16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// Taking a list of quint16 makes the compiler refuse a constant that does not fit in 16 bits, so a
// fixture cannot lose high bits unnoticed.
QByteArray words(std::initializer_list<quint16> values)
{
    QByteArray out;
    for (quint16 value : values)
        put16(out, value);
    return out;
}

// A resource to be packed by resImage. Type and name may each be a number or a string. The data is
// the bare content: sizes, header and padding are added when the image is built.
struct FixtureResource {
    ResourceName type;
    ResourceName name;
    LANGID lang;
    QByteArray data;
};

// A number is marked by a leading 0xFFFF, so 7 becomes FF FF 07 00. A string is written as UTF-16
// units with a zero terminator, so "BLUE" takes ten bytes. The marker is what lets a reader tell
// number 1 from the name "1", which moduleFindsByTypeNameAndLanguage checks.
void putName(QByteArray& out, const ResourceName& name)
{
    if (name.isOrdinal()) {
        put16(out, 0xFFFF);
        put16(out, std::get<quint16>(name.value));
        return;
    }
    for (QChar c : std::get<QString>(name.value))
        put16(out, c.unicode());
    put16(out, 0);
}

// Pads relative to the start of the buffer, not of the file. For an entry header this comes to the
// same thing: the entry begins on a multiple of 4 and the two size fields before the header buffer
// take 8 bytes.
void padTo4(QByteArray& out)
{
    while (out.size() % 4)
        out.append('\0');
}

// A compiled resource image, laid out as the resource compiler writes one.
QByteArray resImage(const QList<FixtureResource>& resources)
{
    // The 32-byte marker that opens a compiled resource file: an empty entry with data size 0,
    // header size 32, type 0 and name 0, followed by 16 zero bytes. The first real entry therefore
    // starts at offset 32, which moduleRejectsMalformedImages_data relies on.
    QByteArray image = words({0, 0, 32, 0, 0xFFFF, 0, 0xFFFF, 0}) + QByteArray(16, '\0');
    for (const FixtureResource& resource : resources) {
        QByteArray header;
        putName(header, resource.type);
        putName(header, resource.name);
        padTo4(header);
        put32(header, 0); // DataVersion
        put16(header, 0x30); // MemoryFlags
        put16(header, resource.lang);
        put32(header, 0); // Version
        put32(header, 0); // Characteristics
        // The size without padding, so that a reader returns exactly the bytes given. For ten
        // bytes of data it says 10 although 12 are written.
        put32(image, quint32(resource.data.size()));
        // The header size counts the two size fields themselves, hence the 8. With a numbered type
        // and name the buffer holds 4 + 4 + 16 = 24 bytes and 32 is stored.
        put32(image, quint32(header.size() + 8));
        image += header + resource.data;
        // The next entry has to begin on a 4-byte boundary; without this, a resource of odd length
        // would shift the entries after it.
        padTo4(image);
    }
    return image;
}

// A string-table block holding the given strings at their positions in the block.
QByteArray stringBlock(const QMap<int, QString>& strings)
{
    // A block has exactly 16 slots, each a length word and then that many UTF-16 units with no
    // terminator. Positions absent from the map give length 0 and still take their word. With only
    // "OK" at position 1 the block is 32 + 4 = 36 bytes. String number n belongs in block n / 16 +
    // 1 at position n % 16.
    QByteArray block;
    for (int i = 0; i < 16; ++i) {
        const QString text = strings.value(i);
        put16(block, quint16(text.size()));
        for (QChar c : text)
            put16(block, c.unicode());
    }
    return block;
}

// A DIB of image in the given depth; palette images index palette.
QByteArray dib(const QImage& image, int bitCount, bool topDown, const QList<QRgb>& palette = {})
{
    // The header is 40 bytes: 16 written field by field and six more 32-bit values in the loop. Of
    // those six only number 4, the count of palette colours, can be non-zero; the compression
    // value is the first and stays 0.
    QByteArray out;
    put32(out, 40);
    put32(out, quint32(image.width()));
    // A negative height marks rows stored from the top down; a positive one means that the bottom
    // row comes first. The row loop below must agree with this sign.
    put32(out, quint32(topDown ? -image.height() : image.height()));
    put16(out, 1);
    put16(out, quint16(bitCount));
    for (int i = 0; i < 6; ++i)
        put32(out, i == 4 ? quint32(palette.size()) : 0);
    // A QRgb masked to 24 bits and written little-endian gives blue, green, red and a zero byte,
    // the palette order a DIB uses.
    for (QRgb colour : palette)
        put32(out, colour & 0xFFFFFF);
    // Rows are padded to whole 32-bit units. Three pixels at 24 bits are 72 bits: (72 + 31) / 32 *
    // 4 = 12 bytes, nine of them pixels. Three pixels at 1 bit still take 4 bytes.
    const int stride = (image.width() * bitCount + 31) / 32 * 4;
    for (int row = 0; row < image.height(); ++row) {
        const int y = topDown ? row : image.height() - 1 - row;
        QByteArray line(stride, '\0');
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (bitCount <= 8) {
                const int perByte = 8 / bitCount;
                // The pixel must match a palette entry exactly, alpha included. A colour that is
                // missing gives -1, which would set bits belonging to the neighbouring pixels.
                const int index = int(palette.indexOf(pixel));
                // The leftmost pixel takes the highest bits of the byte. At 4 bits there are two
                // pixels per byte: x = 0 is shifted by 8 - 4 * 1 = 4 and x = 1 by 8 - 4 * 2 = 0.
                line[x / perByte] = char(line[x / perByte] | index << (8 - bitCount * (x % perByte + 1)));
                continue;
            }
            const int bytesPerPixel = bitCount / 8;
            line[x * bytesPerPixel] = char(qBlue(pixel));
            line[x * bytesPerPixel + 1] = char(qGreen(pixel));
            line[x * bytesPerPixel + 2] = char(qRed(pixel));
            if (bitCount == 32)
                line[x * bytesPerPixel + 3] = char(qAlpha(pixel));
        }
        out += line;
    }
    return out;
}

// An icon image: the DIB with doubled height, followed by its mask (set bits transparent).
QByteArray iconDib(const QImage& image, int bitCount)
{
    // Written bottom-up and without a palette, so this suits 24 and 32 bits. At 24 bits the colour
    // data has no alpha, and the mask alone carries the transparency.
    QByteArray out = dib(image, bitCount, false);
    // Offset 8 is the height field. An image 4 pixels high is declared as 8, half for the colours
    // and half for the mask, so a reader has to halve it to get the real size.
    qToLittleEndian(quint32(2 * image.height()), out.data() + 8);
    // The mask is a 1-bit image with the same 4-byte row padding: 8 pixels take 4 bytes per row
    // and 48 pixels take 8. Its rows run bottom-up like those of the colours.
    const int stride = (image.width() + 31) / 32 * 4;
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray line(stride, '\0');
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 0)
                line[x / 8] = char(line[x / 8] | 0x80 >> (x % 8));
        }
        out += line;
    }
    return out;
}

// A group with a single image: a 6-byte header and a 14-byte entry, 20 bytes in all. The size and
// the image number must be those of the RT_ICON resource placed beside it, since a loader finds
// the picture through them. Width and height are stored in one byte each.
QByteArray iconGroup(int width, int height, int bitCount, qsizetype size, quint16 imageId)
{
    QByteArray out = words({0, 1, 1});
    out.append(char(width)).append(char(height)).append('\0').append('\0');
    put16(out, 1);
    put16(out, quint16(bitCount));
    put32(out, quint32(size));
    put16(out, imageId);
    return out;
}

// A menu template nested levels deep: a popup on every level but the innermost, which holds
// one command.
QByteArray nestedMenu(int levels)
{
    // Built with a loop rather than by recursion, so that a million levels can be made. Each popup
    // adds 6 bytes (flags, one letter, terminator) and has no command word. As the sole item of
    // its level it also carries the end bit. With levels = 1 the loop adds nothing and just the
    // command remains.
    QByteArray menu = words({0, 0});
    for (int level = 1; level < levels; ++level)
        menu += words({MF_POPUP | MF_END, u'P', 0});
    return menu + words({MF_END, 1, u'A', 0});
}

// A version block with a chain of unnamed nodes, each holding the next, as the root's last child.
QByteArray withNestedNodes(QByteArray block, int levels)
{
    // An unnamed node is four words: length, value length, type and the terminator of an empty
    // key. The length includes all nodes inside it, so four levels have lengths 32, 24, 16 and 8.
    // The length is 16 bits wide, which limits levels: 8000 gives 64000, while 8192 would wrap to
    // 0.
    for (int level = 0; level < levels; ++level)
        block += words({quint16(8 * (levels - level)), 0, 0, 0});
    // The root's own length has to grow too, or the new nodes would lie behind its end instead of
    // inside it. With the 684-byte block and 8000 levels it becomes 64684, which still fits in 16
    // bits.
    qToLittleEndian(quint16(block.size()), block.data());
    return block;
}

// Does not check the offset: the four bytes must lie inside data, so callers check the presence of
// the resource first.
quint32 dwordAt(const QByteArray& data, qsizetype offset)
{
    return qFromLittleEndian<quint32>(data.constData() + offset);
}

quint16 wordAt(const QByteArray& data, qsizetype offset)
{
    return qFromLittleEndian<quint16>(data.constData() + offset);
}

// The program's own compiled module, as embedded.
const CResourceModule& programModule()
{
    // Parsed once, on first use, and read from the embedded file directly. The list given to
    // AfxSetResourceModules has no influence here, so these checks see the program's module alone.
    // Failure ends the whole run, because no test that uses this module could say anything useful.
    static const CResourceModule module = [] {
        QFile file(u":/modules/Tavelin.res"_s);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("the program's module is not embedded");
        auto parsed = CResourceModule::fromData(file.readAll());
        if (!parsed)
            qFatal("the program's module does not parse");
        return std::move(*parsed);
    }();
    return module;
}

} // namespace

// Qt Test runs a slot's "_data" function first, then init, the slot and cleanup for each row. The
// first tests read the program's real resources through the loaders or from programModule. The
// later ones mostly build small images with the helpers above, write them with writeFixture and
// install them with AfxSetResourceModules, to check the readers on chosen valid and damaged input.
class TestResources : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void commandPrompts_data();
    void commandPrompts();
    void carriedCommandsAreListed();
    void strings_data();
    void strings();
    void frameworkFileMessagesNameTheFile_data();
    void frameworkFileMessagesNameTheFile();
    void menus_data();
    void menus();
    void accelerators();
    void virtualKeys_data();
    void virtualKeys();
    void modifierFlags_data();
    void modifierFlags();
    void toolBars_data();
    void toolBars();
    void compiledSizes_data();
    void compiledSizes();
    void frameIconLayout_data();
    void frameIconLayout();
    void frameIcon();
    void smallerIconsAreTheImageScaled_data();
    void smallerIconsAreTheImageScaled();
    void versionFixedPart_data();
    void versionFixedPart();
    void versionStrings();
    void manifest();

    void bitmapFormats_data();
    void bitmapFormats();
    void iconImageFormats_data();
    void iconImageFormats();
    void moduleFindsByTypeNameAndLanguage();
    void moduleRejectsMalformedImages_data();
    void moduleRejectsMalformedImages();
    void moduleChainOrder_data();
    void moduleChainOrder();
    void loadersRejectMalformedData_data();
    void loadersRejectMalformedData();
    void versionReaderRejectsMalformedBlocks_data();
    void versionReaderRejectsMalformedBlocks();

private:
    QString writeFixture(const QList<FixtureResource>& resources);

    // Holds the fixture files, and is removed with its content when the test object is destroyed.
    QTemporaryDir m_dir;
    // Numbers the fixture files across the whole run, so no two of them share a path.
    int m_fixtures = 0;
};

void TestResources::init()
{
    QVERIFY(m_dir.isValid());
    // An empty list restores the default modules rather than leaving none: moduleChainOrder shows
    // both the program's and the framework's strings loading after such a call.
    AfxSetResourceModules({});
}

// Needed besides init because a data function runs before init.
// versionReaderRejectsMalformedBlocks_data reads the program's version block, and would look in
// the last fixture if that were still installed. It also runs after a failed row.
void TestResources::cleanup()
{
    AfxSetResourceModules({});
}

// Returns a path to hand to AfxSetResourceModules. The file object is destroyed on return, which
// flushes and closes the file before anyone reads it. Errors end the run with qFatal because
// QVERIFY expands to a return without a value, which does not compile in a function returning a
// string.
QString TestResources::writeFixture(const QList<FixtureResource>& resources)
{
    const QString path = m_dir.filePath(u"fixture%1.res"_s.arg(++m_fixtures));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(resImage(resources)) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestResources::commandPrompts_data()
{
    QTest::addColumn<UINT>("id");
    QTest::addColumn<bool>("hasPrompt");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("tooltip");
    // The null test must be made on the view itself. ID_NAV_RELOAD has an empty status,
    // ID_FILE_NEW has null for both, and after conversion to text an empty and a null string
    // compare equal.
    for (const CommandPrompt& c : kCommands)
        QTest::newRow(c.name) << c.id << !c.tooltip.isNull() << c.status.toString() << c.tooltip.toString();
}

// The status-bar text is the part before the first line feed, the tooltip the rest.
void TestResources::commandPrompts()
{
    QFETCH(UINT, id);
    QFETCH(bool, hasPrompt);
    QFETCH(QString, status);
    QFETCH(QString, tooltip);
    // Filled beforehand so that a failed load is seen to clear the output, not merely to leave it
    // alone.
    QString text = u"stale"_s;
    QCOMPARE(AfxLoadString(id, text), hasPrompt);
    if (!hasPrompt) {
        QVERIFY(text.isEmpty());
        return;
    }
    // Without a line feed there would be no tooltip part at all. For ID_NAV_RELOAD the text starts
    // with it, which leaves the status empty and the rest as the name.
    QVERIFY(text.contains(u'\n'));
    QCOMPARE(AfxLoadCommandPrompt(id), status);
    QCOMPARE(AfxLoadCommandName(id), tooltip);
}

void TestResources::carriedCommandsAreListed()
{
    QList<UINT> carried;
    // A std::function, because the lambda has to call itself by name. It is captured by reference
    // and is complete by the time of the first call. Popups and separators hold no command and are
    // left out, but the contents of popups are still visited.
    const std::function<void(const std::vector<CMenuTemplateItem>&)> collect = [&](const auto& items) {
        for (const CMenuTemplateItem& item : items) {
            if (!item.isPopup() && !item.isSeparator())
                carried << item.nID;
            collect(item.subItems);
        }
    };
    for (UINT menu : {IDR_FRAME, IDR_EDIT_POPUP}) {
        const auto items = AfxLoadMenu(menu);
        QVERIFY(items);
        collect(*items);
    }
    const auto accelerators = AfxLoadAccelerators(IDR_FRAME);
    QVERIFY(accelerators);
    // Accelerators count as carriers too: the pane commands have keys but no menu item or toolbar
    // button. Commands found more than once are simply listed again, which does no harm to the
    // searches below.
    for (const ACCEL& accel : *accelerators)
        carried << accel.cmd;
    for (UINT toolBar : {IDR_FRAME, IDR_FRAME_HICOLOR}) {
        const auto layout = AfxLoadToolBarData(toolBar);
        QVERIFY(layout);
        for (WORD item : layout->items) {
            if (item != ID_SEPARATOR)
                carried << item;
        }
    }
    // Collected in the order of kCommands, and the comparison at the end depends on that order.
    QList<UINT> notCarried;
    for (const CommandPrompt& c : kCommands) {
        if (!carried.contains(c.id))
            notCarried << c.id;
    }
    for (UINT id : carried)
        QVERIFY2(std::any_of(std::begin(kCommands), std::end(kCommands), [id](const auto& c) { return c.id == id; }),
                 qPrintable(u"command %1 is carried but not listed"_s.arg(id)));
    // The customisation command is built at run time; the Windows 7 style has no item.
    QCOMPARE(notCarried, (QList<UINT>{ID_TOOLBAR_CUSTOMIZE, ID_STYLE_WIN7}));
}

void TestResources::strings_data()
{
    // An empty text means that the number holds no string. The test derives from it that the load
    // must report failure, so a string stored with length 0 counts as absent.
    QTest::addColumn<UINT>("id");
    QTest::addColumn<QString>("text");

    QTest::newRow("IDS_OLE_INIT_FAILED") << UINT(IDS_OLE_INIT_FAILED)
                                         << u"OLE 初始化失败。  请确保 OLE 库是正确的版本。"_s;
    QTest::newRow("IDS_TOOLBAR_NAME") << UINT(IDS_TOOLBAR_NAME) << u"标准"_s;
    QTest::newRow("IDS_CUSTOMIZE_LABEL") << UINT(IDS_CUSTOMIZE_LABEL) << u"自定义..."_s;
    // Seven parts separated by line feeds, four of them filled. MFC reads such a document string
    // by position, so the empty parts matter: losing one line feed would shift the later parts.
    QTest::newRow("IDR_FRAME") << UINT(IDR_FRAME)
                               << u"Tavelin\n\nTavelin\n\n\nTavelin.Document\nTavelin.Document"_s;
    QTest::newRow("IDS_EDIT_POPUP_NAME") << UINT(IDS_EDIT_POPUP_NAME) << u"编辑"_s;
    QTest::newRow("AFX_IDS_APP_TITLE") << UINT(AFX_IDS_APP_TITLE) << u"Tavelin"_s;
    QTest::newRow("AFX_IDS_IDLEMESSAGE") << UINT(AFX_IDS_IDLEMESSAGE) << u"就绪"_s;
    QTest::newRow("ID_INDICATOR_EXT") << UINT(ID_INDICATOR_EXT) << u"EXT"_s;
    QTest::newRow("ID_INDICATOR_CAPS") << UINT(ID_INDICATOR_CAPS) << u"CAP"_s;
    QTest::newRow("ID_INDICATOR_NUM") << UINT(ID_INDICATOR_NUM) << u"NUM"_s;
    QTest::newRow("ID_INDICATOR_SCRL") << UINT(ID_INDICATOR_SCRL) << u"SCRL"_s;
    QTest::newRow("ID_INDICATOR_OVR") << UINT(ID_INDICATOR_OVR) << u"OVR"_s;
    QTest::newRow("ID_INDICATOR_REC") << UINT(ID_INDICATOR_REC) << u"REC"_s;
    QTest::newRow("AFX_IDS_SCSIZE") << UINT(AFX_IDS_SCSIZE) << u"更改窗口大小"_s;
    QTest::newRow("AFX_IDS_SCMOVE") << UINT(AFX_IDS_SCMOVE) << u"更改窗口位置"_s;
    QTest::newRow("AFX_IDS_SCMINIMIZE") << UINT(AFX_IDS_SCMINIMIZE) << u"将窗口缩小成图标"_s;
    QTest::newRow("AFX_IDS_SCMAXIMIZE") << UINT(AFX_IDS_SCMAXIMIZE) << u"将窗口放大到最大尺寸"_s;
    QTest::newRow("AFX_IDS_SCNEXTWINDOW") << UINT(AFX_IDS_SCNEXTWINDOW) << u"切换到下一个文档窗口"_s;
    QTest::newRow("AFX_IDS_SCPREVWINDOW") << UINT(AFX_IDS_SCPREVWINDOW) << u"切换到上一个文档窗口"_s;
    QTest::newRow("AFX_IDS_SCCLOSE") << UINT(AFX_IDS_SCCLOSE) << u"关闭活动窗口并提示保存文档"_s;
    QTest::newRow("AFX_IDS_SCRESTORE") << UINT(AFX_IDS_SCRESTORE) << u"将窗口恢复到正常大小"_s;
    QTest::newRow("AFX_IDS_SCTASKLIST") << UINT(AFX_IDS_SCTASKLIST) << u"激活任务列表"_s;
    // The framework's own strings, from its module.
    QTest::newRow("AFX_IDS_UNTITLED") << UINT(AFX_IDS_UNTITLED) << u"Untitled"_s;
    QTest::newRow("AFX_IDP_FAILED_TO_OPEN_DOC") << UINT(AFX_IDP_FAILED_TO_OPEN_DOC) << u"Failed to open document."_s;
    QTest::newRow("AFX_IDP_FAILED_TO_CREATE_DOC") << UINT(AFX_IDP_FAILED_TO_CREATE_DOC)
                                                  << u"Failed to create empty document."_s;
    QTest::newRow("AFX_IDS_CUSTOMIZE") << UINT(AFX_IDS_CUSTOMIZE) << u"Customize"_s;
    // Numbers inside the style range and beside the document string that hold nothing.
    QTest::newRow("211") << UINT(211) << QString();
    QTest::newRow("214") << UINT(214) << QString();
    QTest::newRow("129") << UINT(129) << QString();
    // Its low 16 bits equal IDR_FRAME. A loader that cut the number down to 16 bits would wrongly
    // return the frame's string.
    QTest::newRow("beyond 16 bits") << UINT(0x10000 + IDR_FRAME) << QString();
}

void TestResources::strings()
{
    QFETCH(UINT, id);
    QFETCH(QString, text);
    QString loaded;
    QCOMPARE(AfxLoadString(id, loaded), !text.isEmpty());
    QCOMPARE(loaded, text);
    // The overload that returns the text must agree with the one that reports success, and give an
    // empty string where there is none.
    QCOMPARE(AfxLoadString(id), text);
}

void TestResources::frameworkFileMessagesNameTheFile_data()
{
    QTest::addColumn<UINT>("id");
    QTest::newRow("AFX_IDP_FILE_NOT_FOUND") << UINT(AFX_IDP_FILE_NOT_FOUND);
    QTest::newRow("AFX_IDP_FILE_ACCESS_DENIED") << UINT(AFX_IDP_FILE_ACCESS_DENIED);
    QTest::newRow("AFX_IDP_FILE_GENERIC") << UINT(AFX_IDP_FILE_GENERIC);
}

void TestResources::frameworkFileMessagesNameTheFile()
{
    QFETCH(UINT, id);
    // The path holds non-Latin letters and a "%2" of its own. The substitution must insert it as
    // it stands and not treat that "%2" as a further placeholder. It holds no "%1", so the check
    // for a left-over "%1" concerns the message alone.
    const QString path = u"/home/user/片单 %2.txt"_s;
    const QString message = AfxFormatString1(id, path);
    QVERIFY2(message.contains(path), qPrintable(message));
    QVERIFY(!message.contains(u"%1"_s));
    // The margin of five characters shows that the message has words around the path and is not
    // just the path.
    QVERIFY(message.size() > path.size() + 5);
}

void TestResources::menus_data()
{
    QTest::addColumn<UINT>("id");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<qsizetype>("size");
    // Works out the exact byte size along with the expected lines. A popup lacks the 2-byte
    // command; text is UTF-16 with a terminator. For the edit popup this gives 4 for the header, 2
    // + 2 * 3 = 8 for the title and 2 + 2 + 2 * 14 = 32 for each of three items, 108 in all.
    const auto add = [](const char* name, UINT id, const auto& rows) {
        QStringList lines;
        qsizetype size = 4; // version and header size words
        for (const MenuRow& row : rows) {
            lines << menuLine(row.level, row.flags, row.id, row.text);
            size += 2 + ((row.flags & MF_POPUP) ? 0 : 2) + 2 * (row.text.size() + 1);
        }
        QTest::newRow(name) << id << lines << size;
    };
    add("IDR_FRAME", IDR_FRAME, kFrameMenu);
    add("IDR_EDIT_POPUP", IDR_EDIT_POPUP, kEditPopup);
}

void TestResources::menus()
{
    QFETCH(UINT, id);
    QFETCH(QStringList, expected);
    QFETCH(qsizetype, size);
    const auto items = AfxLoadMenu(id);
    QVERIFY(items);
    QStringList lines;
    flattenMenu(*items, 1, lines);
    QCOMPARE(lines, expected);
    // Nothing in the template but these items.
    const auto data = AfxFindResource(RT_MENU, int(id));
    QVERIFY(data);
    QCOMPARE(data->size(), size);
}

void TestResources::accelerators()
{
    const auto table = AfxLoadAccelerators(IDR_FRAME);
    QVERIFY(table);
    // Ten entries of 8 bytes: flags, key, command and a padding word.
    QCOMPARE(AfxFindResource(RT_ACCELERATOR, IDR_FRAME).value_or(QByteArray()).size(), qsizetype(80));
    QStringList lines;
    for (const ACCEL& accel : *table) {
        lines << accelLine(accel.fVirt, accel.key, accel.cmd);
        QVERIFY(accel.fVirt & FVIRTKEY);
        // A key must survive the way to a Qt key and back, or the accelerator could not be matched
        // to a key event. A key without a Qt counterpart fails here.
        QCOMPARE(AfxVirtualKeyFromQt(AfxQtKeyFromVirtualKey(accel.key)), UINT(accel.key));
    }
    // No keys for New, Open or Save.
    const QStringList expected = {
        accelLine(0x0B, 'C', ID_EDIT_COPY),
        accelLine(0x0B, 0x2D, ID_EDIT_COPY),
        accelLine(0x07, 0x2E, ID_EDIT_CUT),
        accelLine(0x0B, 'X', ID_EDIT_CUT),
        accelLine(0x0B, 'V', ID_EDIT_PASTE),
        accelLine(0x07, 0x2D, ID_EDIT_PASTE),
        accelLine(0x13, 0x08, ID_EDIT_UNDO),
        accelLine(0x0B, 'Z', ID_EDIT_UNDO),
        accelLine(0x03, 0x75, ID_NEXT_PANE),
        accelLine(0x87, 0x75, ID_PREV_PANE),
    };
    // The flag bits are 0x01 for a virtual key, 0x02 for no menu highlight, 0x04 Shift, 0x08 Ctrl,
    // 0x10 Alt and 0x80 for the last entry. So 0x07 with 0x2E is Shift+Delete, 0x13 with 0x08 is
    // Alt+Backspace, and 0x87 with 0x75 is Shift+F6 at the end of the table.
    QCOMPARE(lines, expected);
    const ACCEL last = table->back();
    QCOMPARE(AfxQtKeyFromVirtualKey(last.key), int(Qt::Key_F6));
    QCOMPARE(last.fVirt, BYTE(FVIRTKEY | FNOINVERT | FSHIFT | ACCEL_LAST));
    // The loader leaves the end marker and the other bits in fVirt, so they must be masked off
    // before comparing with the modifiers of a key event.
    QCOMPARE(BYTE(last.fVirt & (FSHIFT | FCONTROL | FALT)), AfxModifierFlags(Qt::ShiftModifier));
}

void TestResources::virtualKeys_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<UINT>("vk");
    // False where the code does not lead back to the same Qt key. Tab and Backtab share 0x09 and
    // the way back gives Tab; Return and Enter share 0x0D and it gives Return. Keys without a code
    // map to 0.
    QTest::addColumn<bool>("reversible");
    QTest::newRow("A") << int(Qt::Key_A) << UINT(0x41) << true;
    QTest::newRow("Z") << int(Qt::Key_Z) << UINT(0x5A) << true;
    QTest::newRow("0") << int(Qt::Key_0) << UINT(0x30) << true;
    QTest::newRow("9") << int(Qt::Key_9) << UINT(0x39) << true;
    QTest::newRow("F1") << int(Qt::Key_F1) << UINT(0x70) << true;
    QTest::newRow("F6") << int(Qt::Key_F6) << UINT(0x75) << true;
    // The function keys run without a gap from 0x70, so F24 is 0x70 + 23 = 0x87. F25 would be the
    // next number, but it has no code and must give 0.
    QTest::newRow("F24") << int(Qt::Key_F24) << UINT(0x87) << true;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << UINT(0x08) << true;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << UINT(0x09) << true;
    QTest::newRow("Backtab") << int(Qt::Key_Backtab) << UINT(0x09) << false;
    QTest::newRow("Return") << int(Qt::Key_Return) << UINT(0x0D) << true;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << UINT(0x0D) << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << UINT(0x1B) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << UINT(0x20) << true;
    QTest::newRow("PageUp") << int(Qt::Key_PageUp) << UINT(0x21) << true;
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << UINT(0x22) << true;
    QTest::newRow("End") << int(Qt::Key_End) << UINT(0x23) << true;
    QTest::newRow("Home") << int(Qt::Key_Home) << UINT(0x24) << true;
    QTest::newRow("Left") << int(Qt::Key_Left) << UINT(0x25) << true;
    QTest::newRow("Down") << int(Qt::Key_Down) << UINT(0x28) << true;
    QTest::newRow("Insert") << int(Qt::Key_Insert) << UINT(0x2D) << true;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << UINT(0x2E) << true;
    QTest::newRow("Comma") << int(Qt::Key_Comma) << UINT(0xBC) << true;
    QTest::newRow("F25 (no code)") << int(Qt::Key_F25) << UINT(0) << false;
    QTest::newRow("unknown") << int(Qt::Key_unknown) << UINT(0) << false;
}

void TestResources::virtualKeys()
{
    QFETCH(int, qtKey);
    QFETCH(UINT, vk);
    QFETCH(bool, reversible);
    QCOMPARE(AfxVirtualKeyFromQt(qtKey), vk);
    if (reversible)
        QCOMPARE(AfxQtKeyFromVirtualKey(vk), qtKey);
    else
        QVERIFY(AfxQtKeyFromVirtualKey(vk) != qtKey);
}

void TestResources::modifierFlags_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("flags");
    // The explicit type is needed: a row's value must have exactly the type of its column, and a
    // bare Qt::ShiftModifier is an enumerator, not a KeyboardModifiers set.
    QTest::newRow("none") << Qt::KeyboardModifiers() << 0;
    QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << int(FSHIFT);
    QTest::newRow("Ctrl+Alt") << (Qt::ControlModifier | Qt::AltModifier) << int(FCONTROL | FALT);
    QTest::newRow("Meta and keypad ignored")
        << (Qt::MetaModifier | Qt::KeypadModifier | Qt::ShiftModifier) << int(FSHIFT);
}

void TestResources::modifierFlags()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, flags);
    QCOMPARE(int(AfxModifierFlags(modifiers)), flags);
}

void TestResources::toolBars_data()
{
    QTest::addColumn<UINT>("id");
    QTest::newRow("IDR_FRAME") << UINT(IDR_FRAME);
    QTest::newRow("IDR_FRAME_HICOLOR") << UINT(IDR_FRAME_HICOLOR);
}

void TestResources::toolBars()
{
    QFETCH(UINT, id);
    const auto layout = AfxLoadToolBarData(id);
    QVERIFY(layout);
    QCOMPARE(layout->wVersion, WORD(1));
    QCOMPARE(layout->wWidth, WORD(16));
    QCOMPARE(layout->wHeight, WORD(15));
    QCOMPARE(layout->items,
             (std::vector<WORD>{ID_NAV_BACK, ID_NAV_FORWARD, ID_NAV_RELOAD, ID_SEPARATOR, ID_APP_ABOUT}));

    // The bitmap of the same number: a bare DIB, one image per button, separators taking none.
    const auto dibData = AfxFindResource(RT_BITMAP, int(id));
    QVERIFY(dibData);
    // Both toolbar numbers must carry the same picture, byte for byte, so the figures below hold
    // for either.
    QCOMPARE(*dibData, AfxFindResource(RT_BITMAP, IDR_FRAME).value_or(QByteArray()));
    // 40 bytes of header and 2880 of pixels: 64 pixels of 3 bytes make a 192-byte row, already a
    // multiple of 4, times 15 rows. There is no 14-byte file header in front, which is why the
    // first value read is the header size 40.
    QCOMPARE(dibData->size(), qsizetype(2920));
    QCOMPARE(dwordAt(*dibData, 0), 40u);
    QCOMPARE(dwordAt(*dibData, 4), 64u);
    QCOMPARE(dwordAt(*dibData, 8), 15u);
    QCOMPARE(wordAt(*dibData, 12), quint16(1));
    QCOMPARE(wordAt(*dibData, 14), quint16(24));
    QCOMPARE(dwordAt(*dibData, 16), 0u);
    QCOMPARE(dwordAt(*dibData, 20), 2880u);

    const QImage strip = AfxLoadBitmap(id);
    const auto buttons = std::count_if(layout->items.begin(), layout->items.end(),
                                       [](WORD item) { return item != ID_SEPARATOR; });
    // Five items, one of them a separator, leave four images: 4 * 16 = 64 wide and 15 high. A
    // picture too few or too many would shift the images of the buttons behind it.
    QCOMPARE(strip.size(), QSize(int(buttons) * layout->wWidth, layout->wHeight));
    QVERIFY(!strip.hasAlphaChannel());
    // Discs on white with a white sixteenth column; a red question mark on pale blue.
    QCOMPARE(strip.pixel(0, 0), qRgb(255, 255, 255));
    QCOMPARE(strip.pixel(15, 7), qRgb(255, 255, 255));
    const QRgb backRim = strip.pixel(7, 1);
    QVERIFY(qBlue(backRim) > 2 * qRed(backRim) && qBlue(backRim) > qGreen(backRim));
    // Image n starts at column 16 * n. Reload is the third, so 32 + 7 is the middle of its disc,
    // and the question mark's image begins at column 48.
    const QRgb reload = strip.pixel(32 + 7, 1);
    QVERIFY(qRed(reload) < 40 && qGreen(reload) > 150 && qBlue(reload) > 150);
    QCOMPARE(strip.pixel(48, 0), qRgb(240, 248, 255));
    QCOMPARE(strip.pixel(55, 2), qRgb(255, 0, 0)); // top of the question mark
    QCOMPARE(strip.pixel(55, 9), qRgb(240, 248, 255)); // gap above its dot
    QCOMPARE(strip.pixel(55, 10), qRgb(255, 0, 0)); // its dot
}

void TestResources::compiledSizes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("name");
    QTest::addColumn<int>("lang");
    QTest::addColumn<int>("size");
    QTest::newRow("icon group 128") << int(RT_GROUP_ICON) << int(IDR_FRAME) << int(LANGID_ZH_CN) << 20;
    // Header, 48 * 48 pixels of 4 bytes, and a 1-bit mask of 48 rows of 8 bytes: 40 + 9216 + 384 =
    // 9640. The icon group must state this same size, as frameIconLayout checks.
    QTest::newRow("icon image 1") << int(RT_ICON) << 1 << int(LANGID_ZH_CN) << 40 + 48 * 48 * 4 + 48 * 8;
    QTest::newRow("version block 1") << int(RT_VERSION) << 1 << int(LANGID_ZH_CN) << 684;
    QTest::newRow("manifest 1") << int(RT_MANIFEST) << 1 << int(LANGID_EN_US) << 796;
}

// Read from the program's own module, in the language each resource must have.
void TestResources::compiledSizes()
{
    QFETCH(int, type);
    QFETCH(int, name);
    QFETCH(int, lang);
    QFETCH(int, size);
    // The language is given explicitly, so a resource stored under another language counts as
    // missing.
    const auto data = programModule().find(type, name, LANGID(lang));
    QVERIFY(data);
    QCOMPARE(data->size(), qsizetype(size));
}

void TestResources::frameIconLayout_data()
{
    QTest::addColumn<bool>("inImage");
    QTest::addColumn<int>("offset");
    // The number of bytes to read at the offset: 1, 2 or 4.
    QTest::addColumn<int>("width");
    QTest::addColumn<quint32>("value");
    // The group: header, then its one entry.
    QTest::newRow("group reserved") << false << 0 << 2 << 0u;
    QTest::newRow("group type") << false << 2 << 2 << 1u;
    QTest::newRow("group image count") << false << 4 << 2 << 1u;
    QTest::newRow("entry width") << false << 6 << 1 << 48u;
    QTest::newRow("entry height") << false << 7 << 1 << 48u;
    QTest::newRow("entry colour count") << false << 8 << 1 << 0u;
    QTest::newRow("entry reserved") << false << 9 << 1 << 0u;
    QTest::newRow("entry planes") << false << 10 << 2 << 1u;
    QTest::newRow("entry bits per pixel") << false << 12 << 2 << 32u;
    QTest::newRow("entry byte size") << false << 14 << 4 << 9640u;
    QTest::newRow("entry image number") << false << 18 << 2 << 1u;
    // The image's bitmap header: twice the height, for the colour image and the mask.
    QTest::newRow("header size") << true << 0 << 4 << 40u;
    QTest::newRow("header width") << true << 4 << 4 << 48u;
    QTest::newRow("header height") << true << 8 << 4 << 96u;
    QTest::newRow("header planes") << true << 12 << 2 << 1u;
    QTest::newRow("header bit count") << true << 14 << 2 << 32u;
    QTest::newRow("header compression") << true << 16 << 4 << 0u;
    QTest::newRow("header image size") << true << 20 << 4 << 0u;
    // Pixels per metre; 2835 corresponds to 72 dots per inch.
    QTest::newRow("header horizontal resolution") << true << 24 << 4 << 2835u;
    QTest::newRow("header vertical resolution") << true << 28 << 4 << 2835u;
    QTest::newRow("header colours used") << true << 32 << 4 << 0u;
    QTest::newRow("header important colours") << true << 36 << 4 << 0u;
}

void TestResources::frameIconLayout()
{
    QFETCH(bool, inImage);
    QFETCH(int, offset);
    QFETCH(int, width);
    QFETCH(quint32, value);
    const auto data = inImage ? AfxFindResource(RT_ICON, 1) : AfxFindResource(RT_GROUP_ICON, IDR_FRAME);
    QVERIFY(data);
    // The cast to quint8 keeps a byte of 0x80 or more from turning negative where char is signed,
    // which would give a huge unsigned value.
    const quint32 stored = width == 1 ? quint8(data->at(offset)) : width == 2 ? wordAt(*data, offset) : dwordAt(*data, offset);
    QCOMPARE(stored, value);
}

// The picture: a white tile with curved top-left and bottom-right corners, orange bands along
// the top and the right, green on the left, blue at the bottom, paler bands inside them, grey
// words on it, and nothing outside it.
void TestResources::frameIcon()
{
    const QIcon icon = AfxLoadIcon(IDR_FRAME);
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(48, 48)});
    // Converted to plain ARGB so that the colour limits below apply to real colours and not to
    // ones multiplied by alpha.
    const QImage image = icon.pixmap(48).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(48, 48));

    // Counts the dark grey pixels in the middle 32 by 32 square. Grey means equal channels; the
    // limit of 160 leaves out the white ground, which has equal channels as well.
    int greyInWords = 0;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            const QRgb pixel = image.pixel(x, y);
            // The tile covers columns and rows 2 to 45. The two-pixel margin around it must be
            // fully clear.
            if (x < 2 || x >= 46 || y < 2 || y >= 46)
                QVERIFY2(qAlpha(pixel) == 0, qPrintable(u"opaque at %1,%2"_s.arg(x).arg(y)));
            else if (x >= 8 && x < 40 && y >= 8 && y < 40 && qRed(pixel) == qGreen(pixel)
                     && qGreen(pixel) == qBlue(pixel) && qRed(pixel) < 160)
                ++greyInWords;
        }
    }
    // Curved corners leave their outer point clear; the other two corners are square.
    QCOMPARE(qAlpha(image.pixel(3, 3)), 0);
    QCOMPARE(qAlpha(image.pixel(44, 44)), 0);
    QCOMPARE(qAlpha(image.pixel(2, 45)), 255);
    QCOMPARE(qAlpha(image.pixel(45, 2)), 255);

    const auto isOrange = [](QRgb c) { return qRed(c) > 200 && qGreen(c) > 100 && qGreen(c) < 170 && qBlue(c) < 80; };
    QVERIFY(isOrange(image.pixel(24, 3)));
    QVERIFY(isOrange(image.pixel(44, 24)));
    const QRgb left = image.pixel(3, 24);
    QVERIFY(qGreen(left) > qRed(left) + 50 && qGreen(left) > qBlue(left) + 50);
    const QRgb bottom = image.pixel(24, 44);
    QVERIFY(qBlue(bottom) > qRed(bottom) + 100 && qBlue(bottom) > qGreen(bottom) + 50);
    const QRgb paleYellow = image.pixel(24, 6);
    QVERIFY(qRed(paleYellow) > 240 && qGreen(paleYellow) > 200 && qBlue(paleYellow) < 160);
    const QRgb lightBlue = image.pixel(6, 24);
    QVERIFY(qBlue(lightBlue) > 230 && qRed(lightBlue) < qBlue(lightBlue) - 50);
    QCOMPARE(image.pixel(24, 9), qRgba(255, 255, 255, 255));
    QVERIFY2(greyInWords > 60, qPrintable(QString::number(greyInWords)));

    // The mask marks exactly the fully transparent pixels, so that an icon drawn without its
    // alpha keeps the tile's shape.
    const QByteArray data = AfxFindResource(RT_ICON, 1).value_or(QByteArray());
    // The mask is the last 48 * 8 = 384 bytes of the image, behind the header and the colours.
    const QByteArray mask = data.right(48 * 8);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            // Mask rows are stored bottom-up, so picture row 0 is found at 47 * 8. Within a byte
            // the leftmost pixel is the highest bit: x = 10 is byte 1, bit 0x20.
            const bool clear = mask[(47 - y) * 8 + x / 8] & (0x80 >> (x % 8));
            QCOMPARE(clear, qAlpha(image.pixel(x, y)) == 0);
        }
    }
}

void TestResources::smallerIconsAreTheImageScaled_data()
{
    QTest::addColumn<int>("size");
    // A point of the scaled top band, near the square top-right corner.
    QTest::addColumn<QPoint>("topRight");
    // At a third of the size, point (14, 1) covers columns 42 to 44 and rows 3 to 5 of the large
    // image, inside the top band. At 32 pixels, (29, 2) falls in the same area.
    QTest::newRow("16") << 16 << QPoint(14, 1);
    QTest::newRow("32") << 32 << QPoint(29, 2);
}

// The group holds only the 48-pixel image: a smaller icon is that image scaled down, not a
// crop or a blank.
void TestResources::smallerIconsAreTheImageScaled()
{
    QFETCH(int, size);
    QFETCH(QPoint, topRight);
    const QIcon icon = AfxLoadIcon(IDR_FRAME);
    // Compared premultiplied, as pixmaps are scaled: the colour of a nearly clear pixel means little.
    const QImage large = icon.pixmap(48).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage small = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(small.size(), QSize(size, size));
    // The reference is made from the large image by the same smooth scaling. A crop would fail,
    // and so would a picture padded with empty space.
    const QImage expected = large.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb a = small.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            // Two steps per channel are allowed for rounding; a different scaling method or a
            // shifted picture differs by far more along the edges of the bands.
            QVERIFY2(qAbs(qRed(a) - qRed(b)) <= 2 && qAbs(qGreen(a) - qGreen(b)) <= 2 && qAbs(qBlue(a) - qBlue(b)) <= 2
                         && qAbs(qAlpha(a) - qAlpha(b)) <= 2,
                     qPrintable(u"%1,%2"_s.arg(x).arg(y)));
        }
    }
    // The scaled tile keeps its frame: clear corners where the curves are, orange at the top right.
    QCOMPARE(qAlpha(small.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(small.pixel(size - 1, size - 1)), 0);
    // pixel() returns the stored, premultiplied value here, so it is converted back before the
    // colour limits are applied.
    const QRgb band = qUnpremultiply(small.pixel(topRight));
    QVERIFY(qAlpha(band) == 255 && qRed(band) > 200 && qBlue(band) < 100);
}

void TestResources::versionFixedPart_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<quint32>("value");
    // The fields in their stored order; versions 1.0.0.1, for 32-bit Windows on the NT line,
    // an application, no flags set of the six the mask covers, no date.
    const std::pair<const char*, quint32> fields[] = {
        {"signature", 0xFEEF04BD}, {"structure version", 0x00010000}, {"file version, high", 0x00010000},
        {"file version, low", 0x00000001}, {"product version, high", 0x00010000}, {"product version, low", 0x00000001},
        {"file flags mask", 0x3F}, {"file flags", 0}, {"operating system", 0x00040004}, {"file type", 1},
        {"file subtype", 0}, {"file date, high", 0}, {"file date, low", 0},
    };
    // The row's index is the field's position in the structure, so the list above must keep the
    // stored order and leave no field out.
    for (int i = 0; i < int(std::size(fields)); ++i)
        QTest::newRow(fields[i].first) << i << fields[i].second;
}

void TestResources::versionFixedPart()
{
    QFETCH(int, field);
    QFETCH(quint32, value);
    const auto info = AfxLoadVersionInfo();
    QVERIFY(info);
    // Steps through the structure as a row of 32-bit values starting at dwSignature. This needs
    // dwSignature to be the first of the thirteen fields, all of one size and in the order of the
    // data rows; a field inserted or moved would make the rows read the wrong values.
    QCOMPARE((&info->fixed.dwSignature)[field], value);
}

void TestResources::versionStrings()
{
    const auto info = AfxLoadVersionInfo();
    QVERIFY(info);
    // The key is the language and the code page as eight hexadecimal digits: 0804 is Chinese
    // (China) and 04b0 is 1200, Unicode. The translation pair checked below must name the same two
    // numbers, since that is how a reader finds the table.
    QCOMPARE(info->strTableKey, u"080404b0"_s);
    const QList<std::pair<QString, QString>> expected = {
        {u"CompanyName"_s, u"Quillora影视大全"_s},
        {u"FileDescription"_s, u"免费观看VIP电影电视剧"_s},
        {u"FileVersion"_s, u"1.0.0.1"_s},
        {u"InternalName"_s, u"Tavelin.exe"_s},
        {u"LegalCopyright"_s, u"Quillora影视大全版权所有"_s},
        {u"OriginalFilename"_s, u"影视"_s},
        {u"ProductName"_s, u"Quillora影视大全"_s},
        {u"ProductVersion"_s, u"1.0.0.1"_s},
    };
    // Compares the order as well as the content, so the strings must come out as they are stored.
    QCOMPARE(info->strings, expected);
    QCOMPARE(info->translations, (QList<std::pair<WORD, WORD>>{{0x0804, 0x04B0}}));
    // The texts agree with the fixed numbers, and both with the project's version.
    QCOMPARE(AfxVersionText(info->fixed.dwFileVersionMS, info->fixed.dwFileVersionLS), info->value(u"FileVersion"));
    QCOMPARE(AfxVersionText(info->fixed.dwProductVersionMS, info->fixed.dwProductVersionLS),
             info->value(u"ProductVersion"));
    // Each 32-bit half holds two numbers of 16 bits: 0x00010000 and 0x00000001 give 1.0.0.1.
    // Raising the version means changing the fixed numbers, the texts and the project's macro
    // together.
    QCOMPARE(info->value(u"FileVersion"), QString::fromLatin1(TAVELIN_VERSION_TEXT));
    // A name that is not in the block gives a null string, which a caller can tell from an empty
    // value.
    QVERIFY(info->value(u"Comments").isNull());
}

// UTF-8 with a byte-order mark, a standalone declaration ended by CR LF, the version 6 common
// controls, no elevation, DPI awareness; and the only resource in US English.
void TestResources::manifest()
{
    const CResourceModule& module = programModule();
    const auto inEnglish = module.resourcesIn(LANGID_EN_US);
    QCOMPARE(inEnglish.size(), size_t(1));
    QVERIFY(inEnglish.front().first == ResourceName(RT_MANIFEST) && inEnglish.front().second == ResourceName(1));
    // With a language named, the search must not fall back to the English copy.
    QVERIFY(!module.find(RT_MANIFEST, 1, LANGID_ZH_CN));

    const QByteArray text = module.find(RT_MANIFEST, 1, LANGID_EN_US).value_or(QByteArray());
    QVERIFY(text.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<assembly "));
    // Equal counts mean that no line feed stands without a carriage return.
    QVERIFY(!text.contains("\n") || text.count("\n") == text.count("\r\n"));

    // Gathers one word per recognised element in document order. The final comparison then fails
    // on an element that is missing, repeated, out of place or has a wrong attribute.
    QStringList found;
    QXmlStreamReader xml(text);
    const QString asmV1 = u"urn:schemas-microsoft-com:asm.v1"_s;
    const QString asmV3 = u"urn:schemas-microsoft-com:asm.v3"_s;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Read before the chain of tests because readElementText, in the last of them, moves the
        // reader forward. It stands last in its condition, so it runs for the dpiAware element
        // alone and no other element is skipped.
        const QXmlStreamAttributes a = xml.attributes();
        const auto name = xml.name();
        const auto ns = xml.namespaceUri();
        if (name == u"assembly" && ns == asmV1 && a.value(QLatin1StringView("manifestVersion")) == u"1.0")
            found << u"assembly"_s;
        else if (name == u"assemblyIdentity" && ns == asmV1 && a.value(QLatin1StringView("type")) == u"win32"
                 && a.value(QLatin1StringView("name")) == u"Microsoft.Windows.Common-Controls" && a.value(QLatin1StringView("version")) == u"6.0.0.0"
                 && a.value(QLatin1StringView("processorArchitecture")) == u"x86" && a.value(QLatin1StringView("publicKeyToken")) == u"6595b64144ccf1df"
                 && a.value(QLatin1StringView("language")) == u"*")
            found << u"common controls"_s;
        else if (name == u"requestedExecutionLevel" && ns == asmV3 && a.value(QLatin1StringView("level")) == u"asInvoker"
                 && a.value(QLatin1StringView("uiAccess")) == u"false")
            found << u"as invoker"_s;
        else if (name == u"dpiAware" && ns == u"http://schemas.microsoft.com/SMI/2005/WindowsSettings"
                 && xml.readElementText() == u"true")
            found << u"dpi aware"_s;
    }
    // The loop also ends at a parse error, so this separates a broken document from one that has
    // merely come to its end.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(found, (QStringList{u"assembly"_s, u"common controls"_s, u"as invoker"_s, u"dpi aware"_s}));
}

void TestResources::bitmapFormats_data()
{
    QTest::addColumn<int>("bitCount");
    QTest::addColumn<bool>("topDown");
    for (int bitCount : {1, 4, 8, 24, 32}) {
        for (bool topDown : {false, true})
            QTest::addRow("%d-bit %s", bitCount, topDown ? "top-down" : "bottom-up") << bitCount << topDown;
    }
}

// A 3x2 picture with rows that need padding, in every depth and row order.
void TestResources::bitmapFormats()
{
    QFETCH(int, bitCount);
    QFETCH(bool, topDown);
    // One bit can index two colours only. The other depths draw on four, and at 24 and 32 bits
    // these are used for the picture but no palette is written.
    const QList<QRgb> palette = bitCount == 1 ? QList<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}
                                              : QList<QRgb>{qRgb(10, 20, 30), qRgb(200, 0, 0), qRgb(0, 200, 0),
                                                            qRgb(0, 0, 200)};
    // The steps of 5 give palette indices 1, 2, 3 in the first row and 0, 1, 2 in the second with
    // four colours, and 1, 0, 1 over 0, 1, 0 with two. The rows differ, so swapped rows show, and
    // every colour occurs.
    QImage expected(3, 2, QImage::Format_RGB32);
    for (int i = 0; i < 6; ++i)
        expected.setPixel(i % 3, i / 3, palette[(i * 5 + 1) % palette.size()]);
    AfxSetResourceModules({writeFixture(
        {{RT_BITMAP, 7, LANGID_ZH_CN, dib(expected, bitCount, topDown, bitCount <= 8 ? palette : QList<QRgb>())}})});
    const QImage image = AfxLoadBitmap(7);
    QCOMPARE(image.size(), expected.size());
    QCOMPARE(image.convertToFormat(QImage::Format_RGB32), expected);
}

void TestResources::iconImageFormats_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("PNG") << u"png"_s;
    QTest::newRow("24-bit with mask") << u"24"_s;
    QTest::newRow("32-bit with alpha") << u"32"_s;
}

void TestResources::iconImageFormats()
{
    QFETCH(QString, format);
    // Wider than high, with two opposite corners clear, so a mask or picture turned upside down is
    // noticed. The clear pixels are all zero because a pixmap does not keep the colour of a fully
    // transparent pixel, and the final comparison is exact.
    QImage expected(8, 4, QImage::Format_ARGB32);
    expected.fill(qRgba(0, 128, 255, 255));
    expected.setPixel(0, 0, qRgba(0, 0, 0, 0));
    expected.setPixel(7, 3, qRgba(0, 0, 0, 0));
    QByteArray image;
    int bitCount = 32;
    // A PNG is stored as it is, without bitmap header or mask; the loader has to tell the two
    // kinds of data apart.
    if (format == u"png") {
        QBuffer buffer(&image);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(expected.save(&buffer, "PNG"));
    } else {
        bitCount = format.toInt();
        image = iconDib(expected, bitCount);
    }
    // Group 5 refers to image 3. The numbers differ on purpose of the test, so that a loader using
    // the group's number for the image finds nothing.
    AfxSetResourceModules({writeFixture({
        {RT_GROUP_ICON, 5, LANGID_ZH_CN, iconGroup(8, 4, bitCount, image.size(), 3)},
        {RT_ICON, 3, LANGID_ZH_CN, image},
    })});
    const QIcon icon = AfxLoadIcon(5);
    QVERIFY(!icon.isNull());
    // The height must be 4, although the bitmap header in the two masked formats says 8.
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(8, 4)});
    const QImage loaded = icon.pixmap(QSize(8, 4)).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(loaded, expected);
}

void TestResources::moduleFindsByTypeNameAndLanguage()
{
    const auto module = CResourceModule::fromData(resImage({
        {RT_RCDATA, 1, LANGID_EN_US, "english"},
        {RT_RCDATA, 1, LANGID_ZH_CN, "chinese"},
        {RT_RCDATA, 2, 1041, "japanese"},
        {u"STYLE_XML"_s, u"BLUE"_s, LANGID_EN_US, "<style/>"},
    }));
    QVERIFY(module);
    // With no language given, Chinese is preferred even though the English entry stands first in
    // the file. Number 2 exists only in a third language and is still found this way, while asking
    // for it in Chinese by name must fail.
    QCOMPARE(module->find(RT_RCDATA, 1), QByteArray("chinese"));
    QCOMPARE(module->find(RT_RCDATA, 1, LANGID_EN_US), QByteArray("english"));
    QCOMPARE(module->find(RT_RCDATA, 2), QByteArray("japanese"));
    QVERIFY(!module->find(RT_RCDATA, 2, LANGID_ZH_CN));
    // String names match whatever the case of their letters, in the type and in the name.
    QCOMPARE(module->find(u"style_xml"_s, u"Blue"_s), QByteArray("<style/>"));
    // The number 1 and the text "1" are different names.
    QVERIFY(!module->find(RT_RCDATA, u"1"_s));
    QVERIFY(!module->find(RT_BITMAP, 1));

    // The program's own resources are in Chinese, the framework's in English.
    QFile program(u":/modules/Tavelin.res"_s);
    QFile framework(u":/modules/afx.res"_s);
    QVERIFY(program.open(QIODevice::ReadOnly));
    QVERIFY(framework.open(QIODevice::ReadOnly));
    const auto programModule = CResourceModule::fromData(program.readAll());
    const auto frameworkModule = CResourceModule::fromData(framework.readAll());
    QVERIFY(programModule && frameworkModule);
    QVERIFY(programModule->find(RT_MENU, IDR_FRAME, LANGID_ZH_CN));
    // Strings are stored in blocks of 16, so the resource to look for is the block's number and
    // not the string's.
    QVERIFY(frameworkModule->find(RT_STRING, AFX_IDS_UNTITLED / 16 + 1, LANGID_EN_US));
}

void TestResources::moduleRejectsMalformedImages_data()
{
    QTest::addColumn<QByteArray>("image");
    // The image is 32 bytes of marker, 32 of entry header, 10 of data and 2 of padding, 76 in all.
    // It is checked to parse first, so that each damaged copy fails because of its damage.
    const QByteArray valid = resImage({{RT_RCDATA, 1, LANGID_ZH_CN, "0123456789"}});
    QVERIFY(CResourceModule::fromData(valid));
    const qsizetype firstEntry = 32;

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("marker cut short") << valid.left(20);
    QTest::newRow("no marker") << valid.mid(firstEntry);
    QTest::newRow("entry header cut short") << valid.left(firstEntry + 20);
    // Removes the two padding bytes and the last two of the ten data bytes.
    QTest::newRow("data cut short") << valid.left(valid.size() - 4);
    QByteArray dataPastEnd = valid;
    qToLittleEndian(quint32(0x7FFFFFF0), dataPastEnd.data() + firstEntry);
    QTest::newRow("data size past the end") << dataPastEnd;
    QByteArray headerTooSmall = valid;
    // Offset 4 of the entry is its header size. The fixed fields with a numbered type and name
    // need 32 bytes, so 16 cannot be right.
    qToLittleEndian(quint32(16), headerTooSmall.data() + firstEntry + 4);
    QTest::newRow("header size smaller than its fields") << headerTooSmall;
    QByteArray headerPastEnd = valid;
    // As a signed 32-bit number this would be -256, so a reader must keep the size unsigned or in
    // a wider type to see that it lies past the end.
    qToLittleEndian(quint32(0xFFFFFF00), headerPastEnd.data() + firstEntry + 4);
    QTest::newRow("header size past the end") << headerPastEnd;
    // Overwrites everything behind the marker with a fixed pattern, so the case is the same in
    // each run.
    QByteArray garbled = valid;
    for (qsizetype i = firstEntry; i < garbled.size(); ++i)
        garbled[i] = char(0x5A ^ (i * 37));
    QTest::newRow("garbled entries") << garbled;
}

void TestResources::moduleRejectsMalformedImages()
{
    QFETCH(QByteArray, image);
    QVERIFY(!CResourceModule::fromData(image));
}

void TestResources::moduleChainOrder_data()
{
    QTest::addColumn<bool>("fixtureFirst");
    QTest::newRow("program module before the framework's") << true;
    QTest::newRow("framework module first") << false;
}

// The first module holding a resource wins, whatever the other modules hold.
void TestResources::moduleChainOrder()
{
    QFETCH(bool, fixtureFirst);
    const QString fixture = writeFixture({
        {RT_STRING, AFX_IDS_UNTITLED / 16 + 1, LANGID_ZH_CN, stringBlock({{AFX_IDS_UNTITLED % 16, u"无标题"_s}})},
    });
    const QString framework = u":/modules/afx.res"_s;
    AfxSetResourceModules(fixtureFirst ? QStringList{fixture, framework} : QStringList{framework, fixture});
    // The order of the modules counts before the language: with the framework first its English
    // text wins, though the fixture holds a Chinese one.
    QCOMPARE(AfxLoadString(AFX_IDS_UNTITLED), fixtureFirst ? u"无标题"_s : u"Untitled"_s);
    // Strings that only the framework holds still come from it.
    QCOMPARE(AfxLoadString(AFX_IDS_CUSTOMIZE), u"Customize"_s);
    // Only the given modules are searched.
    QVERIFY(AfxLoadString(AFX_IDS_APP_TITLE).isEmpty());

    AfxSetResourceModules({});
    QCOMPARE(AfxLoadString(AFX_IDS_APP_TITLE), u"Tavelin"_s);
    QCOMPARE(AfxLoadString(AFX_IDS_UNTITLED), u"Untitled"_s);
}

void TestResources::loadersRejectMalformedData_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("valid");

    // A complete last item of 8 bytes: flags, command 1, the letter A and the terminator. The rows
    // below damage one thing at a time around it.
    const QByteArray item = words({MF_END, 1, u'A', 0});
    QTest::newRow("menu") << int(RT_MENU) << QByteArray(words({0, 0}) + item) << true;
    QTest::newRow("menu without last item") << int(RT_MENU) << words({0, 0, 0, 1, u'A', 0}) << false;
    QTest::newRow("menu text not terminated") << int(RT_MENU) << words({0, 0, MF_END, 1, u'A'}) << false;
    QTest::newRow("popup without items") << int(RT_MENU) << words({0, 0, MF_POPUP | MF_END, u'A', 0}) << false;
    QTest::newRow("extended menu") << int(RT_MENU) << QByteArray(words({1, 4, 0, 0}) + item) << false;
    // The second word is the distance to the first item. Here it points 40 bytes on in a template
    // of 12.
    QTest::newRow("menu offset past the end") << int(RT_MENU) << QByteArray(words({0, 40}) + item) << false;
    // The limit itself is still accepted and one more is refused, so the two rows fix the
    // boundary. The million levels that follow must be refused as well, and without using up the
    // stack.
    QTest::newRow("menu at the nesting limit") << int(RT_MENU) << nestedMenu(kMenuTemplateMaxDepth) << true;
    QTest::newRow("menu nested past the limit") << int(RT_MENU) << nestedMenu(kMenuTemplateMaxDepth + 1) << false;
    QTest::newRow("menu of a million nested popups") << int(RT_MENU) << nestedMenu(1'000'000) << false;

    QTest::newRow("accelerators") << int(RT_ACCELERATOR) << words({0x83, 'A', 1, 0}) << true;
    QTest::newRow("accelerators without last entry") << int(RT_ACCELERATOR) << words({0x03, 'A', 1, 0}) << false;
    QTest::newRow("accelerator cut short") << int(RT_ACCELERATOR) << words({0x83, 'A', 1}) << false;

    // The words are version, image width, image height, item count and then the items. The count
    // must match the number of items exactly: too few and too many are both refused.
    QTest::newRow("toolbar") << int(RT_TOOLBAR) << words({1, 16, 15, 2, 5, 0}) << true;
    QTest::newRow("toolbar of version 2") << int(RT_TOOLBAR) << words({2, 16, 15, 2, 5, 0}) << false;
    QTest::newRow("toolbar with fewer items than counted") << int(RT_TOOLBAR) << words({1, 16, 15, 3, 5, 0}) << false;
    QTest::newRow("toolbar with more items than counted") << int(RT_TOOLBAR) << words({1, 16, 15, 1, 5, 0}) << false;

    QImage square(2, 2, QImage::Format_RGB32);
    square.fill(Qt::red);
    const QByteArray bitmap = dib(square, 24, false);
    QTest::newRow("bitmap") << int(RT_BITMAP) << bitmap << true;
    // The rows are 8 bytes, 6 of pixels and 2 of padding, so the byte taken off is only padding.
    // The bitmap must be refused all the same.
    QTest::newRow("bitmap cut short") << int(RT_BITMAP) << bitmap.chopped(1) << false;
    QByteArray compressed = bitmap;
    qToLittleEndian(quint32(1), compressed.data() + 16);
    QTest::newRow("compressed bitmap") << int(RT_BITMAP) << compressed << false;
    QByteArray sixteenBit = bitmap;
    qToLittleEndian(quint16(16), sixteenBit.data() + 14);
    QTest::newRow("16-bit bitmap") << int(RT_BITMAP) << sixteenBit << false;
    QByteArray huge = bitmap;
    // The width field. A row of this many pixels does not fit in 32-bit arithmetic, so the size
    // check must not overflow and then accept the 16 bytes present.
    qToLittleEndian(quint32(0x7FFFFFFF), huge.data() + 4);
    QTest::newRow("bitmap larger than its data") << int(RT_BITMAP) << huge << false;

    QTest::newRow("string") << int(RT_STRING) << stringBlock({{1, u"OK"_s}}) << true;
    // String 0 is empty and string 1 announces two letters, but the data ends after one.
    QTest::newRow("string cut short") << int(RT_STRING) << words({0, 2, u'O'}) << false;
}

// Each resource sits under number 1 (a string block holds string 1).
void TestResources::loadersRejectMalformedData()
{
    QFETCH(int, type);
    QFETCH(QByteArray, data);
    QFETCH(bool, valid);
    AfxSetResourceModules({writeFixture({{type, 1, LANGID_ZH_CN, data}})});
    bool loaded = false;
    switch (type) {
    case RT_MENU:
        loaded = AfxLoadMenu(1).has_value();
        break;
    case RT_ACCELERATOR:
        loaded = AfxLoadAccelerators(1).has_value();
        break;
    case RT_TOOLBAR:
        loaded = AfxLoadToolBarData(1).has_value();
        break;
    case RT_BITMAP:
        loaded = !AfxLoadBitmap(1).isNull();
        break;
    case RT_STRING:
        // An empty result stands for failure here, so the valid row has to hold a non-empty string
        // 1.
        loaded = !AfxLoadString(1).isEmpty();
        break;
    default:
        QFAIL("no loader for this type");
    }
    QCOMPARE(loaded, valid);
}

void TestResources::versionReaderRejectsMalformedBlocks_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<bool>("valid");
    // Taken from the default modules, which the cleanup of the preceding test has put back. The
    // size is checked next because the offsets below belong to this very block.
    const QByteArray compiled = AfxFindResource(RT_VERSION, 1).value_or(QByteArray());
    QCOMPARE(compiled.size(), qsizetype(684));
    // Returns a copy with one 16-bit word replaced, leaving compiled intact for the next row. The
    // offsets follow from the layout: 6 bytes of header and 16 UTF-16 units of key, terminator
    // included, end at 38, padding leads to 40, and the 52-byte fixed part ends at 92.
    const auto changed = [&compiled](qsizetype offset, quint16 value) {
        QByteArray block = compiled;
        qToLittleEndian(value, block.data() + offset);
        return block;
    };
    // The fixed part follows the 6-byte header and the key "VS_VERSION_INFO" at offset 40;
    // the string information starts at 92.
    QTest::newRow("as compiled") << compiled << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("cut short") << compiled.left(300) << false;
    QTest::newRow("length past the end") << changed(0, 0xFFFF) << false;
    QTest::newRow("another signature") << changed(40, 0x04BE) << false;
    QTest::newRow("another root key") << changed(6, u'W') << false;
    // The header's second word is the length of the value, 52 bytes for the thirteen fixed fields.
    // 48 would lack the last one.
    QTest::newRow("fixed part too short") << changed(2, 48) << false;
    QTest::newRow("child longer than the block") << changed(92, 0x0400) << false;
    // A reader that moves on by the length of each child would never advance past this one, so it
    // has to refuse it.
    QTest::newRow("child of length zero") << changed(92, 0) << false;
    QTest::newRow("unknown value type") << changed(96, 7) << false;
    QTest::newRow("nodes nested deeper than the string entries") << withNestedNodes(compiled, 4) << true;
    // The lengths are consistent, so the depth alone is what must lead to the refusal. The row
    // with 4 levels shows that unknown nodes as such are accepted.
    QTest::newRow("nodes nested thousands deep") << withNestedNodes(compiled, 8000) << false;
}

void TestResources::versionReaderRejectsMalformedBlocks()
{
    QFETCH(QByteArray, block);
    QFETCH(bool, valid);
    QCOMPARE(AfxParseVersionInfo(block).has_value(), valid);
}

// Supplies the main function with an application object, which the icon tests need because pixmaps
// cannot be used without one.
QTEST_MAIN(TestResources)
#include "tst_resources.moc"
