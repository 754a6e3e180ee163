// The program's visual styles: for each style command, the visual manager, the Office 2007
// colour scheme and whether smart docking follows.
#pragma once
#include "MFCVisualManagers.h"
#include <optional>

struct VisualStyle {
    UINT nID;
    const CRuntimeClass* pManager;
    std::optional<CMFCVisualManagerOffice2007::Style> scheme;
    bool bSmartDocking;
    bool bThemedTabs; // switches the desktop-theme manager's three-dimensional tabs on
};

// The style of a command; any identifier without a style of its own gets the Office 2007
// manager in the scheme last chosen, with smart docking.
const VisualStyle& VisualStyleFor(UINT nID);
