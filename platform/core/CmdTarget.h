// Base of every object that takes commands: looks commands up in its class's table chain.
#pragma once
#include "Object.h"

// The tables themselves are in MessageMap.h, for the classes that fill them.
struct AFX_MSGMAP;
struct AFX_MSGMAP_ENTRY;
class CCmdTarget;

// Filled instead of calling the handler when a caller only asks whether one exists.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget = nullptr;
};

class CCmdTarget : public CObject {
public:
    // Carries out (CN_COMMAND) or updates (CN_UPDATE_COMMAND_UI, pExtra = CCmdUI*) a command;
    // with pHandlerInfo only reports whether this target has a handler. True when taken.
    virtual bool OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;

protected:
    virtual const AFX_MSGMAP* GetMessageMap() const;
    static const AFX_MSGMAP* GetThisMessageMap();

    // The first entry of the table chain for a message (and for commands, code and identifier).
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage, int nCode, UINT nID) const;
};
