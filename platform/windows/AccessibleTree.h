// What the accessibility tree, and so a screen reader, holds of the program: only what shows.
// Qt lists every window the program made and every child of a tool bar, shown or not (the
// engine's offscreen window, a bar's hidden measuring button and its hidden overflow button).
#pragma once

// Installs the accessibility factory that leaves out the hidden windows of the application and
// the hidden widgets of the tool bars; once, before the first accessibility question.
void AfxLeaveHiddenOutOfAccessibleTree();
