target_sources(tavelin_platform_docview PRIVATE
    docview/Archive.cpp docview/Archive.h
    docview/CreateContext.h
    docview/DocTemplate.cpp docview/DocTemplate.h
    docview/Document.cpp docview/Document.h
    docview/FrameWindow.cpp docview/FrameWindow.h
    docview/FrameWnd.cpp docview/FrameWnd.h
    docview/SingleDocTemplate.cpp docview/SingleDocTemplate.h
    docview/View.cpp docview/View.h
)
