target_sources(tavelin_platform_browser PRIVATE
    browser/BrowserKeys.cpp browser/BrowserKeys.h
    browser/BrowserProfile.cpp browser/BrowserProfile.h
    browser/CrashedPageReloader.cpp browser/CrashedPageReloader.h
    browser/DownloadSaver.cpp browser/DownloadSaver.h
    browser/FreedMemoryReturn.cpp browser/FreedMemoryReturn.h
    browser/FullScreenMode.cpp browser/FullScreenMode.h
    browser/FindInPageDialog.cpp browser/FindInPageDialog.h
    browser/FullScreenWindow.cpp browser/FullScreenWindow.h
    browser/HostedWebView.cpp browser/HostedWebView.h
    browser/HtmlDocument.cpp browser/HtmlDocument.h
    browser/HtmlView.cpp browser/HtmlView.h
    browser/HungPageGuard.cpp browser/HungPageGuard.h
    browser/NewBrowserWindow.cpp browser/NewBrowserWindow.h
    browser/OtherProgramLinks.cpp browser/OtherProgramLinks.h
    browser/PageAccessibility.cpp browser/PageAccessibility.h
    browser/PageCompositing.cpp browser/PageCompositing.h
    browser/PagePermissions.cpp browser/PagePermissions.h
    browser/PermissionRequests.cpp browser/PermissionRequests.h
    browser/PlayingFilms.cpp browser/PlayingFilms.h
    browser/ProfileDamage.cpp browser/ProfileDamage.h
    browser/ScreenSaverInhibition.cpp browser/ScreenSaverInhibition.h
    browser/WebBrowser.h
    browser/WebBrowserControl.cpp browser/WebBrowserControl.h
    browser/WebBrowserEventSource.cpp browser/WebBrowserEventSource.h
    browser/WebBrowserPage.cpp browser/WebBrowserPage.h
)
