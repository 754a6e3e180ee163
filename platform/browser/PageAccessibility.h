// Whether the engine shows screen readers what the pages hold.
#pragma once

// The engine keeps the pages' content out of the accessibility tree on Linux unless asked: it
// costs layout work on every change of a page. It is asked when the desktop says that a screen
// reader or another assistive technology runs (the accessibility bus's org.a11y.Status, as Orca
// sets it), as the engine's own browser does, or when the user asked for it in the environment
// (QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY). Called as the engine starts; read once per process.
void AfxChoosePageAccessibility();
