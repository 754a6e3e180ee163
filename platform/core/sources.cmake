target_sources(tavelin_platform_core PRIVATE
    core/AfxTypes.h
    core/afxres.h
    core/rcstyles.h
    core/WinDefs.h
    core/DialogStyles.h
    core/Object.cpp core/Object.h
    core/MessageMap.h
    core/CmdTarget.cpp core/CmdTarget.h
    core/CmdUI.cpp core/CmdUI.h
)
