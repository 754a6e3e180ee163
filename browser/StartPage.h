// The address the portal view opens: the portal's start page.
#pragma once
#include <QString>

// http://<portal host>/?re=app&ver=1.0, the host being the store's "Settings\PortalHost" when
// set, else the one the program was built with.
QString PortalStartPage();
