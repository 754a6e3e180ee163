// The version block of the resources: its fixed numbers, its string table and its translations.
#pragma once

#include "AfxTypes.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

constexpr DWORD VS_FFI_SIGNATURE = 0xFEEF04BD;

// The fixed part, field by field as stored.
struct VS_FIXEDFILEINFO {
    DWORD dwSignature;
    DWORD dwStrucVersion;
    DWORD dwFileVersionMS;
    DWORD dwFileVersionLS;
    DWORD dwProductVersionMS;
    DWORD dwProductVersionLS;
    DWORD dwFileFlagsMask;
    DWORD dwFileFlags;
    DWORD dwFileOS;
    DWORD dwFileType;
    DWORD dwFileSubtype;
    DWORD dwFileDateMS;
    DWORD dwFileDateLS;
};

struct CVersionInfo {
    VS_FIXEDFILEINFO fixed;
    // The first string table: its key (language and code page in hex) and its entries in order.
    QString strTableKey;
    QList<std::pair<QString, QString>> strings;
    // Language and code page pairs of the translation list.
    QList<std::pair<WORD, WORD>> translations;

    // The entry's value, or a null string when the table has no such key.
    QString value(QStringView key) const;
};

// "major.minor.build.revision" of a version's two 32-bit words.
QString AfxVersionText(DWORD dwMS, DWORD dwLS);

// nullopt when block is not a whole version block with the fixed part's signature.
std::optional<CVersionInfo> AfxParseVersionInfo(QByteArrayView block);
// The version block (number 1) of the resources.
std::optional<CVersionInfo> AfxLoadVersionInfo();
