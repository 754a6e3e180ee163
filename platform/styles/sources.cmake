target_sources(tavelin_platform PRIVATE
    styles/StyleDescriptionReader.cpp styles/StyleDescriptionReader.h
    styles/VisualLook.cpp styles/VisualLook.h
    styles/LookStyle.cpp styles/LookStyle.h
    styles/MFCVisualManager.cpp styles/MFCVisualManager.h
    styles/MFCVisualManagerOfficeXP.cpp styles/MFCVisualManagerOfficeXP.h
    styles/MFCVisualManagerWindows.cpp styles/MFCVisualManagerWindows.h
    styles/MFCVisualManagerOffice2003.cpp styles/MFCVisualManagerOffice2003.h
    styles/MFCVisualManagerVS2005.cpp styles/MFCVisualManagerVS2005.h
    styles/MFCVisualManagerVS2008.cpp styles/MFCVisualManagerVS2008.h
    styles/MFCVisualManagerOffice2007.cpp styles/MFCVisualManagerOffice2007.h
    styles/MFCVisualManagerWindows7.cpp styles/MFCVisualManagerWindows7.h
)
