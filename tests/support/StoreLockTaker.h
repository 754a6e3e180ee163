// Another instance, as far as the program can tell, that takes the store's lock the moment the
// program has replaced the store file, and keeps it (fresh, so that it never looks stale) until
// it is destroyed: the program's next save in between finds the store locked.
#pragma once
#include <QFileInfo>
#include <QLockFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

class StoreLockTaker {
public:
    explicit StoreLockTaker(const QString& storePath)
        : m_lock(storePath + QStringLiteral(".lock"))
        , m_lockPath((storePath + QStringLiteral(".lock")).toLocal8Bit())
    {
        const QFileInfo store(storePath);
        m_inotify = inotify_init1(IN_CLOEXEC);
        // A save lands as a rename onto the store's name; the saver lets go of its lock by
        // deleting the lock file.
        inotify_add_watch(m_inotify, store.absolutePath().toLocal8Bit().constData(), IN_MOVED_TO | IN_DELETE);
        m_thread = std::thread([this, name = store.fileName().toLocal8Bit()] { run(name); });
    }
    ~StoreLockTaker()
    {
        {
            const std::lock_guard guard(m_mutex);
            m_stop = true;
        }
        m_stopped.notify_all();
        m_thread.join();
        close(m_inotify);
    }
    StoreLockTaker(const StoreLockTaker&) = delete;
    StoreLockTaker& operator=(const StoreLockTaker&) = delete;

    bool tookTheLock() const { return m_taken; }

private:
    void run(const QByteArray& storeName)
    {
        const QByteArray lockName = QFileInfo(QString::fromLocal8Bit(m_lockPath)).fileName().toLocal8Bit();
        bool saved = false;
        while (!m_stop && !m_taken) {
            pollfd fd{m_inotify, POLLIN, 0};
            if (poll(&fd, 1, 50) <= 0)
                continue;
            alignas(inotify_event) char buffer[4096];
            const ssize_t length = read(m_inotify, buffer, sizeof buffer);
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += ssize_t(sizeof(inotify_event) + event->len);
                const bool storeSaved = (event->mask & IN_MOVED_TO) && event->len && storeName == event->name;
                const bool lockFreed = (event->mask & IN_DELETE) && event->len && lockName == event->name;
                saved |= storeSaved;
                // The program still holds the lock while its new file lands and lets go right
                // after: the lock is tried at once, and again when its file goes.
                if (saved && !m_taken && (storeSaved || lockFreed))
                    m_taken = m_lock.tryLock(0);
            }
        }
        std::unique_lock guard(m_mutex);
        while (m_taken && !m_stopped.wait_for(guard, std::chrono::milliseconds(200), [this] { return bool(m_stop); }))
            utimensat(AT_FDCWD, m_lockPath.constData(), nullptr, 0);
        if (m_taken)
            m_lock.unlock();
    }

    QLockFile m_lock;
    const QByteArray m_lockPath;
    int m_inotify = -1;
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_taken = false;
    std::thread m_thread;
};
