// What one visual style draws with: the colour table of a visual manager, read by the Qt
// style and palette that the manager installs and by the tooltips it supplies.
#pragma once
#include <QRgb>

struct CMFCToolTipInfo;
struct StyleColours;

struct VisualLook {
    enum Gripper { RaisedBars, Dots };

    QRgb window;        // the frame's client area and the classic button face
    QRgb text;          // on bars
    QRgb disabledText;
    QRgb barFrom, barTo; // the toolbar, top to bottom (one colour: flat)
    QRgb barEdge;        // the line under the toolbar and around panes
    QRgb statusFrom, statusTo;
    Gripper gripper;
    QRgb gripperDark, gripperLight;
    QRgb hotFrom, hotTo, hotBorder;             // a button under the pointer
    QRgb pressedFrom, pressedTo, pressedBorder; // a button held down
    QRgb menuFace, menuStrip, menuBorder, menuText;
    QRgb menuHot, menuHotBorder, menuHotText;
    QRgb tipFill, tipFillGradient, tipText, tipBorder; // fill at the top, gradient at the bottom
    bool raised3D = false; // bars, buttons and panes drawn with bevelled edges
    int radius = 0;        // of highlighted buttons and menu items
};

// The look of an Office 2007 scheme or of Windows 7, from its style description.
VisualLook LookFromDescription(const StyleColours& colours);

// Writes the look's tooltip colours into a tooltip record.
void FillToolTipInfo(const VisualLook& look, CMFCToolTipInfo& params);
