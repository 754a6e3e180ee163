/*
 * Turns one item of a dialog template into a Qt widget, or gives null for a kind it does not
 * handle. AfxCreateDialogControl picks the maker by window class, and the maker picks the widget
 * by the type bits of the style. The enabled and visible states are applied at the end, alike for
 * every kind. Buttons and edits report through a callback held by their signal connections, while
 * statics and group boxes report nothing.
 */
#include "DialogControls.h"
#include "StyleBits.h"

#include "Icon.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace {

// The predefined class of an item, named by atom or by name.
WORD classAtom(const ResourceName& windowClass)
{
    if (windowClass.isOrdinal())
        return std::get<quint16>(windowClass.value);
    static const struct {
        const char16_t* name;
        WORD atom;
    } names[] = {{u"Button", AFX_CLASS_BUTTON}, {u"Edit", AFX_CLASS_EDIT}, {u"Static", AFX_CLASS_STATIC},
                 {u"ListBox", AFX_CLASS_LISTBOX}, {u"ScrollBar", AFX_CLASS_SCROLLBAR}, {u"ComboBox", AFX_CLASS_COMBOBOX}};
    // The whole name must match, in any case; an unknown one gives 0, which ends as a null
    // control.
    const QString name = std::get<QString>(windowClass.value);
    for (const auto& entry : names) {
        if (name.compare(QString::fromUtf16(entry.name), Qt::CaseInsensitive) == 0)
            return entry.atom;
    }
    return 0;
}

QString titleText(const CDialogItemTemplate& item)
{
    // An ordinal title names a resource and is not text, so it counts as empty here.
    return item.title.isOrdinal() ? QString() : std::get<QString>(item.title.value);
}

// A static icon takes the system's icon size, whatever the template's size, as the window
// system's own does; the picture comes from the icon's best image for the screen's density.
QWidget* createStaticIcon(const CDialogItemTemplate& item, const QRect& rect, QWidget* dialog)
{
    // Null here, as for each unsupported kind, makes CDialog give up the whole dialog, not just
    // this item.
    if (!item.title.isOrdinal())
        return nullptr;
    const QIcon icon = AfxLoadIcon(std::get<quint16>(item.title.value));
    const int size = QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize);
    auto* label = new QLabel(dialog);
    label->setGeometry(QRect(rect.topLeft(), QSize(size, size)));
    // An icon that cannot be loaded leaves an empty label of the right size.
    if (!icon.isNull()) {
        // An icon gives no image larger than its largest: scale that up smoothly on dense screens.
        const qreal ratio = dialog->devicePixelRatioF();
        const QSize device = QSize(size, size) * ratio;
        // Asked for in device pixels: size 32 at ratio 1.5 needs a 48 pixel picture. Setting the
        // ratio on it afterwards makes it draw at 32 again.
        QPixmap picture = icon.pixmap(device, 1.0);
        if (picture.size() != device)
            picture = picture.scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        picture.setDevicePixelRatio(ratio);
        label->setPixmap(picture);
    }
    return label;
}

QWidget* createStatic(const CDialogItemTemplate& item, const QRect& rect, QWidget* dialog)
{
    // The type is one number in the low bits, not a set of flags, so it is masked out and compared
    // whole.
    const DWORD type = item.style & SS_TYPEMASK;
    if (type == SS_ICON)
        return createStaticIcon(item, rect, dialog);
    if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT)
        return nullptr;
    auto* label = new QLabel(dialog);
    if (item.style & SS_NOPREFIX) {
        label->setTextFormat(Qt::PlainText);
        label->setText(titleText(item));
    } else {
        // A QLabel without a buddy does not treat an ampersand as a prefix, so the underline has
        // to come from rich text.
        label->setTextFormat(Qt::RichText);
        label->setText(AfxPrefixedTextToRichText(titleText(item)));
    }
    const Qt::Alignment horizontal = type == SS_CENTER ? Qt::AlignHCenter : type == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
    label->setAlignment(horizontal | Qt::AlignTop);
    label->setWordWrap(true);
    label->setGeometry(rect);
    return label;
}

