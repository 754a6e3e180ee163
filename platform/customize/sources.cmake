target_sources(tavelin_platform_customize PRIVATE
    customize/CommandManager.cpp customize/CommandManager.h
    customize/CustomizeCommandChooser.cpp customize/CustomizeCommandChooser.h
    customize/CustomizeCommands.cpp customize/CustomizeCommands.h
    customize/CustomizeCommandsPage.cpp customize/CustomizeCommandsPage.h
    customize/CustomizeKeyboardPage.cpp customize/CustomizeKeyboardPage.h
    customize/CustomizeMenuPage.cpp customize/CustomizeMenuPage.h
    customize/CustomizeOptionsPage.cpp customize/CustomizeOptionsPage.h
    customize/CustomizeToolbarsPage.cpp customize/CustomizeToolbarsPage.h
    customize/KeyboardManager.cpp customize/KeyboardManager.h
    customize/KeyCaptureEdit.cpp customize/KeyCaptureEdit.h
    customize/MFCToolBarsCustomizeDialog.cpp customize/MFCToolBarsCustomizeDialog.h
)
