// Links that belong to another program of the desktop (torrents, downloaders, mail): handed to
// the program the desktop has for their scheme, through xdg-open and never through a shell.
#pragma once
#include <QString>
#include <functional>

class QObject;
class QUrl;

namespace OtherProgramLinks {

// Whether links of this URL's scheme go to another program when the user follows one.
bool IsHandedOn(const QUrl& url);

// Starts the desktop's program for the link, given as the page wrote it, and reports for the
// user what became of it, once as it starts and once as the desktop has answered; nothing is
// reported once context has gone.
void Open(const QString& link, QObject* context, const std::function<void(const QString&)>& report);

} // namespace OtherProgramLinks
