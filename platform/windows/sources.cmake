target_sources(tavelin_platform_windows PRIVATE
    windows/AccessibleTree.cpp windows/AccessibleTree.h
    windows/ActionCmdUI.h
    windows/AppWorkspace.cpp windows/AppWorkspace.h
    windows/Archive.cpp windows/Archive.h
    windows/BasePane.cpp windows/BasePane.h
    windows/CmdUsageCount.cpp windows/CmdUsageCount.h
    windows/CommandManager.cpp windows/CommandManager.h
    windows/ContextMenuManager.cpp windows/ContextMenuManager.h
    windows/CreateContext.h
    windows/CustomizeCommandChooser.cpp windows/CustomizeCommandChooser.h
    windows/CustomizeCommands.cpp windows/CustomizeCommands.h
    windows/CustomizeCommandsPage.cpp windows/CustomizeCommandsPage.h
    windows/CustomizeKeyboardPage.cpp windows/CustomizeKeyboardPage.h
    windows/CustomizeMenuPage.cpp windows/CustomizeMenuPage.h
    windows/CustomizeOptionsPage.cpp windows/CustomizeOptionsPage.h
    windows/CustomizeToolbarsPage.cpp windows/CustomizeToolbarsPage.h
    windows/DockingManager.cpp windows/DockingManager.h
    windows/DocTemplate.cpp windows/DocTemplate.h
    windows/Document.cpp windows/Document.h
    windows/FrameWindow.cpp windows/FrameWindow.h
    windows/FrameWnd.cpp windows/FrameWnd.h
    windows/FrameWndEx.cpp windows/FrameWndEx.h
    windows/KeyboardManager.cpp windows/KeyboardManager.h
    windows/KeyCaptureEdit.cpp windows/KeyCaptureEdit.h
    windows/MessageBox.cpp windows/MessageBox.h
    windows/MFCMenuBar.cpp windows/MFCMenuBar.h
    windows/MFCPopupMenu.cpp windows/MFCPopupMenu.h
    windows/MFCStatusBar.cpp windows/MFCStatusBar.h
    windows/MFCToolBar.cpp windows/MFCToolBar.h
    windows/MFCToolBarButtons.cpp
    windows/MFCToolBarDocking.cpp
    windows/MFCToolBarDragDrop.cpp
    windows/MFCToolBarParameters.cpp
    windows/MFCToolBarPrompts.cpp
    windows/MFCToolBarsCustomizeDialog.cpp windows/MFCToolBarsCustomizeDialog.h
    windows/MFCToolBarState.cpp
    windows/MFCToolTipCtrl.cpp windows/MFCToolTipCtrl.h
    windows/MFCToolTipInfo.h
    windows/SingleDocTemplate.cpp windows/SingleDocTemplate.h
    windows/SysCommandPrompt.cpp windows/SysCommandPrompt.h
    windows/ToolBarButtonTracker.cpp windows/ToolBarButtonTracker.h
    windows/ToolBarResourceUpdate.cpp windows/ToolBarResourceUpdate.h
    windows/ToolBarSeparators.cpp windows/ToolBarSeparators.h
    windows/ToolBarWindow.cpp windows/ToolBarWindow.h
    windows/ToolTipLook.cpp windows/ToolTipLook.h
    windows/TooltipManager.cpp windows/TooltipManager.h
    windows/View.cpp windows/View.h
    windows/WaitCursor.h
    windows/WinAppBase.cpp windows/WinAppBase.h
    windows/WindowStyles.cpp windows/WindowStyles.h
    windows/WinThread.cpp windows/WinThread.h
    windows/Wnd.cpp windows/Wnd.h
    windows/WndEventBridge.cpp windows/WndEventBridge.h
    windows/WndMessages.h
)
