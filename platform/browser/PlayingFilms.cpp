#include "PlayingFilms.h"
#include "ScreenSaverInhibition.h"
#include <QWebEngineScript>

using namespace Qt::StringLiterals;

namespace {

// What starts a document's word on its films, followed by the document's own mark and 1 (a film
// plays and can be seen) or 0.
const QString kReport = u"tavelin:films "_s;

} // namespace

PlayingFilms::PlayingFilms() = default;

PlayingFilms::~PlayingFilms() = default;

QWebEngineScript PlayingFilms::script()
{
    QWebEngineScript script;
    script.setName(u"playing-films"_s);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setRunsOnSubFrames(true);
    // A film counts from "playing" until it pauses, ends or loses its source (taking it out of
    // the document pauses it); waiting for data does not stop it. The document's word goes out
    // when it changes, and 0 as the document goes.
    script.setSourceCode(u"(() => {"
                         u"  const mark = Math.random().toString(36).slice(2);"
                         u"  const playing = new Set();"
                         u"  let said = false;"
                         u"  const say = () => {"
                         u"    const now = playing.size > 0 && document.visibilityState === 'visible';"
                         u"    if (now !== said) { said = now; console.log('"_s
                         + kReport
                         + u"' + mark + (now ? ' 1' : ' 0')); }"
                           u"  };"
                           u"  addEventListener('playing', e => {"
                           u"    if (e.target instanceof HTMLVideoElement) { playing.add(e.target); say(); }"
                           u"  }, true);"
                           u"  for (const type of ['pause', 'ended', 'emptied', 'abort', 'error'])"
                           u"    addEventListener(type, e => { if (playing.delete(e.target)) say(); }, true);"
                           u"  document.addEventListener('visibilitychange', say);"
                           u"  addEventListener('pagehide', () => { playing.clear(); say(); });"
                           u"})();"_s);
    return script;
}

bool PlayingFilms::take(const QString& message)
{
    if (!message.startsWith(kReport))
        return false;
    const QStringView word = QStringView(message).mid(kReport.size());
    const qsizetype space = word.lastIndexOf(u' ');
    if (space <= 0)
        return true;
    const QString document = word.first(space).toString();
    if (word.mid(space + 1) == u"1")
        m_playing.insert(document);
    else
        m_playing.remove(document);
    update();
    return true;
}

void PlayingFilms::clear()
{
    m_playing.clear();
    update();
}

void PlayingFilms::update()
{
    if (m_playing.isEmpty())
        m_screenKeptOn.reset();
    else if (!m_screenKeptOn)
        m_screenKeptOn = std::make_unique<ScreenSaverInhibition>(u"正在播放影片"_s);
}
