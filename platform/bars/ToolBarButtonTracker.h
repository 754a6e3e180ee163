// Follows the pointer over a bar's buttons, for prompts and tooltips, and carries the drags of
// buttons and of commands onto the bar; Qt's own tooltips of the buttons never show.
#pragma once
#include "MFCToolBar.h"
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

class QToolButton;

class CMFCToolBar::ButtonTracker : public QObject {
public:
    // Watches widget (the bar's) and every child it has or gets.
    ButtonTracker(CMFCToolBar& bar, QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool barEvent(QEvent* event);
    void leave();

    CMFCToolBar& m_bar;
    QPointer<QToolButton> m_hovered;
    QTimer m_hoverTimer;
    QPointer<QToolButton> m_pickedUp; // pressed to be dragged rather than clicked
    bool m_bDragging = false;         // moved far enough to be a drag
    QPoint m_pressPos;
};
