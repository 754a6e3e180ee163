target_sources(tavelin_platform_menus PRIVATE
    menus/ActionCmdUI.h
    menus/ContextMenuManager.cpp menus/ContextMenuManager.h
    menus/MFCPopupMenu.cpp menus/MFCPopupMenu.h
    menus/MFCToolTipCtrl.cpp menus/MFCToolTipCtrl.h
    menus/MFCToolTipInfo.h
    menus/ToolTipTypes.h
    menus/ToolTipLook.cpp menus/ToolTipLook.h
    menus/TooltipManager.cpp menus/TooltipManager.h
)
