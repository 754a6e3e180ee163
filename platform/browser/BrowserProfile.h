// The web engine's profile of the program: cookies, local storage, IndexedDB, service workers
// and a bounded HTTP cache that last from one run to the next, in folders named for the program
// under the user's data and cache folders. Every page of the program uses it.
//
// One running instance at a time owns the folders (a lock on a file in them): the engine's
// databases are not made to be opened by two processes at once. A second instance, a folder
// that cannot be written and one whose files are damaged each give a profile that lasts only
// for the run, and say why; the files on disk are left as they are.
#pragma once
#include <QString>

class QWebEngineProfile;

class BrowserProfile {
public:
    // The profile, opened on first use. Never null.
    static QWebEngineProfile* instance();
    // For the user, why this run's profile does not last; empty while it does.
    static QString fallbackReason();
    // Writes out what the engine holds and lets go of the folders; the next instance() opens
    // them again. Every page of the profile must be gone by then.
    static void release();

    // The folders of the lasting profile.
    static QString storagePath();
    static QString cachePath();
};
