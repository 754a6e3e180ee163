// A popup menu built from a menu template, whose items send their commands to a target window
// and take their enabled states from it just before it opens. While it is open, the message
// pane of the target's frame shows the prompt of the highlighted item.
#pragma once
#include "MenuTemplate.h"
#include <QMenu>
#include <QPointer>

class CWnd;

class CMFCPopupMenu : public QMenu {
public:
    CMFCPopupMenu(const std::vector<CMenuTemplateItem>& items, CWnd* pTarget);

    void popupAt(const QPoint& screenPos, bool bRightAlign);

    // Whether a popup opened from a bar moves the keyboard focus to that bar (a process-wide
    // setting). It is kept without an effect: popups here never move the focus to a bar.
    static void SetForceMenuFocus(bool bValue) { m_bForceMenuFocus = bValue; }

    // How popups open, and whether they cast a shadow (process-wide options kept with the
    // toolbar options).
    enum ANIMATION_TYPE { NO_ANIMATION = 0, UNFOLD = 1, SLIDE = 2, FADE = 3, SYSTEM_DEFAULT_ANIMATION = 1000 };
    static void SetAnimationType(ANIMATION_TYPE type) { m_AnimationType = type; }
    static constexpr bool IsAnimationType(int value)
    {
        return (value >= NO_ANIMATION && value <= FADE) || value == SYSTEM_DEFAULT_ANIMATION;
    }
    static ANIMATION_TYPE GetAnimationType() { return m_AnimationType; }
    static void EnableMenuShadows(bool bEnable = true) { m_bMenuShadows = bEnable; }
    static bool AreMenuShadowsEnabled() { return m_bMenuShadows; }

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void addItems(QMenu* menu, const std::vector<CMenuTemplateItem>& items);
    void updateItems(QMenu* menu);
    // The message pane follows the highlight: an item's prompt, or the idle text without one.
    void showPrompt(QAction* highlighted);
    void showMessage(UINT nID);
    // The opening animation of the options, once the menu is placed.
    void animateOpening();

    CWnd* m_pTarget;
    QPointer<QWidget> m_targetWidget; // the target's widget, to notice the target going away
    QPointer<QAction> m_highlighted;  // whose prompt the pane shows
    bool m_bShadow = false;           // drawn in a band along the right and bottom edges
    static inline bool m_bForceMenuFocus = true;
    static inline ANIMATION_TYPE m_AnimationType = NO_ANIMATION;
    static inline bool m_bMenuShadows = true;
};
