/*
 * Keeps an empty toolbar as thick as one with buttons by measuring a hidden tool button. Both size
 * hints go through withButtonThickness(), which returns a bar that has actions unchanged and
 * otherwise raises only the dimension across the bar.
 */
#include "ToolBarWindow.h"
#include <QLayout>
#include <QToolButton>
#include <algorithm>

ToolBarWindow::ToolBarWindow(QWidget* parent)
    : QToolBar(parent)
    , m_measure(new QToolButton(this))
{
    m_measure->hide();
    m_measure->setAutoRaise(true);
}

void ToolBarWindow::setSampleButton(const QPixmap& image, const QString& label)
{
    m_measure->setIcon(image);
    m_measure->setText(label);
    // The hints depend on the sample, so the enclosing layout has to ask for them again.
    updateGeometry();
}

QSize ToolBarWindow::sizeHint() const { return withButtonThickness(QToolBar::sizeHint()); }

QSize ToolBarWindow::minimumSizeHint() const { return withButtonThickness(QToolBar::minimumSizeHint()); }

// Across the bar: a button, the layout's margins and the bar's own borders.
QSize ToolBarWindow::withButtonThickness(QSize size) const
{
    if (!actions().isEmpty())
        return size;
    // Copied at each measurement, so the sample follows later changes of the bar's icon size or
    // style.
    m_measure->setIconSize(iconSize());
    m_measure->setToolButtonStyle(toolButtonStyle());
    const QSize button = m_measure->sizeHint();
    const QMargins margins = layout()->contentsMargins() + contentsMargins();
    // With a hint 10 high, a button of 30 and margins of 2 and 2, the height becomes 34.
    if (orientation() == Qt::Horizontal)
        size.setHeight(std::max(size.height(), button.height() + margins.top() + margins.bottom()));
    else
        size.setWidth(std::max(size.width(), button.width() + margins.left() + margins.right()));
    return size;
}
