// What the program tells the window manager through its windows' properties, as it tells it: the
// property requests of the program's own X connection, recorded by the server (the RECORD
// extension). A window manager may rewrite a property once it manages the window (one that knows
// no modal state drops it from _NET_WM_STATE), so reading the property afterwards would not show it.
#pragma once
#include <QHash>
#include <QList>
#include <QPair>

struct _XDisplay;

class WindowPropertyLog {
public:
    // Records from now on the requests of the X connection that owns window (any of the program's).
    explicit WindowPropertyLog(unsigned long window);
    ~WindowPropertyLog();
    WindowPropertyLog(const WindowPropertyLog&) = delete;
    WindowPropertyLog& operator=(const WindowPropertyLog&) = delete;

    // The 32-bit items the program last put into a window's property (such as atoms); empty when
    // it has put none since recording began.
    QList<unsigned long> written(unsigned long window, const char* property);
    // The atom of a name, to compare with what written() gives.
    static unsigned long atom(const char* name);

private:
    void take(const unsigned char* request, bool swapped);

    _XDisplay* m_control;
    _XDisplay* m_data;
    unsigned long m_context;
    QHash<QPair<unsigned long, unsigned long>, QList<unsigned long>> m_written;
};
