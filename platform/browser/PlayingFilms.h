// The films playing in a page's documents, its frames' included, and the screen kept on while
// any plays where the user can see it. Each document tells the program through a script of the
// program's own, which the page's scripts cannot reach, as a message on the page's console.
#pragma once
#include <QSet>
#include <QString>
#include <memory>

class QWebEngineScript;
class ScreenSaverInhibition;

class PlayingFilms {
public:
    PlayingFilms();
    ~PlayingFilms();
    PlayingFilms(const PlayingFilms&) = delete;
    PlayingFilms& operator=(const PlayingFilms&) = delete;

    // The script every document of the page runs.
    static QWebEngineScript script();

    // Takes one of the page's console messages: true when it was a document's word on its
    // films, which is the program's and goes no further.
    bool take(const QString& message);
    // The page's documents are gone at once, with a renderer that ended, and say nothing more.
    void clear();

private:
    void update();

    QSet<QString> m_playing; // the documents showing a film that plays
    std::unique_ptr<ScreenSaverInhibition> m_screenKeptOn;
};
