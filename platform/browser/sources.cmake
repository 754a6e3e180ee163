target_sources(tavelin_platform PRIVATE
    browser/FullScreenWindow.cpp browser/FullScreenWindow.h
    browser/HtmlView.cpp browser/HtmlView.h
    browser/WebBrowser.h
    browser/WebBrowserControl.cpp browser/WebBrowserControl.h
    browser/WebBrowserPage.cpp browser/WebBrowserPage.h
)
