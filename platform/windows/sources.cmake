target_sources(tavelin_platform_windows PRIVATE
    windows/AccessibleTree.cpp windows/AccessibleTree.h
    windows/AppWorkspace.cpp windows/AppWorkspace.h
    windows/MessageBox.cpp windows/MessageBox.h
    windows/SysCommandPrompt.cpp windows/SysCommandPrompt.h
    windows/WaitCursor.h
    windows/WinAppBase.cpp windows/WinAppBase.h
    windows/WindowStyles.cpp windows/WindowStyles.h
    windows/WinThread.cpp windows/WinThread.h
    windows/Wnd.cpp windows/Wnd.h
    windows/WndEventBridge.cpp windows/WndEventBridge.h
    windows/WndMessages.h
)
