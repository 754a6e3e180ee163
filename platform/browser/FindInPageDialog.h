// The browser control's Find box: finds what the user types in the control's page as it is
// typed, the next match with Enter, F3 or "查找下一个", the one before with Shift+F3 or the
// direction "向上", round the page's end; the page shows and highlights the match, and the
// host's status text says which it is of how many. Escape or "取消" hides the box and clears
// the highlight. One box for each window's page, owned by that window and kept for the next
// search.
#pragma once
#include "DialogEx.h"

class WebBrowserPage;

class FindInPageDialog : public CDialogEx {
public:
    explicit FindInPageDialog(WebBrowserPage* page);
    ~FindInPageDialog() override;

    // Shows the box over owner's window with the keyboard in its field, made on first use.
    bool ShowOver(QWidget* owner);
    // Finds the next match (or, backward, the one before) of what the box holds; false while
    // it holds nothing, that is before the first search.
    bool FindAgain(bool backward);

    bool PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnOK() override;
    void OnCancel() override;

private:
    QString searchedText() const;
    void find(bool backward);

    WebBrowserPage* m_page;
};
