// The framework's toolbar resource type, and the languages of resources as resource scripts name them.
// Included by resource scripts as well as C++, so it holds #defines only.
#pragma once

#define RT_TOOLBAR 241
#define LANG_ENGLISH 0x09
#define SUBLANG_ENGLISH_US 0x01
#define LANG_CHINESE 0x04
#define SUBLANG_CHINESE_SIMPLIFIED 0x02
