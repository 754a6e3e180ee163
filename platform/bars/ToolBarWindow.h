// The widget of a toolbar: a tool bar that keeps the thickness a bar with buttons has when the
// user has taken all of its buttons off, so that it stays as a place to drop one.
#pragma once
#include <QToolBar>

class QToolButton;

class ToolBarWindow : public QToolBar {
    Q_OBJECT

public:
    explicit ToolBarWindow(QWidget* parent);

    // The image and label of a button of the bar's own, which an empty bar measures: a text
    // label's thickness depends on its script.
    void setSampleButton(const QPixmap& image, const QString& label);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QSize withButtonThickness(QSize size) const;

    // Never shown nor laid out: measures a button of the bar's icon size and button style.
    QToolButton* m_measure;
};
