// Command and message tables: each class keeps a static table of entries, each entry a
// command identifier (or a range of them) or a window message, with the member to call.
#pragma once
#include "CommandMessage.h"
#include "MessageParams.h"
#include <cstddef>
#include <span>

class CCmdTarget;
class CCmdUI;

using AFX_PMSG = LRESULT (*)(CCmdTarget& target, UINT nID, WPARAM wParam, LPARAM lParam);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage; // WM_COMMAND for commands and update requests, else the window message
    int nCode;     // CN_COMMAND or CN_UPDATE_COMMAND_UI for commands
    UINT nID;
    UINT nLastID;
    AFX_PMSG pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    std::span<const AFX_MSGMAP_ENTRY> entries;
};

namespace afx_detail {
template <class>
struct MemberOf;
template <class C, class R, class... A>
struct MemberOf<R (C::*)(A...)> {
    using type = C;
};
template <auto F>
using ClassOf = typename MemberOf<decltype(F)>::type;
} // namespace afx_detail

// A command handler without arguments.
template <auto F>
constexpr AFX_MSGMAP_ENTRY ON_COMMAND(UINT nID)
{
    return {WM_COMMAND, CN_COMMAND, nID, nID, [](CCmdTarget& t, UINT, WPARAM, LPARAM) -> LRESULT {
                (static_cast<afx_detail::ClassOf<F>&>(t).*F)();
                return 0;
            }};
}

// A handler for every command from nFirst to nLast, given the identifier.
template <auto F>
constexpr AFX_MSGMAP_ENTRY ON_COMMAND_RANGE(UINT nFirst, UINT nLast)
{
    return {WM_COMMAND, CN_COMMAND, nFirst, nLast, [](CCmdTarget& t, UINT nID, WPARAM, LPARAM) -> LRESULT {
                (static_cast<afx_detail::ClassOf<F>&>(t).*F)(nID);
                return 0;
            }};
}

// An update request handler: decides the enabled and checked state of a command's items.
template <auto F>
constexpr AFX_MSGMAP_ENTRY ON_UPDATE_COMMAND_UI_RANGE(UINT nFirst, UINT nLast)
{
    return {WM_COMMAND, CN_UPDATE_COMMAND_UI, nFirst, nLast, [](CCmdTarget& t, UINT, WPARAM, LPARAM lParam) -> LRESULT {
                (static_cast<afx_detail::ClassOf<F>&>(t).*F)(reinterpret_cast<CCmdUI*>(lParam));
                return 0;
            }};
}

template <auto F>
constexpr AFX_MSGMAP_ENTRY ON_UPDATE_COMMAND_UI(UINT nID)
{
    return ON_UPDATE_COMMAND_UI_RANGE<F>(nID, nID);
}
