target_sources(tavelin_platform_dialogs PRIVATE
    dialogs/Dialog.cpp dialogs/Dialog.h
    dialogs/DialogControls.cpp dialogs/DialogControls.h
    dialogs/DialogEx.cpp dialogs/DialogEx.h
    dialogs/DialogFont.cpp dialogs/DialogFont.h
    dialogs/DialogUnits.cpp dialogs/DialogUnits.h
    dialogs/DialogWindow.cpp dialogs/DialogWindow.h
    dialogs/MFCDynamicLayout.cpp dialogs/MFCDynamicLayout.h
    dialogs/ModalActivation.cpp dialogs/ModalActivation.h
)
