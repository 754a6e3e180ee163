// Message boxes that open while a test runs the program: each one's title and text are
// recorded, and it is answered with its default button.
#pragma once
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

class MessageBoxWatch {
public:
    MessageBoxWatch()
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                m_titles << box->windowTitle();
                m_texts << box->text();
                box->accept();
            }
        });
        m_timer.start(20);
    }

    QStringList titles() const { return m_titles; }
    QStringList texts() const { return m_texts; }

private:
    QTimer m_timer;
    QStringList m_titles;
    QStringList m_texts;
};
