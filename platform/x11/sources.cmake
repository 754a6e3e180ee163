target_sources(tavelin_platform_x11 PRIVATE
    x11/LockKeys.cpp x11/LockKeys.h
    x11/MotifHints.cpp x11/MotifHints.h
    x11/WindowManagerState.cpp x11/WindowManagerState.h
    x11/X11Display.h
    x11/X11Platform.cpp x11/X11Platform.h
    x11/X11WindowPositions.cpp x11/X11WindowPositions.h
)
