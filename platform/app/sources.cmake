target_sources(tavelin_platform_app PRIVATE
    app/AfxWin.cpp app/AfxWin.h
    app/CommandLineInfo.cpp app/CommandLineInfo.h
    app/MessageFilter.cpp app/MessageFilter.h
    app/RecentFileList.cpp app/RecentFileList.h
    app/SessionBus.cpp app/SessionBus.h
    app/SessionEnd.cpp app/SessionEnd.h
    app/ShellRegistration.cpp app/ShellRegistration.h
    app/WinApp.cpp app/WinApp.h
    app/WinAppEx.cpp app/WinAppEx.h
)
