target_sources(tavelin_platform_core PRIVATE
    core/AfxTypes.h
    core/MessageParams.h
    core/ComResults.h
    # Window-system values, a header for each kind
    core/CommandMessage.h
    core/WindowMessages.h
    core/StyleBits.h
    core/BarStyles.h
    core/ShowStates.h
    core/MessageBoxFlags.h
    core/ButtonIds.h
    core/RedrawFlags.h
    core/DialogStyles.h
    # The framework's identifiers, a header for each kind; resource scripts include them too
    core/CommandIds.h
    core/IndicatorIds.h
    core/WindowIds.h
    core/AppStrings.h
    core/FrameworkStrings.h
    core/CustomizeStrings.h
    core/FindDialogIds.h
    core/ResourceTypeAndLanguages.h
    core/VirtualKeyCodes.h
    core/rcstyles.h
    core/Object.cpp core/Object.h
    core/MessageMap.h
    core/CmdTarget.cpp core/CmdTarget.h
    core/CmdUI.cpp core/CmdUI.h
)
