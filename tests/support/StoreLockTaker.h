// Another instance, as far as the program can tell, that takes the store's lock the moment the
// program has replaced the store file, and keeps it (fresh, so that it never looks stale) until
// it is destroyed: the program's next save in between finds the store locked.
#pragma once
#include <QFileInfo>
#include <QLockFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <fcntl.h>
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
        // A save lands as a rename onto the store's name.
        inotify_add_watch(m_inotify, store.absolutePath().toLocal8Bit().constData(), IN_MOVED_TO);
        m_thread = std::thread([this, name = store.fileName().toLocal8Bit()] { run(name); });
    }
    ~StoreLockTaker()
    {
        m_stop = true;
        m_thread.join();
        close(m_inotify);
    }
    StoreLockTaker(const StoreLockTaker&) = delete;
    StoreLockTaker& operator=(const StoreLockTaker&) = delete;

    bool tookTheLock() const { return m_taken; }

private:
    void run(const QByteArray& storeName)
    {
        while (!m_stop && !m_taken) {
            pollfd fd{m_inotify, POLLIN, 0};
            if (poll(&fd, 1, 50) <= 0)
                continue;
            alignas(inotify_event) char buffer[4096];
            const ssize_t length = read(m_inotify, buffer, sizeof buffer);
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len && storeName == event->name)
                    m_taken = takeAsSoonAsReleased();
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        while (!m_stop) {
            utimensat(AT_FDCWD, m_lockPath.constData(), nullptr, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        if (m_taken)
            m_lock.unlock();
    }

    // The program still holds the lock while its new file lands; it lets go straight after.
    bool takeAsSoonAsReleased()
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!m_lock.tryLock(0)) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        return true;
    }

    QLockFile m_lock;
    const QByteArray m_lockPath;
    int m_inotify = -1;
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_taken = false;
    std::thread m_thread;
};
