target_sources(tavelin_platform PRIVATE
    app/AfxWin.cpp app/AfxWin.h
    app/Archive.cpp app/Archive.h
    app/CommandLineInfo.cpp app/CommandLineInfo.h
    app/CreateContext.h
    app/DocTemplate.cpp app/DocTemplate.h
    app/Document.cpp app/Document.h
    app/MessageFilter.cpp app/MessageFilter.h
    app/RecentFileList.cpp app/RecentFileList.h
    app/SessionBus.cpp app/SessionBus.h
    app/SessionEnd.cpp app/SessionEnd.h
    app/ShellRegistration.cpp app/ShellRegistration.h
    app/SingleDocTemplate.cpp app/SingleDocTemplate.h
    app/WinApp.cpp app/WinApp.h
    app/WinAppEx.cpp app/WinAppEx.h
    app/WinThread.cpp app/WinThread.h
    app/X11Platform.cpp app/X11Platform.h
    app/X11WindowPositions.cpp app/X11WindowPositions.h
)
