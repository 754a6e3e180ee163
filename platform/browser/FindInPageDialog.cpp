/*
 * Runs text searches in one page from a modeless box. Typing, the OK button and the find-again
 * keys all end in find(), which reads the text and the case option from the controls at that
 * moment, so no copy of them has to be kept in step. Results come back through a callback and are
 * passed to the page as status text.
 */
#include "FindInPageDialog.h"
#include "BrowserKeys.h"
#include "ButtonIds.h"
#include "FindDialogIds.h"
#include "WebBrowserPage.h"
#include <QAbstractButton>
#include <QLineEdit>
#include <QWebEngineFindTextResult>

using namespace Qt::StringLiterals;

FindInPageDialog::FindInPageDialog(WebBrowserPage* page)
    : CDialogEx(AFX_IDD_FIND_IN_PAGE)
    , m_page(page)
{
}

FindInPageDialog::~FindInPageDialog() = default;

bool FindInPageDialog::ShowOver(QWidget* owner)
{
    // The controls are set up only when the window is made; repeating this at each showing would
    // connect the field again and search several times for each letter.
    if (!GetSafeHwnd()) {
        if (!CreateModeless(owner))
            return false;
        if (auto* down = qobject_cast<QAbstractButton*>(GetDlgItem(AFX_IDC_FIND_DOWN)))
            down->setChecked(true);
        // As the user types, the first match from the top of the page.
        if (auto* field = qobject_cast<QLineEdit*>(GetDlgItem(AFX_IDC_FIND_WHAT)))
            QObject::connect(field, &QLineEdit::textChanged, field, [this] { find(false); });
    }
    QWidget* window = GetSafeHwnd();
    window->show();
    window->raise();
    window->activateWindow();
    if (auto* field = qobject_cast<QLineEdit*>(GetDlgItem(AFX_IDC_FIND_WHAT))) {
        field->setFocus(Qt::ShortcutFocusReason);
        // With the old text selected, typing replaces it and Enter searches for it again.
        field->selectAll();
    }
    return true;
}

bool FindInPageDialog::FindAgain(bool backward)
{
    if (searchedText().isEmpty())
        return false;
    find(backward);
    return true;
}

bool FindInPageDialog::PreTranslateMessage(MSG* pMsg)
{
    // The box's own F3 and Shift+F3, while it has the keyboard; its other keys are its fields'.
    const std::optional<BrowserKey> key = AfxBrowserKeyOf(pMsg);
    // An empty optional differs from both values, so keys without a browser meaning also leave
    // here.
    if (key != BrowserKey::FindNext && key != BrowserKey::FindPrevious)
        return false;
    FindAgain(key == BrowserKey::FindPrevious);
    // The key counts as handled even when the field is empty and nothing was searched.
    return true;
}

void FindInPageDialog::OnOK()
{
    const auto* up = qobject_cast<QAbstractButton*>(GetDlgItem(AFX_IDC_FIND_UP));
    // If the control cannot be found, the search goes forward.
    FindAgain(up && up->isChecked());
}

void FindInPageDialog::OnCancel()
{
    // Searching for an empty string is how the engine is told to drop the highlight.
    m_page->findText(QString());
    EndDialog(IDCANCEL);
}

QString FindInPageDialog::searchedText() const
{
    const auto* field = qobject_cast<QLineEdit*>(GetDlgItem(AFX_IDC_FIND_WHAT));
    return field ? field->text() : QString();
}

void FindInPageDialog::find(bool backward)
{
    const QString text = searchedText();
    QWebEnginePage::FindFlags flags;
    if (backward)
        flags |= QWebEnginePage::FindBackward;
    if (const auto* matchCase = qobject_cast<QAbstractButton*>(GetDlgItem(AFX_IDC_FIND_MATCH_CASE)); matchCase && matchCase->isChecked())
        flags |= QWebEnginePage::FindCaseSensitively;
    // Reached when the user empties the field, which must clear the previous highlight too.
    if (text.isEmpty()) {
        m_page->findText(QString());
        return;
    }
    // The engine answers later, when the page may have gone or the field may have changed, hence
    // the guarded pointer and the copy of the text.
    m_page->findText(text, flags, [page = QPointer<WebBrowserPage>(m_page), text](const QWebEngineFindTextResult& result) {
        if (!page)
            return;
        if (result.numberOfMatches() == 0)
            page->say(u"找不到“%1”"_s.arg(text));
        else
            page->say(u"第 %1 个，共 %2 个匹配项"_s.arg(result.activeMatch()).arg(result.numberOfMatches()));
    });
}
