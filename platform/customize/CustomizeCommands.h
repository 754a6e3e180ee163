// The commands a customisation dialog offers, by category: one category per toolbar of the
// frame (under the bar's title) with the buttons of its resource, then "All Commands".
#pragma once
#include "AfxTypes.h"
#include <QPixmap>
#include <QString>
#include <map>
#include <vector>

class CFrameWnd;

struct CCustomizeCommands {
    struct Category {
        QString name;
        std::vector<UINT> commands;
    };
    std::vector<Category> categories;
    std::map<UINT, QPixmap> images; // a command's image, where a bar has one

    static CCustomizeCommands Collect(const CFrameWnd* pFrame);
};
