// A dialog's dynamic layout: as the dialog's size changes, each control it holds moves and grows
// by its shares of the change, measured from the sizes when the layout was made.
#pragma once
#include "DialogLayoutResource.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <vector>

class CMFCDynamicLayout : public QObject {
public:
    // Lives as long as host, whose present size is the start.
    explicit CMFCDynamicLayout(QWidget* host);

    // Takes control with its present geometry; a control without any share is not held.
    void AddItem(QWidget* control, const CDialogLayoutEntry& entry);
    void Adjust();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Item {
        QPointer<QWidget> control;
        QRect start;
        CDialogLayoutEntry shares;
    };
    QWidget* m_host;
    QSize m_start;
    std::vector<Item> m_items;
};
