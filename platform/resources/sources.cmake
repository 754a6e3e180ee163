target_sources(tavelin_platform_resources PRIVATE
    resources/ResourceTypes.h
    resources/LittleEndianReader.cpp resources/LittleEndianReader.h
    resources/ResourceModule.cpp resources/ResourceModule.h
    resources/StringTable.cpp resources/StringTable.h
    resources/MenuTemplate.cpp resources/MenuTemplate.h
    resources/AcceleratorTable.cpp resources/AcceleratorTable.h
    resources/VirtualKeys.cpp resources/VirtualKeys.h
    resources/ToolBarResource.cpp resources/ToolBarResource.h
    resources/DeviceIndependentBitmap.cpp resources/DeviceIndependentBitmap.h
    resources/Bitmap.cpp resources/Bitmap.h
    resources/Icon.cpp resources/Icon.h
    resources/VersionInfo.cpp resources/VersionInfo.h
    resources/DialogTemplate.cpp resources/DialogTemplate.h
    resources/DialogLayoutResource.cpp resources/DialogLayoutResource.h
)
tavelin_embed_rc(tavelin_platform_resources resources/afx.rc afx
    INCLUDES ${CMAKE_CURRENT_SOURCE_DIR}/core
    DEPENDS core/CustomizeStrings.h core/FindDialogIds.h core/FrameworkStrings.h core/ResourceTypeAndLanguages.h
            core/rcstyles.h resources/styles/blue.xml resources/styles/black.xml resources/styles/silver.xml
            resources/styles/aqua.xml resources/styles/windows7.xml)
