target_sources(tavelin_platform_styles PRIVATE
    styles/StyleDescriptionReader.cpp styles/StyleDescriptionReader.h
    styles/VisualLook.cpp styles/VisualLook.h
    styles/LookStyle.cpp styles/LookStyle.h
    styles/MFCVisualManager.cpp styles/MFCVisualManager.h
    styles/MFCVisualManagers.cpp styles/MFCVisualManagers.h
    styles/VisualManagerLooks.cpp styles/VisualManagerLooks.h
)
