/*
 * Records the ChangeProperty requests that a window's client sends, and rebuilds from them what
 * was written to its properties. One connection controls the recording while the server streams
 * the requests over the other. They reach take() through the callback when written() processes
 * that stream, so the log catches up as it is asked.
 */
#include "WindowPropertyLog.h"
#include <QGuiApplication>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/record.h>
#include <cstring>

WindowPropertyLog::WindowPropertyLog(unsigned long window)
    : m_control(XOpenDisplay(nullptr))
    , m_data(XOpenDisplay(nullptr))
    , m_context(0)
{
    if (!m_control || !m_data)
        qFatal("no X display to record");
    XRecordRange* range = XRecordAllocRange();
    range->core_requests.first = X_ChangeProperty;
    range->core_requests.last = X_ChangeProperty;
    // A window id stands for the whole client that created it. Writes to that client's other
    // windows arrive too, which is why m_written is keyed by window and property.
    XRecordClientSpec client = window;
    m_context = XRecordCreateContext(m_control, 0, &client, 1, &range, 1);
    XFree(range);
    // The two connections have no common order, so the context must exist on the server before the
    // other one enables it.
    XSync(m_control, False);
    const auto intercept = [](XPointer self, XRecordInterceptData* data) {
        if (data->category == XRecordFromClient)
            reinterpret_cast<WindowPropertyLog*>(self)->take(data->data, data->client_swapped);
        // The callback owns the data, and frees it for the other categories too.
        XRecordFreeData(data);
    };
    if (!m_context || !XRecordEnableContextAsync(m_data, m_context, intercept, reinterpret_cast<XPointer>(this)))
        qFatal("the X server records no requests");
}

WindowPropertyLog::~WindowPropertyLog()
{
    // Disabling goes through the control connection, since the data connection is taken up by the
    // recording.
    XRecordDisableContext(m_control, m_context);
    XRecordFreeContext(m_control, m_context);
    XSync(m_control, False);
    XCloseDisplay(m_data);
    XCloseDisplay(m_control);
}

void WindowPropertyLog::take(const unsigned char* request, bool swapped)
{
    xChangePropertyReq header;
    std::memcpy(&header, request, sizeof(header));
    // Requests of another byte order or too large for the length field carry no property of ours.
    if (swapped || header.length == 0 || header.format != 32)
        return;
    QList<unsigned long> items;
    // On the wire an item takes 4 bytes, unlike the longs that Xlib hands out.
    const auto* values = reinterpret_cast<const quint32*>(request + sizeof(header));
    for (CARD32 i = 0; i < header.nUnits; ++i)
        items << values[i];
    QList<unsigned long>& stored = m_written[{header.window, header.property}];
    // With 1, 2 stored and 3 arriving, replace leaves 3, append 1, 2, 3 and prepend 3, 1, 2.
    if (header.mode == PropModeReplace)
        stored = items;
    else if (header.mode == PropModeAppend)
        stored << items;
    else
        stored = items << stored;
}

QList<unsigned long> WindowPropertyLog::written(unsigned long window, const char* property)
{
    // Handles what has arrived without waiting for more, so a caller expecting a write has to ask
    // again.
    XRecordProcessReplies(m_data);
    return m_written.value({window, atom(property)});
}

unsigned long WindowPropertyLog::atom(const char* name)
{
    // Atoms are the same for all clients of a server, so one interned here matches those in the
    // recorded requests.
    Display* display = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display();
    return XInternAtom(display, name, False);
}
