// How the web views put the engine's pages on the screen.
#pragma once

// Where the system's OpenGL is a software rasteriser (a display without a GPU: a virtual
// machine, a remote or virtual X server), or there is none, the views composite the pages in
// software, as the engine's own browser does there: compositing them through OpenGL would have
// the rasteriser compile its shaders on the main thread at the window's first frame, which held
// the start page's request back by a fifth of a second on each start. Called as the engine
// starts, before the first web view; the choice is made once per process.
void AfxChoosePageCompositing();
