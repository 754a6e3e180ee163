/*
 * Defines the stored values and registers them together during static initialisation, before main
 * runs.
 */
#include "ProgramSettings.h"
#include "StoredValues.h"
#include "ZoomSteps.h"
#include "resource.h"
#include <limits>

namespace Stored {

const StoredInteger ApplicationLook{{u"Workspace", u"ApplicationLook"},
                                    ID_STYLE_VS2008, 0, std::numeric_limits<int>::max()};
const StoredString PortalHost{{u"Settings", u"PortalHost"}};
// Both limits come from the ends of kZoomSteps, so that table has to stay in ascending order.
const StoredInteger PageZoom{{u"Settings", u"PageZoom"},
                             100,
                             kZoomSteps.front(),
                             kZoomSteps.back(),
                             {kZoomSteps.begin(), kZoomSteps.end()}};

namespace {
const Registration programValues{declared(ApplicationLook), declared(PortalHost), declared(PageZoom)};
} // namespace

} // namespace Stored