// A push button, a check box, a radio button (those of one group exclude each other, as the
// dialog's children) or a group box.
QAbstractButton* createCheckable(DWORD type, const QString& text, QWidget* dialog)
{
    switch (type) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON: {
        auto* button = new QPushButton(text, dialog);
        button->setDefault(type == BS_DEFPUSHBUTTON);
        return button;
    }
    // The plain and the automatic kinds give the same widget, which changes its own check when
    // clicked.
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
        return new QCheckBox(text, dialog);
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return new QRadioButton(text, dialog);
    default:
        return nullptr;
    }
}

QWidget* createButton(const CDialogItemTemplate& item, const QRect& rect, QWidget* dialog,
                      const std::function<void(WORD, WORD)>& onNotify)
{
    const DWORD type = item.style & BS_TYPEMASK;
    // Handled apart because QGroupBox is not a QAbstractButton and has no click to report.
    if (type == BS_GROUPBOX) {
        auto* group = new QGroupBox(titleText(item), dialog);
        group->setGeometry(rect);
        return group;
    }
    // The title goes in with its ampersands, since Qt's buttons read them as mnemonics themselves.
    QAbstractButton* button = createCheckable(type, titleText(item), dialog);
    if (!button)
        return nullptr;
    button->setGeometry(rect);
    // Without WS_TABSTOP a click still gives focus, but Tab passes the control by.
    button->setFocusPolicy(item.style & WS_TABSTOP ? Qt::StrongFocus : Qt::ClickFocus);
    // WM_COMMAND carries 16 bits of identifier, so an item numbered -1 reports as 0xFFFF.
    const WORD nID = static_cast<WORD>(item.id);
    // The lambda copies the callback, because the reference may be gone by the time of a click.
    QObject::connect(button, &QAbstractButton::clicked, button, [onNotify, nID] { onNotify(nID, BN_CLICKED); });
    return button;
}

QWidget* createEdit(const CDialogItemTemplate& item, const QRect& rect, QWidget* dialog,
                    const std::function<void(WORD, WORD)>& onNotify)
{
    auto* edit = new QLineEdit(dialog);
    edit->setGeometry(rect);
    edit->setFocusPolicy(item.style & WS_TABSTOP ? Qt::StrongFocus : Qt::ClickFocus);
    const WORD nID = static_cast<WORD>(item.id);
    // textChanged also fires when the program sets the text, so EN_CHANGE is reported then too.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [onNotify, nID] { onNotify(nID, EN_CHANGE); });
    return edit;
}

} // namespace

QString AfxPrefixedTextToRichText(const QString& text)
{
    QString html;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "&Open && close" gives an underlined O, "pen ", one escaped ampersand and " close". An
        // ampersand at the very end has nothing to mark and is kept as text.
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != u'&') {
                html += u"<u>"_s + QString(text[i]).toHtmlEscaped() + u"</u>"_s;
                continue;
            }
        }
        html += text[i] == u'\n' ? u"<br>"_s : QString(text[i]).toHtmlEscaped();
    }
    return html;
}

QWidget* AfxCreateDialogControl(const CDialogItemTemplate& item, const QRect& rect, QWidget* dialog,
                                const std::function<void(WORD nID, WORD nCode)>& onNotify)
{
    QWidget* control = nullptr;
    switch (classAtom(item.windowClass)) {
    case AFX_CLASS_STATIC:
        control = createStatic(item, rect, dialog);
        break;
    case AFX_CLASS_BUTTON:
        control = createButton(item, rect, dialog, onNotify);
        break;
    case AFX_CLASS_EDIT:
        control = createEdit(item, rect, dialog, onNotify);
        break;
    default:
        break;
    }
    if (!control)
        return nullptr;
    control->setEnabled(!(item.style & WS_DISABLED));
    // A control hidden explicitly stays hidden when the dialog is shown; the others appear along
    // with it.
    control->setVisible(item.style & WS_VISIBLE);
    return control;
}
