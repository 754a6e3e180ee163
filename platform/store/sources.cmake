target_sources(tavelin_platform_store PRIVATE
    store/RegistryValue.cpp store/RegistryValue.h
    store/RegistryHive.cpp store/RegistryHive.h
    store/RegistryFile.cpp store/RegistryFile.h
    store/StoreLocation.cpp store/StoreLocation.h
    store/StoreFile.cpp store/StoreFile.h
    store/SettingsStore.cpp store/SettingsStore.h
    store/PaneState.cpp store/PaneState.h
    store/StoredValue.cpp store/StoredValue.h
    store/StoredValues.cpp store/StoredValues.h
    store/WorkspaceRecord.cpp store/WorkspaceRecord.h store/WorkspaceRecordIO.h
)
