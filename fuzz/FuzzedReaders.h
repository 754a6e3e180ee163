// The readers that binary_readers_fuzzer feeds: an input's first byte picks one (modulo their
// count) and the rest is that reader's data. Each reader's seeds are kept in
// corpus/binary_readers/<name>/.
#pragma once

#include "ResourceTypeAndLanguages.h"
#include "ResourceTypes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

enum class FuzzedReader : uint8_t {
    ResourceImage,      // a whole .res image, then every resource found in it
    StringBlock,
    MenuTemplate,
    AcceleratorTable,
    ToolBarLayout,
    Bitmap,
    IconGroup,
    IconImage,
    VersionBlock,
    ButtonRecords,      // the workspace's binary values from here on
    CommandList,
    CommandValues,
    DockedBarRecords,
    AcceleratorRecords,
    DialogTemplate,     // resources again, added after the workspace's values
    DialogLayout,
};

constexpr std::array<std::string_view, 16> kFuzzedReaderNames = {
    "resource_image", "string_block", "menu_template", "accelerator_table", "toolbar_layout",
    "bitmap", "icon_group", "icon_image", "version_block", "button_records", "command_list",
    "command_values", "docked_bar_records", "accelerator_records", "dialog_template", "dialog_layout",
};
static_assert(kFuzzedReaderNames.size() == size_t(FuzzedReader::DialogLayout) + 1);

// The reader of a resource of the given type; nullopt for a type no reader here takes.
constexpr std::optional<FuzzedReader> FuzzedReaderOfType(quint16 type)
{
    switch (type) {
    case RT_STRING: return FuzzedReader::StringBlock;
    case RT_MENU: return FuzzedReader::MenuTemplate;
    case RT_ACCELERATOR: return FuzzedReader::AcceleratorTable;
    case RT_TOOLBAR: return FuzzedReader::ToolBarLayout;
    case RT_BITMAP: return FuzzedReader::Bitmap;
    case RT_GROUP_ICON: return FuzzedReader::IconGroup;
    case RT_ICON: return FuzzedReader::IconImage;
    case RT_VERSION: return FuzzedReader::VersionBlock;
    case RT_DIALOG: return FuzzedReader::DialogTemplate;
    default: return std::nullopt;
    }
}
