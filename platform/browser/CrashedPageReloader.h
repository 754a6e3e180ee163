// Shows a page again after its renderer process died, instead of a blank view.
#pragma once
#include <QObject>

class QWebEnginePage;

class CrashedPageReloader : public QObject {
    Q_OBJECT
public:
    explicit CrashedPageReloader(QWebEnginePage* page);
};
