// The zoom of the portal's pages, kept from one run to the next in the store's "Settings" key.
#pragma once

class WebBrowserControl;

// Gives the control the zoom kept, and keeps each zoom the user chooses in it from now on.
void KeepPageZoom(WebBrowserControl* control);
