target_sources(tavelin_platform_bars PRIVATE
    bars/BasePane.cpp bars/BasePane.h
    bars/CmdUsageCount.cpp bars/CmdUsageCount.h
    bars/DockingManager.cpp bars/DockingManager.h
    bars/FrameWndEx.cpp bars/FrameWndEx.h
    bars/MFCMenuBar.cpp bars/MFCMenuBar.h
    bars/MFCStatusBar.cpp bars/MFCStatusBar.h
    bars/MFCToolBar.cpp bars/MFCToolBar.h
    bars/MFCToolBarButtons.cpp
    bars/MFCToolBarDocking.cpp
    bars/MFCToolBarDragDrop.cpp
    bars/MFCToolBarParameters.cpp
    bars/MFCToolBarPrompts.cpp
    bars/MFCToolBarState.cpp
    bars/ToolBarButtonTracker.cpp bars/ToolBarButtonTracker.h
    bars/ToolBarResourceUpdate.cpp bars/ToolBarResourceUpdate.h
    bars/ToolBarSeparators.cpp bars/ToolBarSeparators.h
    bars/ToolBarWindow.cpp bars/ToolBarWindow.h
)
